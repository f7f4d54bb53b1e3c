/*
 * Measures the time between BeginFrame calls in seconds and passes it to Step: 0 for the first
 * frame, and at most kMaxFrameDelta, so a 2 s stall counts as 1/3 s.
 */
#include "platform/engine/SystemClock.h"

#include <algorithm>

namespace Platform {

SystemClock::SystemClock() : last_(std::chrono::steady_clock::now()) {}

void SystemClock::BeginFrame() {
    auto now = std::chrono::steady_clock::now();
    double delta = first_ ? 0.0 : std::chrono::duration<double>(now - last_).count();
    first_ = false;
    last_ = now;
    Step(std::clamp(delta, 0.0, kMaxFrameDelta));
}

double SystemClock::WallClock() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Platform
