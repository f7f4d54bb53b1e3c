#pragma once

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/UITypes.h"

namespace Toolkit {

// A value picked by dragging the child "grip" along the child "bar" (or "bar_v"); a touch
// on the track jumps there when clickToChange is on. User changes send Changed.
class GSlider : public GComponent {
  public:
    ObjectType objectType() const override { return ObjectType::Slider; }

    float min() const { return min_; }
    float max() const { return max_; }
    void SetRange(float min, float max);
    float value() const { return value_; }
    void SetValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on) { wholeNumbers_ = on; }

  protected:
    void ConstructExtension(const ComponentData& data) override;

  private:
    void UpdateLook();
    void SetValueFromPercent(float percent);
    float PercentAt(Platform::Vec2 stagePoint) const;

    float min_ = 0, max_ = 100, value_ = 50;
    bool wholeNumbers_ = false;
    bool clickToChange_ = true;
    ProgressTitle titleType_ = ProgressTitle::Percent;
    GObject* bar_ = nullptr;
    GObject* barV_ = nullptr;
    GObject* grip_ = nullptr;
    GObject* title_ = nullptr;
    float barMaxWidth_ = 0, barMaxHeight_ = 0;
    int dragTouch_ = -1;
    float dragStartPercent_ = 0;
    Platform::Vec2 dragStart_{};
};

}  // namespace Toolkit
