#pragma once

#include <functional>
#include <utility>

#include "platform/tween/Tween.h"

namespace Platform {

// The settings every tween and sequence has, returning the concrete handle for chaining:
// manager.To(...).SetEase(Ease::OutQuad).SetDelay(0.3f).OnComplete(...).
// Delay, loops and time mode can only change before the tween starts and while it is not part
// of a sequence; callbacks and target can change at any time.
template <class Self>
class TweenSetters : public Tween {
  public:
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return self();
    }
    // loops: number of plays; 0 and 1 play once, -1 plays forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        ApplyLoops(loops, type);
        return self();
    }
    // Plays on the unscaled frame time: unaffected by the engine's time scale.
    Self& SetUnscaledTime(bool unscaled = true) {
        ApplyUnscaledTime(unscaled);
        return self();
    }
    // The key the manager kills and counts tweens by (usually the animated object).
    Self& SetTarget(const void* key) {
        ApplyTarget(key);
        return self();
    }

    Self& OnStart(std::function<void()> f) { return On(Callback::Start, std::move(f)); }
    Self& OnUpdate(std::function<void()> f) { return On(Callback::Update, std::move(f)); }
    Self& OnComplete(std::function<void()> f) { return On(Callback::Complete, std::move(f)); }
    // Runs once when the tween goes away: finished, killed, or its sequence killed.
    Self& OnKill(std::function<void()> f) { return On(Callback::Kill, std::move(f)); }

  protected:
    using Tween::Tween;

  private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& On(Callback which, std::function<void()> f) {
        ApplyCallback(which, std::move(f));
        return self();
    }
};

}  // namespace Platform
