#pragma once

#include <string>

#include "sdk/interf/ICrashReporter.h"

namespace Sdk::imp {

// The crash reporter of the Android build. The SDK's crash service collects native crashes
// itself once its app id is known; the game's part is to leave a readable line in the system
// log (logcat) for a failure nobody caught, before the process ends as it would anyway.
class AndroidCrashReporter : public interf::ICrashReporter {
  public:
    std::string kind() const override { return "AndroidCrashReporter"; }
    void Start(const std::string& appId) override;
    void EnableUncaughtHandler() override;

    const std::string& appId() const { return _appId; }
    // The line written for an uncaught failure with this description.
    static std::string UncaughtLine(const std::string& appId, const std::string& what);

  private:
    std::string _appId;
};

}  // namespace Sdk::imp
