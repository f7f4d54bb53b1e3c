/*
 * Keeps each requested link, logs it and reports success without opening anything.
 */
#include "platform/engine/RecordingUrlOpener.h"

#include "platform/engine/Log.h"

namespace Platform {

bool RecordingUrlOpener::Open(const std::string& url) {
    opened_.push_back(url);
    Log::Info(kLogPrefix + url);
    return true;
}

}  // namespace Platform
