/*
 * Holds the scroll position of a component and moves it by touch, wheel or direct calls. The event
 * handlers set the position, a tween or a release velocity, and Advance, called with the elapsed
 * time, carries the tween or inertia on until Settle reports ScrollEnd. Position changes go
 * through MoveTo, which does not clamp, so callers decide whether an overshoot is allowed. One
 * touch at a time owns the drag, and touchId_ is -1 when none does.
 */
#include "platform/toolkit/ScrollPane.h"

#include <algorithm>
#include <cmath>

#include "platform/toolkit/Ease.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/UIContext.h"

namespace Toolkit {
namespace {

// Per 1/60 s: how much speed inertia keeps, and how much an overshoot keeps.
constexpr float kDeceleration = 0.95f;
constexpr float kOvershootDeceleration = 0.6f;
// Below this speed (pixels per second) motion stops.
constexpr float kStopSpeed = 30.0f;
// Also the length of an animated SetPos, not just of the return from an overshoot.
constexpr float kBounceBackTime = 0.3f;
// Touch samples older than this do not count for the release speed.
constexpr float kVelocityWindow = 0.1f;
// A wheel notch glides this long; the next notch goes on from where this one is heading.
constexpr float kWheelGlideTime = 0.15f;

}  // namespace

ScrollPane::ScrollPane(GComponent& owner, const ScrollData& data)
    : owner_(owner), direction_(data.direction), bounce_(data.bounce), inertia_(data.inertia) {
    viewW_ = owner.width();
    viewH_ = owner.height();
    // The listeners capture this pane, so they are registered under it as owner and the destructor
    // takes them off by the same key. The component must outlive the pane.
    owner_.On(
        EventType::TouchBegin, [this](EventContext& c) { OnTouchBegin(c); }, this);
    owner_.On(
        EventType::TouchMove, [this](EventContext& c) { OnTouchMove(c); }, this);
    owner_.On(
        EventType::TouchEnd, [this](EventContext& c) { OnTouchEnd(c); }, this);
    owner_.On(
        EventType::MouseWheel, [this](EventContext& c) { OnMouseWheel(c); }, this);
}

ScrollPane::~ScrollPane() {
    owner_.OffOwner(this);
}

bool ScrollPane::scrollsX() const {
    return direction_ == ScrollDirection::Horizontal || direction_ == ScrollDirection::Both;
}

bool ScrollPane::scrollsY() const {
    return direction_ == ScrollDirection::Vertical || direction_ == ScrollDirection::Both;
}

// The farthest position on the axis: content 500 in a view of 300 gives 200. It is 0 when the
// content fits or the axis does not scroll, which makes Clamp pin that axis to 0.
float ScrollPane::maxX() const {
    return scrollsX() ? std::max(0.0f, contentW_ - viewW_) : 0;
}
float ScrollPane::maxY() const {
    return scrollsY() ? std::max(0.0f, contentH_ - viewH_) : 0;
}

// Not limited to 0..1: during an overshoot, a position of -20 with a maximum of 200 gives -0.1.
float ScrollPane::percX() const {
    return maxX() > 0 ? pos_.x / maxX() : 0;
}
float ScrollPane::percY() const {
    return maxY() > 0 ? pos_.y / maxY() : 0;
}

void ScrollPane::SetPercY(float perc, bool animated) {
    SetPos(pos_.x, std::clamp(perc, 0.0f, 1.0f) * maxY(), animated);
}

Platform::Vec2 ScrollPane::Clamp(Platform::Vec2 p) const {
    return {std::clamp(p.x, 0.0f, maxX()), std::clamp(p.y, 0.0f, maxY())};
}

// The new position is stored and the owner told before Scroll goes out, so listeners can read the
// current state. An unchanged position raises no event.
void ScrollPane::MoveTo(Platform::Vec2 p) {
    if (p.x == pos_.x && p.y == pos_.y) return;
    pos_ = p;
    owner_.HandleScrollChanged();
    owner_.DispatchEvent(EventType::Scroll);
}

void ScrollPane::SetPos(float x, float y, bool animated) {
    const Platform::Vec2 target = Clamp({x, y});
    if (animated) {
        StartTween(target, kBounceBackTime);
        return;
    }
    // Ends a running glide or tween without a ScrollEnd; the animated path raises one when its
    // tween finishes.
    mode_ = Mode::Idle;
    MoveTo(target);
}

void ScrollPane::SetContentSize(float width, float height) {
    contentW_ = width;
    contentH_ = height;
    // Content that shrank under the view pulls the position back (not while dragged).
    if (!dragging_ && mode_ == Mode::Idle) MoveTo(Clamp(pos_));
}

void ScrollPane::SetViewSize(float width, float height) {
    viewW_ = width;
    viewH_ = height;
    if (!dragging_ && mode_ == Mode::Idle) MoveTo(Clamp(pos_));
}

// Moves no farther than needed unless setFirst is set. With a view of 300 at 100, a rect at 380 of
// height 50 ends at 430, past the view's 400, so the target is 130. SetPos then clamps it.
void ScrollPane::ScrollToView(const Platform::FRect& rect, bool animated, bool setFirst) {
    Platform::Vec2 target = pos_;
    if (scrollsY()) {
        if (setFirst || rect.y < pos_.y) {
            target.y = rect.y;
        } else if (rect.y + rect.h > pos_.y + viewH_) {
            target.y = rect.y + rect.h - viewH_;
        }
    }
    if (scrollsX()) {
        if (setFirst || rect.x < pos_.x) {
            target.x = rect.x;
        } else if (rect.x + rect.w > pos_.x + viewW_) {
            target.x = rect.x + rect.w - viewW_;
        }
    }
    SetPos(target.x, target.y, animated);
}

void ScrollPane::OnTouchBegin(EventContext& context) {
    // While one touch is held, a second finger is ignored.
    if (!touchEffect_ || direction_ == ScrollDirection::None || touchId_ >= 0) return;
    touchId_ = context.touchId;
    dragging_ = false;
    // A touch stops motion where it is, as a finger would.
    if (mode_ != Mode::Idle) {
        mode_ = Mode::Idle;
        velocity_ = {};
    }
    touchStart_ = owner_.GlobalToLocal(context.position);
    posAtStart_ = pos_;
    sampleCount_ = 0;
    sampleNext_ = 0;
}

void ScrollPane::OnTouchMove(EventContext& context) {
    if (context.touchId != touchId_) return;
    const Platform::Vec2 p = owner_.GlobalToLocal(context.position);
    // A locked axis counts as no movement, so dragging across the scroll direction can't start a
    // drag.
    float dx = scrollsX() ? p.x - touchStart_.x : 0;
    float dy = scrollsY() ? p.y - touchStart_.y : 0;
    if (!dragging_) {
        const float threshold = UIContext::dragThreshold();
        if (std::fabs(dx) < threshold && std::fabs(dy) < threshold) return;
        dragging_ = true;
        // Once the touch is a drag, its release must not click the item under it.
        if (GRoot* root = GRoot::instance()) root->CancelClick(touchId_);
        // Start from here, so the content does not jump by the threshold.
        touchStart_ = p;
        posAtStart_ = pos_;
        dx = dy = 0;
    }
    // The samples form a ring: sampleNext_ is the slot to write next, and the count stops at the
    // array's size once old entries are overwritten.
    samples_[static_cast<size_t>(sampleNext_)] = {clock_, p};
    sampleNext_ = (sampleNext_ + 1) % static_cast<int>(samples_.size());
    sampleCount_ = std::min(sampleCount_ + 1, static_cast<int>(samples_.size()));
    Platform::Vec2 target{posAtStart_.x - dx, posAtStart_.y - dy};
    const Platform::Vec2 clamped = Clamp(target);
    if (bounce_) {
        // Past an edge the content follows the finger at half speed.
        target.x = clamped.x + (target.x - clamped.x) * 0.5f;
        // With a maximum of 200, a target of 240 becomes 220.
        target.y = clamped.y + (target.y - clamped.y) * 0.5f;
    } else {
        target = clamped;
    }
    MoveTo(target);
}

void ScrollPane::OnTouchEnd(EventContext& context) {
    if (context.touchId != touchId_) return;
    touchId_ = -1;
    if (!dragging_) return;
    dragging_ = false;
    velocity_ = {};
    if (sampleCount_ >= 2) {
        const auto size = static_cast<int>(samples_.size());
        // Adding the size keeps the index from going negative when sampleNext_ is 0.
        const Sample& last = samples_[static_cast<size_t>((sampleNext_ - 1 + size) % size)];
        const Sample* first = &last;
        // Walks back from the newest sample to the oldest one still inside the window; the speed
        // is the average between the two.
        for (int i = 2; i <= sampleCount_; ++i) {
            const Sample& s = samples_[static_cast<size_t>((sampleNext_ - i + size) % size)];
            if (clock_ - s.time > kVelocityWindow) break;
            first = &s;
        }
        const float span = last.time - first->time;
        // A finger that rested before lifting leaves an old last sample and so no speed. Samples
        // taken between two Advance calls share one time, hence the check for a zero span.
        if (span > 0 && clock_ - last.time <= kVelocityWindow) {
            // Content moves against the finger.
            velocity_ = {scrollsX() ? -(last.pos.x - first->pos.x) / span : 0,
                         scrollsY() ? -(last.pos.y - first->pos.y) / span : 0};
        }
    }
    // Coming back from an overshoot takes precedence over inertia, whatever the release speed.
    const Platform::Vec2 clamped = Clamp(pos_);
    if (clamped.x != pos_.x || clamped.y != pos_.y) {
        StartTween(clamped, kBounceBackTime);
    } else if (inertia_ && std::hypot(velocity_.x, velocity_.y) > kStopSpeed) {
        mode_ = Mode::Inertia;
    } else {
        Settle();
    }
}

void ScrollPane::OnMouseWheel(EventContext& context) {
    if (!touchEffect_ || direction_ == ScrollDirection::None || dragging_) return;
    Platform::Vec2 notches = context.wheel;
    // A plain wheel turns only vertically; a list that scrolls sideways takes that too.
    if (!scrollsY() && notches.x == 0) notches = {notches.y, 0};
    if (!scrollsX()) notches.x = 0;
    if (!scrollsY()) notches.y = 0;
    if (notches.x == 0 && notches.y == 0) return;
    // A notch is the same distance on the screen however the list is scaled.
    const Platform::Vec2 origin = owner_.GlobalToLocal({0, 0});
    const Platform::Vec2 right = owner_.GlobalToLocal({kWheelStep, 0});
    const Platform::Vec2 down = owner_.GlobalToLocal({0, kWheelStep});
    const float stepX = std::hypot(right.x - origin.x, right.y - origin.y);
    const float stepY = std::hypot(down.x - origin.x, down.y - origin.y);
    // Counting from the tween's goal lets quick notches add up instead of each restarting from a
    // half-finished glide.
    const Platform::Vec2 from = mode_ == Mode::Tween ? tweenTo_ : pos_;
    const Platform::Vec2 target = Clamp({from.x + notches.x * stepX, from.y + notches.y * stepY});
    const Platform::Vec2 now = Clamp(pos_);
    // At its end, and not gliding, the list leaves the wheel to the one around it.
    if (target.x == now.x && target.y == now.y && now.x == pos_.x && now.y == pos_.y) return;
    context.StopPropagation();
    velocity_ = {};
    StartTween(target, kWheelGlideTime);
}

void ScrollPane::StartTween(Platform::Vec2 target, float duration) {
    mode_ = Mode::Tween;
    // A tween that replaces another starts from where the content is now, so nothing jumps.
    tweenFrom_ = pos_;
    tweenTo_ = target;
    tweenTime_ = 0;
    tweenDuration_ = duration;
}

void ScrollPane::Settle() {
    // The state is reset before the event, so a listener may start a new scroll from ScrollEnd.
    mode_ = Mode::Idle;
    velocity_ = {};
    owner_.DispatchEvent(EventType::ScrollEnd);
}

// Drops the touch too, so its later moves and release are ignored. No ScrollEnd is raised.
void ScrollPane::Stop() {
    touchId_ = -1;
    dragging_ = false;
    mode_ = Mode::Idle;
    velocity_ = {};
    MoveTo(Clamp(pos_));
}

void ScrollPane::Advance(float dt) {
    // The clock runs in each mode, since drag samples are timed by it.
    clock_ += dt;
    if (mode_ == Mode::Tween) {
        tweenTime_ += dt;
        const float t = tweenDuration_ > 0 ? std::min(1.0f, tweenTime_ / tweenDuration_) : 1;
        const float e = Ease::Evaluate(Ease::CubicOut, t);
        MoveTo({tweenFrom_.x + (tweenTo_.x - tweenFrom_.x) * e,
                tweenFrom_.y + (tweenTo_.y - tweenFrom_.y) * e});
        if (t >= 1) Settle();
        return;
    }
    if (mode_ != Mode::Inertia) return;
    const Platform::Vec2 clamped = Clamp(pos_);
    const bool outside = clamped.x != pos_.x || clamped.y != pos_.y;
    // Raising to dt * 60 makes the slowdown independent of the frame rate: a 1/30 s step keeps
    // 0.95 squared, about 0.90. At 1000 pixels per second, a 1/60 s step leaves 950.
    const float keep = std::pow(outside ? kOvershootDeceleration : kDeceleration, dt * 60);
    velocity_.x *= keep;
    velocity_.y *= keep;
    Platform::Vec2 next{pos_.x + velocity_.x * dt, pos_.y + velocity_.y * dt};
    if (!bounce_) {
        const Platform::Vec2 c = Clamp(next);
        // Only the axis that hit its edge stops; the other glides on.
        if (c.x != next.x) velocity_.x = 0;
        if (c.y != next.y) velocity_.y = 0;
        next = c;
    }
    MoveTo(next);
    // Inertia may run out past an edge, and then a tween brings the content back and raises
    // ScrollEnd itself.
    if (std::hypot(velocity_.x, velocity_.y) <= kStopSpeed) {
        const Platform::Vec2 end = Clamp(pos_);
        if (end.x != pos_.x || end.y != pos_.y) {
            StartTween(end, kBounceBackTime);
        } else {
            Settle();
        }
    }
}

}  // namespace Toolkit
