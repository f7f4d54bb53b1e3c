#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/LoopType.h"

namespace Platform {

class TweenCore;

// A handle to a running tween or sequence. Copies are cheap and all refer to the same tween.
// Once the tween has finished or been killed (or its world is gone) the handle is inert:
// every call does nothing and the queries answer false.
class Tween {
  public:
    Tween() = default;

    // Not yet finished or killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    const void* target() const;

    // complete = false: stops where it is; only onKill runs.
    // complete = true: jumps to the end value (an endless tween ends its current play), runs
    // onComplete once, then onKill. Safe from inside the tween's own callbacks: the kill takes
    // effect as soon as the callback returns. A tween inside a sequence leaves the timeline;
    // the sequence keeps its timing.
    void Kill(bool complete = false);
    // A tween inside a sequence follows its sequence and ignores these.
    void Pause();
    void Play();

  protected:
    enum class Callback : uint8_t { Start, Update, Complete, Kill };

    Tween(TweenCore* core, uint64_t id, uint64_t manager)
        : core_(core), id_(id), manager_(manager) {}
    TweenCore* Resolve() const;

    void ApplyDelay(float seconds);
    void ApplyLoops(int loops, LoopType type);
    void ApplyUnscaledTime(bool unscaled);
    void ApplyTarget(const void* target);
    void ApplyCallback(Callback which, std::function<void()> callback);

  private:
    friend class Sequence;  // resolves the tweens it adopts

    TweenCore* core_ = nullptr;
    uint64_t id_ = 0;
    uint64_t manager_ = 0;
};

}  // namespace Platform
