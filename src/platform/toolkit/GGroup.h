#pragma once

#include "platform/toolkit/GObject.h"

namespace Toolkit {

// A named set of siblings (the children whose group is this one). Its box is the union of
// its members'; moving the group moves them; its visibility, alpha, grayed state and
// touchability apply to them. It draws nothing and takes no touches itself.
class GGroup : public GObject {
  public:
    GGroup() { leafAdvance_ = true; }
    ObjectType objectType() const override { return ObjectType::Group; }

    void SetBoundsChangedFlag();
    GObject* HitTest(Platform::Vec2) override { return nullptr; }

  protected:
    void HandlePositionChanged() override;
    void HandleVisibleChanged() override;

  private:
    void UpdateBounds();
    template <class F>
    void ForEachMember(F f) const;

    float lastX_ = 0, lastY_ = 0;
    bool updating_ = false;
};

}  // namespace Toolkit
