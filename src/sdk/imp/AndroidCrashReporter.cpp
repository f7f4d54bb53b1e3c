/*
 * Logs the app id and the reason when the process terminates on an uncaught failure, then aborts.
 * Start also keeps the id in a global, because the terminate handler is a plain function with no
 * object to ask.
 */
#include "sdk/imp/AndroidCrashReporter.h"

#include <cstdlib>
#include <exception>
#include <mutex>

#include "framework/Util.h"
#include "platform/engine/Log.h"

namespace Sdk::imp {

namespace {
std::mutex g_lock;
std::string g_appId;

[[noreturn]] void OnTerminate() {
    std::string what = "no exception";
    // Rethrowing is the way to reach the exception's type and text; terminate can also run with no
    // exception at all.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
            what = "an exception of unknown type";
        }
    }
    std::string appId;
    {
        // The lock covers just the copy, so it is released before logging and aborting.
        std::lock_guard lock(g_lock);
        appId = g_appId;
    }
    Platform::Log::Error(AndroidCrashReporter::UncaughtLine(appId, what));
    std::abort();
}
}  // namespace

void AndroidCrashReporter::Start(const std::string& appId) {
    _appId = appId;
    std::lock_guard lock(g_lock);
    g_appId = appId;
    Master::Util::LogDebug("CrashReporter", "crash reports of app", appId);
}

void AndroidCrashReporter::EnableUncaughtHandler() {
    std::set_terminate(&OnTerminate);
}

std::string AndroidCrashReporter::UncaughtLine(const std::string& appId, const std::string& what) {
    return "CrashReporter: uncaught failure (app " + appId + "): " + what;
}

}  // namespace Sdk::imp
