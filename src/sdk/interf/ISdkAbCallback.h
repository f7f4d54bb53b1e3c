#pragma once

#include <string>

namespace Sdk::interf {

// Answered by the native bridge's A/B callback object; called on the SDK's threads.
class ISdkAbCallback {
  public:
    virtual ~ISdkAbCallback() = default;
    virtual void OnAbSuccess(const std::string& abName, bool isCache) = 0;
};

}  // namespace Sdk::interf
