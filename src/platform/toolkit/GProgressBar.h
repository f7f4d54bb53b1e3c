#pragma once

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/UITypes.h"

namespace Toolkit {

// A bar (child "bar" grows in width, "bar_v" in height) and a title (child "title": percent,
// value/max, value or max). TweenValue animates the shown value over time; a tween engine can
// drive the look itself through Update(shownValue).
class GProgressBar : public GComponent {
  public:
    ObjectType objectType() const override { return ObjectType::ProgressBar; }

    float min() const { return min_; }
    void SetMin(float min);
    float max() const { return max_; }
    void SetMax(float max);
    float value() const { return value_; }
    // Stops a running TweenValue.
    void SetValue(float value);
    ProgressTitle titleType() const { return titleType_; }
    void SetTitleType(ProgressTitle type);
    void TweenValue(float value, float duration);
    bool tweening() const { return tweening_; }
    // Draws the bar and title for a value without changing `value`.
    void Update(float shownValue);

    void Advance(float dt) override;

  protected:
    void ConstructExtension(const ComponentData& data) override;
    void HandleSizeChanged(float oldWidth, float oldHeight) override;

  private:
    float min_ = 0, max_ = 100, value_ = 50;
    ProgressTitle titleType_ = ProgressTitle::Percent;
    bool reverse_ = false;
    GObject* bar_ = nullptr;
    GObject* barV_ = nullptr;
    GObject* title_ = nullptr;
    float barMaxWidth_ = 0, barMaxHeight_ = 0;
    float barStartX_ = 0, barStartY_ = 0;
    float barMaxWidthDelta_ = 0, barMaxHeightDelta_ = 0;
    bool tweening_ = false;
    float tweenFrom_ = 0, tweenTime_ = 0, tweenDuration_ = 0;
    float shown_ = 0;
};

}  // namespace Toolkit
