#pragma once

#include <chrono>

#include "platform/engine/EngineClock.h"

namespace Platform {

// Real time: frame deltas from the monotonic clock, the wall clock from the system.
class SystemClock final : public EngineClock {
  public:
    // Longest frame the game sees; a stall beyond this is not replayed as game time.
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;

    SystemClock();

    void BeginFrame() override;
    double WallClock() const override;

  private:
    std::chrono::steady_clock::time_point last_;
    bool first_ = true;
};

}  // namespace Platform
