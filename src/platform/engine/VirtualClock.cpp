/*
 * Advances both clocks by the frame step or a one-off delta; a negative nextDelta_ means none is
 * pending.
 */
#include "platform/engine/VirtualClock.h"

namespace Platform {

VirtualClock::VirtualClock(double startUnixSeconds, double frameStep)
    : wall_(startUnixSeconds), frameStep_(frameStep < 0.0 ? 0.0 : frameStep) {}

void VirtualClock::BeginFrame() {
    double delta = nextDelta_ >= 0.0 ? nextDelta_ : frameStep_;
    nextDelta_ = -1.0;
    wall_ += delta;
    Step(delta);
}

}  // namespace Platform
