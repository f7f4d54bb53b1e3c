/*
 * Answers each vibration request by raising that kind's own counter and writing an information
 * line to the log.
 */
#include "platform/audio/DesktopHaptics.h"

#include "platform/engine/Log.h"

namespace Platform {

void DesktopHaptics::ShortPulse() {
    ++shortPulses_;
    Log::Info("haptics: short pulse (no vibrator on desktop)");
}

void DesktopHaptics::DefaultVibration() {
    ++defaultVibrations_;
    Log::Info("haptics: vibration (no vibrator on desktop)");
}

}  // namespace Platform
