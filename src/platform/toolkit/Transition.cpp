/*
 * Plays a timeline of keyframes on a component and its children. Play rewinds the timeline,
 * Advance moves the clock and hands the keyframes it has reached to AdvanceItem, and Finish begins
 * another round or ends the play. A keyframe is started once per round, which fixes its from and
 * to values, and is then applied on each step until it is done. The clock, the started and done
 * flags and firstPending_ describe one round and must be rewound together. The owner hears of
 * starts and stops through SetPlaying.
 */
#include "platform/toolkit/Transition.h"

#include <algorithm>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/Motion.h"
#include "platform/toolkit/UIContext.h"

namespace Toolkit {

Transition::Transition(GComponent& owner, size_t slot, const TransitionData& data)
    : owner_(owner),
      slot_(slot),
      name_(data.name),
      autoPlay_(data.autoPlay),
      autoPlayTimes_(data.autoPlayTimes),
      autoPlayDelay_(data.autoPlayDelay) {
    for (const auto& itemData : data.items) {
        Item item;
        item.data = itemData;
        if (!itemData.target.empty()) {
            if (GObject* child = owner.GetChild(itemData.target)) {
                // The weak pointer tells whether the child is still alive; the raw one beside it
                // spares a lock. A name without a matching child leaves both empty, so TargetOf
                // answers null.
                item.target = owner.ChildPtr(child);
                item.targetObject = child;
            }
        }
        totalDuration_ = std::max(totalDuration_, itemData.time + itemData.duration);
        items_.push_back(std::move(item));
    }
    // Keyframes run in time order; equal times keep the package's order.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.data.time < b.data.time; });
}

GObject* Transition::TargetOf(Item& item) {
    if (item.data.target.empty()) return &owner_;
    // Main thread only: a target still held is the one found at the start.
    return item.target.expired() ? nullptr : item.targetObject;
}

void Transition::SetPlaying(bool playing) {
    playing_ = playing;
    owner_.TransitionPlayingChanged(slot_, playing);
}

void Transition::Play(int times, float delay, std::function<void()> onComplete) {
    SetPlaying(true);
    timesLeft_ = times == 0 ? 1 : times;
    // The delay is a negative clock: from -0.5 it has to climb to 0 before a keyframe is looked
    // at, and timeScale_ stretches that wait too.
    elapsed_ = -delay;
    // Stored before Advance(0), because a single play of zero length without delay finishes inside
    // that call.
    onComplete_ = std::move(onComplete);
    ResetItems();
    Advance(0);
}

void Transition::ResetItems() {
    for (auto& item : items_) {
        item.started = false;
        item.done = false;
    }
    firstPending_ = 0;
}

void Transition::Stop(bool setToComplete, bool processCallback) {
    if (!playing_) return;
    SetPlaying(false);
    if (setToComplete) {
        for (auto& item : items_) {
            if (item.done || item.data.prop == TransitionProp::Sound) continue;
            GObject* target = TargetOf(item);
            if (target == nullptr) continue;
            // Only Start fills in from and to, so a keyframe the clock never reached needs it
            // before it is applied.
            if (!item.started) Start(item, *target);
            ApplyAt(item, *target, 1);
            item.done = true;
        }
    }
    // Moved out first, so the callback may call Play with a new completion without this call
    // clearing it.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (processCallback && callback) callback();
}

void Transition::Start(Item& item, GObject& target) {
    item.started = true;
    const auto& d = item.data;
    float current[2] = {0, 0};
    switch (d.prop) {
        case TransitionProp::XY:
            current[0] = target.x();
            current[1] = target.y();
            break;
        case TransitionProp::Size:
            current[0] = target.width();
            current[1] = target.height();
            break;
        case TransitionProp::Scale:
            current[0] = target.scaleX();
            current[1] = target.scaleY();
            break;
        case TransitionProp::Pivot:
            current[0] = target.pivotX();
            current[1] = target.pivotY();
            break;
        case TransitionProp::Alpha:
            current[0] = target.alpha();
            break;
        case TransitionProp::Rotation:
            current[0] = target.rotation();
            break;
        default:
            break;
    }
    // An axis left out keeps the target's value when the keyframe starts.
    for (int i = 0; i < 2; ++i) {
        item.from[i] = d.hasStart[i] ? d.start[i] : current[i];
        // With x at 40, no start and an end of 100, x runs from 40 to 100. With neither given, the
        // axis is written with its held value.
        item.to[i] = d.hasEnd[i] ? d.end[i] : item.from[i];
    }
}

void Transition::ApplyAt(Item& item, GObject& target, float t) {
    const auto& d = item.data;
    const bool instant = d.duration <= 0;
    const float e = instant ? 1 : Ease::Evaluate(d.ease, t);
    auto value = [&](int i) { return item.from[i] + (item.to[i] - item.from[i]) * e; };
    switch (d.prop) {
        case TransitionProp::XY:
            target.SetXY(value(0), value(1));
            break;
        case TransitionProp::Size:
            target.SetSize(value(0), value(1));
            break;
        case TransitionProp::Scale:
            target.SetScale(value(0), value(1));
            break;
        case TransitionProp::Pivot:
            target.SetPivot(value(0), value(1), target.pivotAsAnchor());
            break;
        case TransitionProp::Alpha:
            target.SetAlpha(value(0));
            break;
        case TransitionProp::Rotation:
            target.SetRotation(value(0));
            break;
        case TransitionProp::Visible:
            // Visibility switches and does not blend: only the start value counts, and a keyframe
            // without one hides the target, as current stays 0.
            target.SetVisible(item.from[0] != 0);
            break;
        case TransitionProp::Sound:
            break;
    }
}

void Transition::Advance(float dt) {
    if (!playing_) return;
    elapsed_ += dt * timeScale_;
    if (elapsed_ < 0) return;
    // The keyframes are in time order: the first one not reached ends the pass, and the ones
    // done at the front are not looked at again this round.
    for (size_t i = firstPending_; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (elapsed_ < item.data.time) break;
        if (!item.done) AdvanceItem(item);
        // Passes only an unbroken run of done keyframes. If the first lasts 2 seconds and an
        // instant one at 0.5 is done, the index stays 0 until the first ends, then passes both in
        // one walk.
        if (item.done && i == firstPending_) ++firstPending_;
    }
    if (elapsed_ >= totalDuration_) Finish();
}

void Transition::AdvanceItem(Item& item) {
    if (item.data.prop == TransitionProp::Sound) {
        item.done = true;
        UIContext::PlaySound(item.data.sound, 1);
        return;
    }
    GObject* target = TargetOf(item);
    if (target == nullptr) {
        item.done = true;
        return;
    }
    if (!item.started) Start(item, *target);
    // At time 1 with duration 2, an elapsed 1.5 gives 0.25. The cap lands a late step exactly on
    // the end.
    const float t = item.data.duration > 0
                        ? std::min(1.0f, (elapsed_ - item.data.time) / item.data.duration)
                        : 1.0f;
    ApplyAt(item, *target, t);
    if (t >= 1) item.done = true;
}

void Transition::Finish() {
    // A negative count is not lowered and so never reaches 0, which makes the play endless. A
    // count of 2 drops to 1 and repeats, then to 0 and ends.
    if (timesLeft_ > 0) --timesLeft_;
    if (timesLeft_ != 0) {
        // Next round: carry the overshoot over.
        elapsed_ = totalDuration_ > 0 ? elapsed_ - totalDuration_ : 0;
        ResetItems();
        return;
    }
    SetPlaying(false);
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callback) callback();
}

void Transition::RefreshAutoPlay(bool ownerOnStage) {
    if (!autoPlaysForever()) return;
    if (Motion::reduced()) {
        // Goes to the end values instead of freezing halfway, without running the completion.
        if (playing_) Stop(true, false);
    } else if (ownerOnStage && !playing_) {
        Play(autoPlayTimes_, autoPlayDelay_);
    }
}

void Transition::HandleOwnerAddedToStage() {
    if (autoPlay_ && !(autoPlaysForever() && Motion::reduced()))
        Play(autoPlayTimes_, autoPlayDelay_);
}

void Transition::HandleOwnerRemovedFromStage() {
    if (autoPlay_) Stop(false, false);
}

}  // namespace Toolkit
