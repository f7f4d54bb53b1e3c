/*
 * Turns a value into the length of the bar children and the text of the title. Setters, tweening
 * and resizing all lead to Update, which keeps the displayed value in shown_, apart from the
 * target in value_. ConstructExtension has to come first, as it finds the children and measures
 * the full lengths that Update scales.
 */
#include "platform/toolkit/GProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/toolkit/Ease.h"
#include "platform/toolkit/PackageItem.h"

namespace Toolkit {

void GProgressBar::ConstructExtension(const ComponentData& data) {
    min_ = data.progress.min;
    max_ = data.progress.max;
    value_ = data.progress.value;
    titleType_ = data.progress.titleType;
    reverse_ = data.progress.reverse;
    bar_ = GetChild("bar");
    barV_ = GetChild("bar_v");
    title_ = GetChild("title");
    if (bar_ != nullptr) {
        barMaxWidth_ = bar_->width();
        barStartX_ = bar_->x();
        // The space the bar leaves free is kept on resize: 200 wide with a 180 bar gives 20, so at
        // 300 the full bar is 280.
        barMaxWidthDelta_ = width_ - barMaxWidth_;
    }
    if (barV_ != nullptr) {
        barMaxHeight_ = barV_->height();
        barStartY_ = barV_->y();
        barMaxHeightDelta_ = height_ - barMaxHeight_;
    }
    Update(value_);
}

void GProgressBar::SetMin(float min) {
    min_ = min;
    Update(value_);
}

void GProgressBar::SetMax(float max) {
    max_ = max;
    Update(value_);
}

void GProgressBar::SetValue(float value) {
    // Otherwise the next Advance would overwrite the new value's display.
    tweening_ = false;
    value_ = value;
    Update(value_);
}

void GProgressBar::SetTitleType(ProgressTitle type) {
    titleType_ = type;
    Update(shown_);
}

void GProgressBar::TweenValue(float value, float duration) {
    // Starting from the shown value avoids a jump when one tween replaces another; value() reports
    // the new target at once.
    tweenFrom_ = shown_;
    value_ = value;
    tweenTime_ = 0;
    tweenDuration_ = duration;
    tweening_ = duration > 0;
    // A duration of 0 or less never starts a tween, so Advance never divides by it.
    if (!tweening_) Update(value_);
}

void GProgressBar::Advance(float dt) {
    GComponent::Advance(dt);
    if (!tweening_) return;
    tweenTime_ += dt;
    // Capped at 1 so a long frame can't run past the end.
    const float t = std::min(1.0f, tweenTime_ / tweenDuration_);
    Update(tweenFrom_ + (value_ - tweenFrom_) * Ease::Evaluate(Ease::QuadOut, t));
    if (t >= 1) tweening_ = false;
}

void GProgressBar::Update(float shownValue) {
    shown_ = shownValue;
    const float range = max_ - min_;
    // An empty or reversed range shows as 0 instead of dividing by it.
    const float percent = range > 0 ? std::clamp((shownValue - min_) / range, 0.0f, 1.0f) : 0;
    if (title_ != nullptr) {
        auto whole = [](float v) { return std::to_string(static_cast<long long>(std::round(v))); };
        switch (titleType_) {
            case ProgressTitle::Percent:
                title_->SetText(whole(percent * 100) + "%");
                break;
            case ProgressTitle::ValueAndMax:
                title_->SetText(whole(shownValue) + "/" + whole(max_));
                break;
            case ProgressTitle::Value:
                title_->SetText(whole(shownValue));
                break;
            case ProgressTitle::Max:
                title_->SetText(whole(max_));
                break;
        }
    }
    if (bar_ != nullptr) {
        const float w = std::round(barMaxWidth_ * percent);
        bar_->SetWidth(w);
        // Keeps the right edge fixed: start 10, full width 120 and w 30 give x = 100, ending at
        // 130.
        if (reverse_) bar_->SetX(barStartX_ + barMaxWidth_ - w);
    }
    if (barV_ != nullptr) {
        const float h = std::round(barMaxHeight_ * percent);
        barV_->SetHeight(h);
        if (reverse_) barV_->SetY(barStartY_ + barMaxHeight_ - h);
    }
}

void GProgressBar::HandleSizeChanged(float oldWidth, float oldHeight) {
    GComponent::HandleSizeChanged(oldWidth, oldHeight);
    // The bar's full length follows the component's size.
    if (bar_ != nullptr) barMaxWidth_ = width_ - barMaxWidthDelta_;
    if (barV_ != nullptr) barMaxHeight_ = height_ - barMaxHeightDelta_;
    if (bar_ != nullptr || barV_ != nullptr) Update(shown_);
}

}  // namespace Toolkit
