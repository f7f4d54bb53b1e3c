#pragma once

#include "sdk/interf/ICrashReporter.h"

namespace Sdk::imp {

// Off-device there is no crash service: starting it only writes a log line.
class DesktopCrashReporter : public interf::ICrashReporter {
  public:
    std::string kind() const override { return "DesktopLog"; }
    void Start(const std::string& appId) override;
    void EnableUncaughtHandler() override;
};

}  // namespace Sdk::imp
