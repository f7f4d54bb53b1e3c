#pragma once

#include <memory>
#include <variant>

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"

namespace Toolkit {
class GObject;
}

namespace Master::tw {

class TWAction;
using TWActionPtr = std::shared_ptr<TWAction>;

// What an action builds: a property tween, a sequence, or nothing (a delay).
using TWTween = std::variant<std::monostate, Platform::Tweener, Platform::Sequence>;
// The common handle of a built tween; inert for nothing.
Platform::Tween BaseOf(const TWTween& tween);

// A description of one change of a UI element over time; tw::RunTween turns it into a
// running tween bound to the element. Actions can be run many times and shared by sequences.
class TWAction : public std::enable_shared_from_this<TWAction> {
  public:
    virtual ~TWAction() = default;

    // The tween of this action for `target`, targeted at it; inert when the action has no
    // tween of its own.
    virtual TWTween ApplyTween(Toolkit::GObject& target) = 0;
    // Adds this action's tween to a sequence (appended after what is there).
    virtual void ApplySequence(Platform::Sequence& seq, const TWTween& tween);

    // Plays handed to the tween engine: 0 and 1 once, -1 endless.
    TWActionPtr SetLoop(int loop);
    TWActionPtr SetDelay(float delay);

    float duration() const { return _duration; }
    Platform::Ease ease() const { return _ease; }
    int loop() const { return _loop; }
    float delay() const { return _delay; }

  protected:
    TWAction(float duration, Platform::Ease ease) : _duration(duration), _ease(ease) {}
    // Ease, plays, delay and target of a property tween.
    template <class Handle>
    Handle& Configure(Handle& tween, const Toolkit::GObject& target, bool withEase = true) {
        if (withEase) tween.SetEase(_ease);
        tween.SetLoops(_loop).SetDelay(_delay).SetTarget(&target);
        return tween;
    }

    float _duration = 0;
    Platform::Ease _ease = Platform::Ease::Linear;
    int _loop = 0;
    float _delay = 0;
};

}  // namespace Master::tw
