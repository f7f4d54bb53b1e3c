/*
 * Drives the frame loop without a window, on a virtual clock. Time passes by running frames or by
 * Background, input goes to the sink if one is set, and a software renderer is made only when a
 * screenshot is asked for.
 */
#include "platform/engine/HeadlessHost.h"

#include <cmath>
#include <thread>

#include "platform/engine/FrameLoop.h"
#include "platform/engine/InputSink.h"
#include "platform/engine/Screenshot.h"
#include "platform/engine/SoftwareRenderer.h"
#include "platform/engine/VirtualClock.h"

namespace Platform {

HeadlessHost::HeadlessHost(FrameLoop& loop, VirtualClock& clock) : loop_(loop), clock_(clock) {}

HeadlessHost::~HeadlessHost() = default;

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
    for (long i = 0; i < frames; ++i) {
        if (paced_) {
            const auto now = std::chrono::steady_clock::now();
            if (!pacedSince_) pacedSince_ = now;
            // Due times count from the first paced frame, so sleep errors do not add up and late
            // frames catch up without waiting.
            const auto due = *pacedSince_ +
                             std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(pacedFrames_ * clock_.frameStep()));
            if (due > now) std::this_thread::sleep_until(due);
            ++pacedFrames_;
        }
        loop_.RunFrame();
    }
}

void HeadlessHost::Background(double seconds) {
    loop_.SetPaused(true);
    // Moved between the two notifications, so objects find the later wall time on resuming; no
    // frame runs meanwhile.
    if (seconds > 0.0) clock_.AdvanceWallClock(seconds);
    loop_.SetPaused(false);
}

void HeadlessHost::Send(const InputEvent& event) {
    if (sink_) sink_->OnInput(event);
}

bool HeadlessHost::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    try {
        if (!renderer_) renderer_ = std::make_unique<SoftwareRenderer>(720, 1280);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    renderer_->BeginFrame(clear_);
    if (draw_) draw_(*renderer_);
    renderer_->EndFrame();
    return Screenshot::Save(*renderer_, file, error);
}

}  // namespace Platform
