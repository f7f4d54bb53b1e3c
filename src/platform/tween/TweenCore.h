#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/LoopType.h"

namespace Platform {

class SequenceCore;

// The pooled state of one tween or sequence. Only the tween engine touches it; game code
// holds handles (Tweener, Sequence) that check the id before every use.
//
// Time model: `position` is seconds since the tween was started, delay included. Goto moves
// there and plays what lies between, so a parent sequence can drive its children forward and
// backward the same way the manager drives a top-level tween.
class TweenCore {
  public:
    enum class Kind : uint8_t { Tweener, Sequence };
    // Below this two times are the same instant (frame steps are floats).
    static constexpr double kEpsilon = 1e-6;

    explicit TweenCore(Kind k) : kind(k) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    bool alive() const { return id != 0; }
    // One play (without delay and loops).
    virtual double LoopDuration() const = 0;
    // Delay plus all plays; a very large number when endless.
    double FullDuration() const;
    // Settings may still change: not started, not part of a sequence.
    bool Editable() const { return alive() && parent == nullptr && !startFired && position == 0.0; }
    // A kill was asked for while playing, or an enclosing sequence is being stopped.
    bool Aborted() const;

    // Plays to `position` and, when a callback asked for a completing kill meanwhile, plays on
    // to the end. The owner finishes or mutes the tween afterwards when killRequested is set.
    void Drive(double to);
    // Plays to the end now (an endless tween ends with its current play).
    void PlayToEnd();
    // Back to the state before the first play, without callbacks (a restarting parent).
    virtual void Rewind();
    // Killed: the handle goes inert, children are retired first, every callback and value
    // accessor is dropped (nothing keeps the target alive), then onKill runs.
    void Retire();
    // Clears everything; the pool hands the core out again.
    virtual void Reset();

    Kind kind;
    uint64_t id = 0;
    int64_t createdFrame = 0;
    SequenceCore* parent = nullptr;
    const void* target = nullptr;

    double delay = 0.0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    bool paused = false;

    double position = 0.0;
    bool setupDone = false;
    bool startFired = false;
    bool completed = false;

    bool busy = false;
    bool killRequested = false;
    bool completeOnKill = false;
    bool completing = false;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

  protected:
    // First time the tween leaves its delay (tweeners read their start values here).
    virtual void Setup() {}
    // Plays one stretch inside a single play, in loop-local time (backwards when to < from).
    // `inclusive`: events exactly at `from` belong to this stretch.
    virtual void Segment(double from, double to, bool inclusive) = 0;
    // A new play of a restarting loop begins.
    virtual void RestartLoop() {}
    // Retire() of what a subclass holds: children, value accessors, timeline callbacks.
    virtual void RetireParts() {}

  private:
    void Goto(double to);
    double LoopLocal(int loop, double local) const;
};

}  // namespace Platform
