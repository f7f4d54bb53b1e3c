/*
 * Applies the value of a controller's selected page to one aspect of an object, at once or as a
 * tween. Setup turns page data into full values and Apply picks the one for the selected page.
 * Then either ApplyValue writes it straight away, or Advance moves the object from from_ to to_
 * over later frames. UpdateState works the other way and stores the object's present state under
 * the page. SetTweening changes tweening_ and the owner's tweeningGears_ bit together.
 */
#include "platform/toolkit/Gear.h"

#include <algorithm>

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/PackageItem.h"

namespace Toolkit {
namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// default_ copies the owner's state at this moment and serves pages that give no value. Capture
// reads owner_ and slot_, which the class declares, and so initialises, before default_.
Gear::Gear(GObject& owner, GObject::GearSlot slot, Controller& controller)
    : owner_(owner), slot_(slot), controller_(&controller), default_(Capture()) {}

Gear::~Gear() {
    SetTweening(false);
}

void Gear::SetTweening(bool tweening) {
    tweening_ = tweening;
    // Each slot has its own bit in a uint8_t, so slot numbers must stay below 8. With two gears
    // tweening, the first to finish leaves the mask non-zero, and the early return below skips the
    // notices.
    const auto bit = static_cast<uint8_t>(1u << slot_);
    const bool was = owner_.tweeningGears_ != 0;
    if (tweening) {
        owner_.tweeningGears_ |= bit;
    } else {
        owner_.tweeningGears_ &= static_cast<uint8_t>(~bit);
    }
    if (was == (owner_.tweeningGears_ != 0)) return;
    // A leaf is walked only while it tweens; a loader showing it, too.
    if (owner_.leafAdvance_ && owner_.parent_ != nullptr) owner_.parent_->MarkWalkStale();
    if (owner_.parent_ == nullptr && owner_.displayParent_ != nullptr) {
        if (GLoader* loader = owner_.displayParent_->asLoader()) loader->RefreshLeaf();
    }
}

Gear::Value Gear::Capture() const {
    Value v;
    v.x = owner_.x();
    v.y = owner_.y();
    v.width = owner_.width();
    v.height = owner_.height();
    v.scaleX = owner_.scaleX();
    v.scaleY = owner_.scaleY();
    v.alpha = owner_.alpha();
    v.rotation = owner_.rotation();
    v.grayed = owner_.grayed();
    v.touchable = owner_.touchable();
    if (slot_ == GObject::GearText) v.text = owner_.text();
    if (slot_ == GObject::GearIcon) v.icon = owner_.icon();
    v.color = owner_.color();
    return v;
}

void Gear::Setup(const GearData& data) {
    pages_ = data.pages;
    shownFor_ = kUnknown;
    tween_ = data.tween;
    duration_ = data.duration;
    ease_ = data.ease;
    for (const auto& page : data.values) {
        // A page need give only what differs: with default_ at (10, 20) and a page giving just x =
        // 50, the value is (50, 20).
        Value v = default_;
        if (page.x) v.x = *page.x;
        if (page.y) v.y = *page.y;
        if (page.width) v.width = *page.width;
        if (page.height) v.height = *page.height;
        if (page.scaleX) v.scaleX = *page.scaleX;
        if (page.scaleY) v.scaleY = *page.scaleY;
        if (page.alpha) v.alpha = *page.alpha;
        if (page.rotation) v.rotation = *page.rotation;
        if (page.grayed) v.grayed = *page.grayed;
        if (page.touchable) v.touchable = *page.touchable;
        if (page.text) v.text = *page.text;
        if (page.icon) v.icon = *page.icon;
        if (page.color) v.color = *page.color;
        values_.emplace_back(page.page, std::move(v));
    }
}

bool Gear::FindShown() const {
    // A controller's pages never change, so its selected index stands for the page.
    const int index = controller_->selectedIndex();
    const std::string_view page = controller_->selectedPage();
    // The answer is kept with its index, and IsShown asks again once the index moves or new pages
    // reset shownFor_ to kUnknown.
    shown_ = std::find(pages_.begin(), pages_.end(), page) != pages_.end();
    shownFor_ = index;
    return shown_;
}

const Gear::Value& Gear::ValueFor(std::string_view page) const {
    for (const auto& [name, value] : values_) {
        if (name == page) return value;
    }
    return default_;
}

void Gear::Apply() {
    if (slot_ == GObject::GearDisplay) return;
    const Value& target = ValueFor(controller_->selectedPage());
    const bool animates =
        slot_ == GObject::GearXY || slot_ == GObject::GearSize || slot_ == GObject::GearLook;
    // Advance divides by the duration, so a tween needs one above 0. from_ is the state the object
    // has now, so a page change in mid-tween carries on from there without a jump.
    if (tween_ && animates && owner_.onStage() && duration_ > 0) {
        from_ = Capture();
        to_ = target;
        elapsed_ = 0;
        SetTweening(true);
        // Discrete parts of the look change at once.
        if (slot_ == GObject::GearLook) {
            owner_.SetGrayed(target.grayed);
            owner_.SetTouchable(target.touchable);
        }
        return;
    }
    // Ends a tween still running towards an earlier page; its next Advance would otherwise
    // overwrite the value set here.
    SetTweening(false);
    ApplyValue(target, 1);
}

void Gear::ApplyValue(const Value& v, float t) {
    // At t = 1 the target is used as it is, because from_ is filled only for tweens. Below that, x
    // from 100 to 200 at t = 0.25 gives 125.
    const bool partial = t < 1;
    switch (slot_) {
        case GObject::GearXY:
            owner_.SetXY(partial ? Lerp(from_.x, v.x, t) : v.x,
                         partial ? Lerp(from_.y, v.y, t) : v.y);
            break;
        case GObject::GearSize:
            owner_.SetSize(partial ? Lerp(from_.width, v.width, t) : v.width,
                           partial ? Lerp(from_.height, v.height, t) : v.height);
            owner_.SetScale(partial ? Lerp(from_.scaleX, v.scaleX, t) : v.scaleX,
                            partial ? Lerp(from_.scaleY, v.scaleY, t) : v.scaleY);
            break;
        case GObject::GearLook:
            owner_.SetAlpha(partial ? Lerp(from_.alpha, v.alpha, t) : v.alpha);
            owner_.SetRotation(partial ? Lerp(from_.rotation, v.rotation, t) : v.rotation);
            owner_.SetGrayed(v.grayed);
            owner_.SetTouchable(v.touchable);
            break;
        case GObject::GearText:
            owner_.SetText(v.text);
            break;
        case GObject::GearIcon:
            owner_.SetIcon(v.icon);
            break;
        case GObject::GearColor:
            owner_.SetColor(v.color);
            break;
        default:
            break;
    }
}

void Gear::Advance(float dt) {
    if (!tweening_) return;
    elapsed_ += dt;
    const float t = std::min(1.0f, elapsed_ / duration_);
    owner_.applyingGear_ = true;
    // The last step skips the easing curve and lands exactly on to_. tweening_ is still set during
    // these writes, so UpdateState ignores them for this gear.
    ApplyValue(to_, t >= 1 ? 1 : Ease::Evaluate(ease_, t));
    owner_.applyingGear_ = false;
    if (t >= 1) SetTweening(false);
}

void Gear::UpdateState() {
    // In mid-tween the object is between two pages, and that state must not become a page's value.
    if (slot_ == GObject::GearDisplay || tweening_) return;
    const std::string page(controller_->selectedPage());
    Value current = Capture();
    for (auto& [name, value] : values_) {
        if (name == page) {
            value = std::move(current);
            return;
        }
    }
    // A page that fell back to default_ until now gets its own entry, so later visits return to
    // this state.
    values_.emplace_back(page, std::move(current));
}

}  // namespace Toolkit
