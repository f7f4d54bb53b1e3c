#pragma once

namespace Platform {

// The device's vibrator: a short tick (about 20 ms, or the light-impact haptic) and the
// platform's default vibration.
class Haptics {
  public:
    virtual ~Haptics() = default;
    virtual void ShortPulse() = 0;
    virtual void DefaultVibration() = 0;
};

}  // namespace Platform
