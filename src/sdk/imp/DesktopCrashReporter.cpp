/*
 * Both calls only write a debug line: the app id is not kept and no terminate handler is
 * installed.
 */
#include "sdk/imp/DesktopCrashReporter.h"

#include "framework/Util.h"

namespace Sdk::imp {

void DesktopCrashReporter::Start(const std::string& appId) {
    Master::Util::LogDebug("CrashReporter", "no crash service on this platform, app id", appId);
}

void DesktopCrashReporter::EnableUncaughtHandler() {
    Master::Util::LogDebug("CrashReporter", "uncaught failures stay with the platform log");
}

}  // namespace Sdk::imp
