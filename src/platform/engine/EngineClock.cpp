/*
 * Advances frame times: negative deltas count as zero, and 0.1 s at scale 0.5 adds 0.05 scaled.
 */
#include "platform/engine/EngineClock.h"

namespace Platform {

void EngineClock::Step(double unscaledDelta) {
    if (unscaledDelta < 0.0) unscaledDelta = 0.0;
    unscaledDelta_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    scaledTime_ += unscaledDelta * timeScale_;
    ++frameCount_;
}

}  // namespace Platform
