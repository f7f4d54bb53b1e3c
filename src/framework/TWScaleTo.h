#pragma once

#include "framework/TWAction.h"
#include "platform/engine/RenderTypes.h"

namespace Master::tw {

// Scales the element (x and y) to a scale.
class TWScaleTo : public TWAction {
  public:
    TWScaleTo(float duration, Platform::Vec2 scale, Platform::Ease ease)
        : TWAction(duration, ease), _scale(scale) {}
    TWTween ApplyTween(Toolkit::GObject& target) override;

  protected:
    virtual bool relative() const { return false; }

    Platform::Vec2 _scale;
};

}  // namespace Master::tw
