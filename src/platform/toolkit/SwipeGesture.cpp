/*
 * Turns one finger's touches on a host object into a distance and a release velocity. The begin
 * event claims a finger by its touch id, moves update the distance and fill a ring of timed
 * positions, and the end event reads that ring back before it runs the handlers. Events with
 * another touch id are ignored, so two fingers never mix in the shared state.
 */
#include "platform/toolkit/SwipeGesture.h"

#include <cmath>

#include "platform/toolkit/EventContext.h"
#include "platform/toolkit/GObject.h"
#include "platform/toolkit/GRoot.h"

namespace Toolkit {

SwipeGesture::SwipeGesture(GObject& host) : host_(host.weak_from_this()) {
    host.On(
        EventType::TouchBegin, [this](EventContext& c) { OnTouchBegin(c); }, this);
    host.On(
        EventType::TouchMove, [this](EventContext& c) { OnTouchMove(c); }, this);
    host.On(
        EventType::TouchEnd, [this](EventContext& c) { OnTouchEnd(c); }, this);
}

SwipeGesture::~SwipeGesture() {
    Dispose();
}

// The handlers capture `this`, so they are taken off the host, by the owner tag they were added
// with, before the object goes. A repeated call finds host_ empty and changes nothing.
void SwipeGesture::Dispose() {
    if (auto host = host_.lock()) host->OffOwner(this);
    host_.reset();
    touchId_ = -1;
}

float SwipeGesture::Now() {
    GRoot* root = GRoot::instance();
    return root ? root->time() : 0.0f;
}

void SwipeGesture::AddSample(Platform::Vec2 position) {
    samples_[static_cast<size_t>(sampleNext_)] = {Now(), position};
    sampleNext_ = (sampleNext_ + 1) % static_cast<int>(samples_.size());
    sampleCount_ = std::min(sampleCount_ + 1, static_cast<int>(samples_.size()));
}

void SwipeGesture::OnTouchBegin(EventContext& context) {
    // One finger at a time: a second one does not restart the swipe.
    if (touchId_ >= 0) return;
    touchId_ = context.touchId;
    start_ = context.position;
    delta_ = {};
    velocity_ = {};
    clickCancelled_ = false;
    sampleCount_ = 0;
    sampleNext_ = 0;
    AddSample(context.position);
}

void SwipeGesture::OnTouchMove(EventContext& context) {
    if (context.touchId != touchId_) return;
    delta_ = {context.position.x - start_.x, context.position.y - start_.y};
    AddSample(context.position);
    if (!clickCancelled_ && actionLength_ > 0 && std::hypot(delta_.x, delta_.y) >= actionLength_) {
        // A swipe over a button does not press it as well.
        clickCancelled_ = true;
        if (GRoot* root = GRoot::instance()) root->CancelClick(touchId_);
    }
}

void SwipeGesture::OnTouchEnd(EventContext& context) {
    if (context.touchId != touchId_) return;
    touchId_ = -1;
    delta_ = {context.position.x - start_.x, context.position.y - start_.y};
    AddSample(context.position);
    velocity_ = {};
    const float now = Now();
    const auto size = static_cast<int>(samples_.size());
    const Sample& last = samples_[static_cast<size_t>((sampleNext_ - 1 + size) % size)];
    // The earliest sample inside the window, so a slow start does not dilute a fast finish.
    const Sample* first = &last;
    // For samples at 1.85, 1.92, 1.97 and a release at 2.00, the walk stops at 1.85 and measures
    // from 1.92, over 0.08 s. After a rest longer than the window, first stays the release sample,
    // the span is 0 and so is the velocity.
    for (int i = 2; i <= sampleCount_; ++i) {
        const Sample& s = samples_[static_cast<size_t>((sampleNext_ - i + size) % size)];
        if (now - s.time > kVelocityWindow) break;
        first = &s;
    }
    const float span = last.time - first->time;
    if (span > 0)
        velocity_ = {(last.pos.x - first->pos.x) / span, (last.pos.y - first->pos.y) / span};
    // A handler may replace the handlers: run the ones of this release.
    Handler onEnd = onEnd_;
    // Picked before onEnd runs, so what onEnd changes counts from the next release. With an
    // actionLength_ of 0 every release is an action.
    Handler onAction = std::hypot(delta_.x, delta_.y) >= actionLength_ ? onAction_ : nullptr;
    if (onEnd) onEnd(*this);
    if (onAction) onAction(*this);
}

}  // namespace Toolkit
