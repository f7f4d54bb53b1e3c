#pragma once

namespace Sdk {

// Click debounce: at most one accepted click per second of real time.
class QuickUtils {
  public:
    static constexpr float INTERVAL_TIME = 1.0f;

    static bool IsValid();
};

}  // namespace Sdk
