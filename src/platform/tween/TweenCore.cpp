/*
 * Moves a tween to a point in time and runs the plays and callbacks that lie between. Drive makes
 * ordinary steps and PlayToEnd completes; both go through Goto, which splits the way into single
 * plays and hands each stretch to the subclass's Segment. A callback may ask for a kill in the
 * middle of this, so Goto checks Aborted before it carries on.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/SequenceCore.h"

namespace Platform {
namespace {
// An endless tween still needs a finite end for its parent's arithmetic.
constexpr double kEndless = 1e12;
// A frame that spans more plays than this skips the plays in between.
constexpr int kMaxPlaysPerStep = 64;
}  // namespace

// A delay of 1 and three plays of 2 seconds give 7. An endless tween whose play has no length
// counts as its delay alone.
double TweenCore::FullDuration() const {
    double play = LoopDuration();
    if (loops < 0) return play > 0.0 ? kEndless : delay;
    return delay + play * std::max(loops, 1);
}

bool TweenCore::Aborted() const {
    // While PlayToEnd runs, the pending kill must not stop it; if completeOnKill is cleared
    // meanwhile, the tween aborts after all.
    if (killRequested && !(completing && completeOnKill)) return true;
    return parent != nullptr && parent->Aborted();
}

void TweenCore::Drive(double to) {
    busy = true;
    Goto(to);
    if (killRequested && completeOnKill && !completing && alive()) PlayToEnd();
    busy = false;
}

void TweenCore::PlayToEnd() {
    bool wasBusy = busy;
    busy = true;
    completing = true;
    completeOnKill = true;
    killRequested = true;
    double play = LoopDuration();
    if (loops < 0) {
        int current =
            play > 0.0
                ? static_cast<int>(std::floor(std::max(0.0, position - delay) / play + kEpsilon))
                : 0;
        // Makes the current play the last one. With a delay of 1, plays of 2 seconds and position
        // 6, two plays are done and the third is running, so loops becomes 3 and the end is at 7.
        loops = current + 1;
    }
    Goto(FullDuration());
    completing = false;
    // Restored rather than cleared, because Drive may be the caller and is still at work.
    busy = wasBusy;
}

// setupDone stays set, so the next play skips Setup, while onStart and onComplete can fire again.
void TweenCore::Rewind() {
    position = 0.0;
    startFired = false;
    completed = false;
}

void TweenCore::Retire() {
    if (!alive()) return;
    // Goes first: handles turn inert before any outside code runs, and a Retire called from onKill
    // returns at once.
    id = 0;
    RetireParts();
    auto kill = std::move(onKill);
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    if (kill) kill();
}

void TweenCore::Reset() {
    id = 0;
    createdFrame = 0;
    parent = nullptr;
    target = nullptr;
    delay = 0.0;
    loops = 1;
    loopType = LoopType::Restart;
    unscaledTime = false;
    paused = false;
    position = 0.0;
    setupDone = false;
    startFired = false;
    completed = false;
    busy = false;
    killRequested = false;
    completeOnKill = false;
    completing = false;
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

double TweenCore::LoopLocal(int loop, double local) const {
    // Odd plays of a yoyo run mirrored: in a 2 second play, 0.5 seconds into the second one is
    // local time 1.5.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) return LoopDuration() - local;
    return local;
}

void TweenCore::Goto(double to) {
    double from = position;
    position = to;
    bool first = false;
    if (!startFired) {
        // Still in the delay: the position has moved on, but nothing is set up or fired.
        if (to < delay - kEpsilon) return;
        if (!setupDone) {
            Setup();
            setupDone = true;
        }
        startFired = true;
        first = true;
        // Time spent in the delay is not played: with a delay of 1, a first step from 0 to 1.5
        // covers local time 0 to 0.5.
        from = delay;
        if (onStart) {
            onStart();
            if (Aborted()) return;
        }
    }

    double play = LoopDuration();
    bool finished = false;
    if (play <= kEpsilon) {
        // Nothing to interpolate: one instant that is start and end at once.
        if (first || !completed) Segment(0.0, play, true);
        finished = true;
    } else {
        double t = std::max(0.0, to - delay);
        double tFrom = std::max(0.0, from - delay);
        if (loops > 0 && t >= play * loops - kEpsilon) {
            t = play * loops;
            finished = true;
        }
        auto split = [&](double time, int& loop, double& local) {
            loop = static_cast<int>(std::floor(time / play + kEpsilon));
            // The exact end belongs to the last play: with three plays of 2 seconds, time 6 gives
            // play 2 at local time 2, not the start of a fourth.
            if (loops > 0) loop = std::min(loop, loops - 1);
            local = std::clamp(time - loop * play, 0.0, play);
        };
        int loopFrom, loopTo;
        double localFrom, localTo;
        split(tFrom, loopFrom, localFrom);
        split(t, loopTo, localTo);
        if (first) {
            loopFrom = 0;
            localFrom = 0.0;
        }
        if (loopTo == loopFrom) {
            Segment(LoopLocal(loopFrom, localFrom), LoopLocal(loopTo, localTo), first);
        } else if (loopTo > loopFrom) {
            Segment(LoopLocal(loopFrom, localFrom), LoopLocal(loopFrom, play), first);
            if (Aborted()) return;
            // Only the play that holds the new time is still run, which bounds the work of one
            // step.
            if (loopTo - loopFrom > kMaxPlaysPerStep) loopFrom = loopTo - 1;
            for (int loop = loopFrom + 1; loop <= loopTo; ++loop) {
                // A yoyo turns round where it is; a restart jumps back to the beginning.
                bool restart = loopType == LoopType::Restart;
                if (restart) RestartLoop();
                double end = loop == loopTo ? localTo : play;
                // A restarted play includes events at its very beginning; at a yoyo's turning
                // point the previous stretch has already fired them.
                Segment(LoopLocal(loop, 0.0), LoopLocal(loop, end), restart);
                if (Aborted()) return;
            }
        } else {
            // Played backwards by a parent across a loop boundary.
            Segment(LoopLocal(loopTo, play), LoopLocal(loopTo, localTo), false);
        }
    }
    if (Aborted()) return;
    if (onUpdate) {
        onUpdate();
        if (Aborted()) return;
    }
    // The flag keeps onComplete from repeating while the tween rests at its end. Moving back
    // before the end clears it, so reaching the end again completes again.
    if (finished && !completed) {
        completed = true;
        if (onComplete) onComplete();
    } else if (!finished) {
        completed = false;
    }
}

}  // namespace Platform
