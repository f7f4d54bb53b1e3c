#pragma once

#include <string_view>

namespace Sdk {

// The SDK layer's log gate: lines are written only while the SDK's log switch is on or the
// log shows information lines.
class DebugUtils {
  public:
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    // Lines would be written: callers skip building costly lines otherwise.
    static bool IsOn();
};

}  // namespace Sdk
