#pragma once

#include <string>

namespace Sdk::interf {

// The platform's crash reporter, started once at start-up when the SDK names an app id.
class ICrashReporter {
  public:
    virtual ~ICrashReporter() = default;

    // The reporter's kind as written in the start-up log line.
    virtual std::string kind() const = 0;
    virtual void Start(const std::string& appId) = 0;
    // Reports failures nobody caught.
    virtual void EnableUncaughtHandler() = 0;
};

}  // namespace Sdk::interf
