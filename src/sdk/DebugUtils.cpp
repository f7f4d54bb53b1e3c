#include "sdk/DebugUtils.h"

#include "platform/engine/Log.h"
#include "sdk/SdkMgr.h"

namespace Sdk {

namespace {
// Asking does not create the facade: a facade not made yet has its switch off. A log asked
// for everything (--verbose) takes the lines whatever the switch says. Callable on any thread.
bool NeedLog() {
    return !Platform::Log::IsQuiet() || SdkMgr::NeedLogOnAnyThread();
}
}  // namespace

void DebugUtils::Log(std::string_view message) {
    if (NeedLog()) Platform::Log::Info(message);
}

bool DebugUtils::IsOn() {
    return NeedLog();
}

void DebugUtils::LogError(std::string_view message) {
    if (NeedLog()) Platform::Log::Error(message);
}

}  // namespace Sdk
