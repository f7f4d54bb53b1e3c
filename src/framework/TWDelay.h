#pragma once

#include "framework/TWAction.h"

namespace Master::tw {

// A pause between the steps of a sequence; it has no tween of its own.
class TWDelay : public TWAction {
  public:
    explicit TWDelay(float duration) : TWAction(duration, Platform::Ease::Linear) {}
    TWTween ApplyTween(Toolkit::GObject& target) override;
    void ApplySequence(Platform::Sequence& seq, const TWTween& tween) override;
};

}  // namespace Master::tw
