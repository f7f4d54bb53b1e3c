#include "platform/engine/HeadlessHost.h"

#include <cmath>

#include "platform/engine/FrameLoop.h"
#include "platform/engine/VirtualClock.h"

namespace Platform {

long HeadlessHost::RunSeconds(double seconds) {
    if (seconds <= 0.0) return 0;
    double step = clock_.frameStep();
    // A small tolerance keeps 1.0 s at 60 fps from becoming 61 frames through rounding.
    long frames = step > 0.0 ? static_cast<long>(std::ceil(seconds / step - 1e-6)) : 1;
    if (frames < 1) frames = 1;
    RunFrames(frames);
    return frames;
}

void HeadlessHost::RunFrames(long frames) {
    for (long i = 0; i < frames; ++i) loop_.RunFrame();
}

void HeadlessHost::Background(double seconds) {
    loop_.SetPaused(true);
    if (seconds > 0.0) clock_.AdvanceWallClock(seconds);
    loop_.SetPaused(false);
}

}  // namespace Platform
