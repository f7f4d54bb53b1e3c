#pragma once

#include "framework/TWAction.h"

namespace Master::tw {

// Fades the element to an alpha, always linearly.
class TWAlphaTo : public TWAction {
  public:
    TWAlphaTo(float duration, float alpha)
        : TWAction(duration, Platform::Ease::Linear), _alpha(alpha) {}
    TWTween ApplyTween(Toolkit::GObject& target) override;

  private:
    float _alpha;
};

}  // namespace Master::tw
