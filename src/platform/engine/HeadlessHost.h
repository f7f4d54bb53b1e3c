#pragma once

namespace Platform {

class FrameLoop;
class VirtualClock;

// Runs frames without a window as fast as the CPU allows, at the virtual clock's fixed step.
class HeadlessHost {
public:
    HeadlessHost(FrameLoop& loop, VirtualClock& clock) : loop_(loop), clock_(clock) {}

    // Runs whole frames until `seconds` of game time have passed (at least one frame when
    // seconds > 0). Returns the number of frames run.
    long RunSeconds(double seconds);
    void RunFrames(long frames);
    // The app goes to the background, `seconds` of wall clock pass, and it comes back.
    void Background(double seconds);

private:
    FrameLoop& loop_;
    VirtualClock& clock_;
};

}  // namespace Platform
