#pragma once

#include "platform/audio/Haptics.h"

namespace Platform {

// Desktops have no vibrator: each pulse is logged and counted, nothing else.
class DesktopHaptics final : public Haptics {
  public:
    void ShortPulse() override;
    void DefaultVibration() override;

    int shortPulses() const { return shortPulses_; }
    int defaultVibrations() const { return defaultVibrations_; }

  private:
    int shortPulses_ = 0;
    int defaultVibrations_ = 0;
};

}  // namespace Platform
