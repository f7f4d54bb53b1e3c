#pragma once

#include "framework/TWAction.h"

namespace Master::tw {

// Waits, then disposes the element.
class TWRemoveSelf : public TWAction {
  public:
    explicit TWRemoveSelf(float duration) : TWAction(duration, Platform::Ease::Linear) {}
    TWTween ApplyTween(Toolkit::GObject& target) override;
};

}  // namespace Master::tw
