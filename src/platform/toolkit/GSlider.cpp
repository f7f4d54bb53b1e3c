/*
 * Turns touches on a grip and a track into a value within a range, and shows that value as the
 * length of a bar, the place of the grip and a title. A touch becomes a fraction of the bar, the
 * fraction becomes the value, and UpdateLook lays out the children from it. ConstructExtension has
 * to run first, as it finds the children and records the full bar size.
 */
#include "platform/toolkit/GSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/toolkit/PackageItem.h"

namespace Toolkit {

void GSlider::ConstructExtension(const ComponentData& data) {
    min_ = data.progress.min;
    max_ = data.progress.max;
    value_ = data.progress.value;
    titleType_ = data.progress.titleType;
    wholeNumbers_ = data.progress.wholeNumbers;
    clickToChange_ = data.progress.clickToChange;
    bar_ = GetChild("bar");
    barV_ = GetChild("bar_v");
    grip_ = GetChild("grip");
    title_ = GetChild("title");
    // The full size must be read before UpdateLook first shortens the bar, since it stands for 100
    // percent from then on.
    if (bar_ != nullptr) barMaxWidth_ = bar_->width();
    if (barV_ != nullptr) barMaxHeight_ = barV_->height();
    if (grip_ != nullptr) {
        grip_->On(
            EventType::TouchBegin,
            [this](EventContext& c) {
                dragTouch_ = c.touchId;
                dragStart_ = GlobalToLocal(c.position);
                const float range = max_ - min_;
                dragStartPercent_ = range > 0 ? (value_ - min_) / range : 0;
                // The track below must not jump.
                c.StopPropagation();
            },
            this);
        grip_->On(
            EventType::TouchMove,
            [this](EventContext& c) {
                if (c.touchId != dragTouch_) return;
                // The shift counts from where the drag began, not from the last move. With a bar
                // 200 wide, a start at 0.5 and a move of 30 to the right, delta is 0.15 and the
                // new fraction 0.65.
                const Platform::Vec2 p = GlobalToLocal(c.position);
                float delta = 0;
                if (bar_ != nullptr && barMaxWidth_ > 0)
                    delta = (p.x - dragStart_.x) / barMaxWidth_;
                if (barV_ != nullptr && barMaxHeight_ > 0) {
                    delta = (p.y - dragStart_.y) / barMaxHeight_;
                }
                SetValueFromPercent(dragStartPercent_ + delta);
            },
            this);
        grip_->On(
            EventType::TouchEnd,
            [this](EventContext& c) {
                if (c.touchId == dragTouch_) dragTouch_ = -1;
            },
            this);
    }
    On(
        EventType::TouchBegin,
        [this](EventContext& c) {
            if (clickToChange_) SetValueFromPercent(PercentAt(c.position));
        },
        this);
    UpdateLook();
}

float GSlider::PercentAt(Platform::Vec2 stagePoint) const {
    const Platform::Vec2 p = GlobalToLocal(stagePoint);
    if (bar_ != nullptr && barMaxWidth_ > 0) return (p.x - bar_->x()) / barMaxWidth_;
    if (barV_ != nullptr && barMaxHeight_ > 0) return (p.y - barV_->y()) / barMaxHeight_;
    return 0;
}

// Clamping here lets the touch run past either end. Changed goes out last, and only when the
// rounded value differs, so a listener reads the new state.
void GSlider::SetValueFromPercent(float percent) {
    float value = min_ + (max_ - min_) * std::clamp(percent, 0.0f, 1.0f);
    if (wholeNumbers_) value = std::round(value);
    if (value == value_) return;
    value_ = value;
    UpdateLook();
    DispatchEvent(EventType::Changed);
}

void GSlider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    UpdateLook();
}

// Sends no Changed and keeps the value as given, even outside the range; only the look is clamped.
void GSlider::SetValue(float value) {
    value_ = value;
    UpdateLook();
}

void GSlider::UpdateLook() {
    const float range = max_ - min_;
    const float percent = range > 0 ? std::clamp((value_ - min_) / range, 0.0f, 1.0f) : 0;
    if (title_ != nullptr) {
        const auto whole = [](float v) {
            return std::to_string(static_cast<long long>(std::round(v)));
        };
        // With a range of 20 to 60 and a value of 30, percent is 0.25 and the titles read 25%,
        // 30/60, 30 or 60.
        switch (titleType_) {
            case ProgressTitle::Percent:
                title_->SetText(whole(percent * 100) + "%");
                break;
            case ProgressTitle::ValueAndMax:
                title_->SetText(whole(value_) + "/" + whole(max_));
                break;
            case ProgressTitle::Value:
                title_->SetText(whole(value_));
                break;
            case ProgressTitle::Max:
                title_->SetText(whole(max_));
                break;
        }
    }
    if (bar_ != nullptr) {
        bar_->SetWidth(std::round(barMaxWidth_ * percent));
        // The grip's centre sits on the end of the filled part, so the bar must get its new width
        // first.
        if (grip_ != nullptr) grip_->SetX(bar_->x() + bar_->width() - grip_->width() / 2);
    }
    if (barV_ != nullptr) {
        barV_->SetHeight(std::round(barMaxHeight_ * percent));
        if (grip_ != nullptr) grip_->SetY(barV_->y() + barV_->height() - grip_->height() / 2);
    }
}

}  // namespace Toolkit
