/*
 * Writes the error line for a callback that threw during an emission.
 */
#include "framework/SEventDispatch.h"

#include "platform/engine/Log.h"

namespace Master {

void LogEventCallbackFailure(const char* what) {
    Platform::Log::Error(std::string("event callback failed: ") + what);
}

}  // namespace Master
