#pragma once

#include "framework/TWAction.h"
#include "platform/engine/RenderTypes.h"

namespace Master::tw {

// Moves the element's position to a point.
class TWMoveTo : public TWAction {
  public:
    TWMoveTo(float duration, Platform::Vec2 position, Platform::Ease ease)
        : TWAction(duration, ease), _position(position) {}
    TWTween ApplyTween(Toolkit::GObject& target) override;

  protected:
    // Relative moves add the end point to the start position.
    virtual bool relative() const { return false; }

    Platform::Vec2 _position;
};

}  // namespace Master::tw
