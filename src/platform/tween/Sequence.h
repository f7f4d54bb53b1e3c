#pragma once

#include <functional>

#include "platform/tween/TweenSetters.h"

namespace Platform {

// A handle to a timeline of tweens, intervals and callbacks (made by
// TweenManager::CreateSequence). It can be built until it starts playing; a tween added to it
// must not have started and belongs to the sequence from then on (an endless one plays once).
class Sequence : public TweenSetters<Sequence> {
  public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween appended or inserted last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the sequence's start, in parallel with whatever plays then.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything added so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

    // One play, without delay and loops; 0 for an inert handle.
    float Duration() const;

  private:
    friend class TweenManager;
    using TweenSetters<Sequence>::TweenSetters;
};

}  // namespace Platform
