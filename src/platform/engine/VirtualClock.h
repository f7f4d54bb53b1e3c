#pragma once

#include <cstdint>

#include "platform/engine/EngineClock.h"

namespace Platform {

// A clock that moves only when told to: every frame advances game time and the wall clock
// by the frame step (1/60 s unless changed); AdvanceWallClock models time spent away.
class VirtualClock final : public EngineClock {
  public:
    static constexpr double kDefaultFrameStep = 1.0 / 60.0;

    explicit VirtualClock(double startUnixSeconds, double frameStep = kDefaultFrameStep);

    void BeginFrame() override;
    double WallClock() const override { return wall_; }

    void SetFrameStep(double seconds) { frameStep_ = seconds < 0.0 ? 0.0 : seconds; }
    double frameStep() const { return frameStep_; }
    // The next frame lasts `seconds`; later frames go back to the frame step.
    void SetNextFrameDelta(double seconds) { nextDelta_ = seconds < 0.0 ? 0.0 : seconds; }
    // Wall-clock time passes without frames (the app was in the background or closed).
    void AdvanceWallClock(double seconds) { wall_ += seconds; }
    void SetWallClock(double unixSeconds) { wall_ = unixSeconds; }

  private:
    double wall_;
    double frameStep_;
    double nextDelta_ = -1.0;
};

}  // namespace Platform
