/*
 * Implements what UI objects share: setters that store a value and pass the change on, event
 * dispatch, coordinate transforms, hit testing, drawing and typed casts. The setters store first
 * and notify afterwards, so gears, groups and listeners already read the new state. Geometry rests
 * on localTransform, which globalTransform chains up the display parents and which HitTest and
 * Draw apply one level at a time. Gears work in two directions: setters report to them through
 * UpdateGear, and HandleControllerChanged applies them with that reporting switched off.
 */
#include "platform/toolkit/GObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GGroup.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GMovieClip.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/GRichTextField.h"
#include "platform/toolkit/GSlider.h"
#include "platform/toolkit/GTextInput.h"
#include "platform/toolkit/Gear.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/Relations.h"

namespace Toolkit {

// Constructor and destructor are defined here because the header only forward-declares Gear and
// Relations, and unique_ptr needs the complete types to destroy them.
GObject::GObject() = default;
GObject::~GObject() = default;

const std::string& GObject::resourceURL() const {
    // The result is a reference, so the fallback string must outlive the call.
    static const std::string empty;
    return packageItem_ != nullptr ? packageItem_->url : empty;
}

void GObject::SetXY(float x, float y) {
    if (x == x_ && y == y_) return;
    x_ = x;
    y_ = y;
    HandlePositionChanged();
    UpdateGear(GearXY);
    if (group_ != nullptr) group_->SetBoundsChangedFlag();
    // Asking for a listener first saves building an EventContext on each move that nobody watches.
    if (listeners_.Has(EventType::PositionChanged)) DispatchEvent(EventType::PositionChanged);
}

void GObject::SetSize(float width, float height) {
    // Negative sizes become 0 before the comparison, so SetSize(-5, 10) on a 0 by 10 object counts
    // as no change.
    width = std::max(width, 0.0f);
    height = std::max(height, 0.0f);
    if (width == width_ && height == height_) return;
    const float oldWidth = width_;
    const float oldHeight = height_;
    width_ = width;
    height_ = height;
    // The fields already hold the new size here; the old one is passed along for overrides that
    // need the difference.
    HandleSizeChanged(oldWidth, oldHeight);
    UpdateGear(GearSize);
}

void GObject::HandleSizeChanged(float, float) {
    if (parent_ != nullptr) parent_->SetBoundsChangedFlag();
    if (group_ != nullptr) group_->SetBoundsChangedFlag();
    if (listeners_.Has(EventType::SizeChanged)) DispatchEvent(EventType::SizeChanged);
}

void GObject::Center(const GObject* within) {
    const GObject* area = within != nullptr ? within : parent_;
    if (area == nullptr) return;
    float x = (area->width() - width_) / 2;
    float y = (area->height() - height_) / 2;
    // An anchored position names the pivot, not the corner. A 100 wide object in a 300 wide area
    // starts at x = 100; with pivotX 0.5 it gets 100 + 50 = 150.
    if (pivotAsAnchor_) {
        x += pivotX_ * width_;
        y += pivotY_ * height_;
    }
    SetXY(std::round(x), std::round(y));
}

void GObject::SetPivot(float px, float py, bool asAnchor) {
    pivotX_ = px;
    pivotY_ = py;
    pivotAsAnchor_ = asAnchor;
    // x_ and y_ stay the same, but the box they place can move, so this counts as a position
    // change.
    HandlePositionChanged();
}

void GObject::SetScale(float sx, float sy) {
    if (sx == scaleX_ && sy == scaleY_) return;
    scaleX_ = sx;
    scaleY_ = sy;
    // Scale has no gear slot of its own and shares the size gear.
    UpdateGear(GearSize);
}

void GObject::SetRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    UpdateGear(GearLook);
}

void GObject::SetAlpha(float alpha) {
    // Clamped before the comparison, so 1.5 on an opaque object changes nothing and leaves the
    // gear alone.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    UpdateGear(GearLook);
}

void GObject::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // The parent's walk passes hidden children by.
    if (parent_ != nullptr) parent_->MarkWalkStale();
    HandleVisibleChanged();
}

void GObject::HandleVisibleChanged() {
    if (parent_ != nullptr) parent_->SetBoundsChangedFlag();
    if (group_ != nullptr) group_->SetBoundsChangedFlag();
}

bool GObject::internalVisible() const {
    if (!visible_) return false;
    // A display gear can hide the object while visible_ stays true. The group is asked the same
    // question, so nested groups are followed upwards.
    if (gears_[GearDisplay] != nullptr && !gears_[GearDisplay]->IsShown()) return false;
    return group_ == nullptr || group_->internalVisible();
}

void GObject::SetTouchable(bool touchable) {
    if (touchable == touchable_) return;
    touchable_ = touchable;
    UpdateGear(GearLook);
}

void GObject::SetGrayed(bool grayed) {
    if (grayed == grayed_) return;
    grayed_ = grayed;
    HandleGrayedChanged();
    UpdateGear(GearLook);
}

void GObject::SetEnabled(bool enabled) {
    SetGrayed(!enabled);
    SetTouchable(enabled);
}

void GObject::SetSortingOrder(int order) {
    // Negative orders are stored as 0.
    if (order < 0) order = 0;
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (parent_ != nullptr) parent_->ChildSortingOrderChanged(*this);
}

void GObject::SetGroup(GGroup* group) {
    if (group == group_) return;
    // Both the group being left and the one being joined have to work out their bounds again.
    if (group_ != nullptr) group_->SetBoundsChangedFlag();
    group_ = group;
    if (group_ != nullptr) group_->SetBoundsChangedFlag();
}

void GObject::RemoveFromParent() {
    if (parent_ != nullptr) parent_->RemoveChild(this);
}

void GObject::Dispose() {
    if (disposed_) return;
    // Keeps the object alive while it leaves its parent.
    auto self = weak_from_this().lock();
    // Set before the removal, so a second Dispose call made during it returns at once. Listeners
    // are cleared only after the removal, so events it sends can still reach them.
    disposed_ = true;
    RemoveFromParent();
    listeners_.Clear();
    for (auto& gear : gears_)
        gear.reset();
    relations_.reset();
    group_ = nullptr;
    data_.reset();
}

ListenerId GObject::On(EventType type, EventCallback callback, const void* owner) {
    // Dispose has already cleared the listeners and won't run again, so a disposed object takes no
    // new ones and returns 0 as the id.
    if (disposed_) return 0;
    return listeners_.Add(type, std::move(callback), owner);
}

void GObject::DispatchEvent(EventContext& context) {
    context.sender = this;
    // An initiator set earlier is kept, so one context can pass through several objects while only
    // the sender changes.
    if (context.initiator == nullptr) context.initiator = this;
    listeners_.Dispatch(context);
}

void GObject::DispatchEvent(EventType type) {
    EventContext context;
    context.type = type;
    DispatchEvent(context);
}

void GObject::BubbleEvent(EventContext& context) {
    if (context.initiator == nullptr) context.initiator = this;
    for (GObject* object = this; object != nullptr && !context.stopped;
         object = object->displayParent_) {
        auto keep = object->weak_from_this().lock();
        context.sender = object;
        object->listeners_.Dispatch(context);
    }
}

// The translation is chosen so that the pivot stays put under scale and rotation. With x = 10,
// width 100, pivotX 0.5 and scaleX 2, px is 50 and tx = 10 + 50 - 100 = -40: the box spans -40 to
// 160 and its middle stays at 60. With the pivot as anchor, px is not added, so the middle lands
// on 10.
Matrix2D GObject::localTransform() const {
    const float px = pivotX_ * width_;
    const float py = pivotY_ * height_;
    Matrix2D m;
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        // (a, b) is where the x axis goes and (c, d) where the y axis goes, with scale applied
        // before rotation. At 90 degrees and scaleX 2, (a, b) is about (0, 2).
        m.a = cs * scaleX_;
        m.b = sn * scaleX_;
        m.c = -sn * scaleY_;
        m.d = cs * scaleY_;
    } else {
        m.a = scaleX_;
        m.d = scaleY_;
    }
    m.tx = x_ + (pivotAsAnchor_ ? 0 : px) - (m.a * px + m.c * py);
    m.ty = y_ + (pivotAsAnchor_ ? 0 : py) - (m.b * px + m.d * py);
    return m;
}

Matrix2D GObject::globalTransform() const {
    Matrix2D m = localTransform();
    for (const GObject* p = displayParent_; p != nullptr; p = p->displayParent_) {
        const Platform::Vec2 offset = p->childrenOffset();
        // Read from right to left: a point leaves the child's space, is shifted by the parent's
        // children offset, then goes through the parent's own transform. Leaving the offset out
        // would misplace the contents of a scrolled component.
        m = p->localTransform() * Matrix2D::Translation(offset.x, offset.y) * m;
    }
    return m;
}

Platform::Vec2 GObject::LocalToGlobal(Platform::Vec2 local) const {
    return globalTransform().Apply(local);
}

Platform::Vec2 GObject::GlobalToLocal(Platform::Vec2 global) const {
    return globalTransform().Inverted().Apply(global);
}

Platform::Vec2 GObject::TransformPoint(Platform::Vec2 local, const GObject* target) const {
    const Platform::Vec2 global = LocalToGlobal(local);
    return target != nullptr ? target->GlobalToLocal(global) : global;
}

Platform::FRect GObject::TransformRect(const Platform::FRect& rect, const GObject* target) const {
    const Platform::Vec2 corners[4] = {{rect.x, rect.y},
                                       {rect.x + rect.w, rect.y},
                                       {rect.x + rect.w, rect.y + rect.h},
                                       {rect.x, rect.y + rect.h}};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // All four corners are needed because rotation can make any of them the extreme one: a 100 by
    // 20 rectangle turned by 90 degrees gives a 20 by 100 box. The first corner seeds the limits,
    // so the initial zeros never count.
    for (int i = 0; i < 4; ++i) {
        const Platform::Vec2 p = TransformPoint(corners[i], target);
        if (i == 0 || p.x < minX) minX = p.x;
        if (i == 0 || p.y < minY) minY = p.y;
        if (i == 0 || p.x > maxX) maxX = p.x;
        if (i == 0 || p.y > maxY) maxY = p.y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool GObject::HitAllowed() const {
    return touchable_ && internalVisible() && (group_ == nullptr || group_->touchable());
}

GObject* GObject::HitTest(Platform::Vec2 parentPoint) {
    if (!HitAllowed()) return nullptr;
    const Matrix2D m = localTransform();
    // An object scaled to 0 on an axis covers no area and has no inverse, so it can't be hit.
    if (!m.Invertible()) return nullptr;
    // The point is brought into local space instead of moving the box out, which keeps the test a
    // plain rectangle check even for rotated objects.
    return ContainsLocal(m.Inverted().Apply(parentPoint)) ? this : nullptr;
}

void GObject::Advance(float dt) {
    // One test of the bit mask spares the loop over all slots when no gear is tweening.
    if (tweeningGears_ == 0) return;
    for (auto& gear : gears_) {
        if (gear != nullptr && gear->tweening()) gear->Advance(dt);
    }
}

void GObject::Draw(DrawContext& context, const Matrix2D& parentTransform, float parentAlpha,
                   bool parentGrayed) {
    if (!internalVisible()) return;
    // A group's look applies to its members.
    const float groupAlpha = group_ != nullptr ? group_->alpha() : 1.0f;
    const bool groupGrayed = group_ != nullptr && group_->grayed();
    // Alphas multiply: parent 0.5, own 0.5 and group 1 give 0.25. At 0 DrawSelf is skipped, along
    // with everything it would draw.
    const float alpha = parentAlpha * alpha_ * groupAlpha;
    if (alpha <= 0.0f) return;
    DrawSelf(context, parentTransform * localTransform(), alpha,
             parentGrayed || drawsGrayed() || groupGrayed);
}

Gear& GObject::EnsureGear(GearSlot slot, Controller& controller) {
    // A slot holds one gear. Asking with the same controller returns the existing gear; another
    // controller replaces it, which ends the life of references to the old one.
    if (gears_[slot] == nullptr || &gears_[slot]->controller() != &controller) {
        gears_[slot] = std::make_unique<Gear>(*this, slot, controller);
    }
    return *gears_[slot];
}

Relations& GObject::relations() {
    // Made on first use, so calling this merely to look makes hasRelations() true from then on.
    if (relations_ == nullptr) relations_ = std::make_unique<Relations>(*this);
    return *relations_;
}

void GObject::HandleControllerChanged(const Controller& controller) {
    // While this is set UpdateGear returns at once, so setters called by a gear's Apply don't
    // write back into the gears.
    applyingGear_ = true;
    bool displayChanged = false;
    for (auto& gear : gears_) {
        if (gear == nullptr || &gear->controller() != &controller) continue;
        if (gear->slot() == GearDisplay) displayChanged = true;
        gear->Apply();
    }
    applyingGear_ = false;
    // The display gear alters internalVisible without going through SetVisible, so the bounds are
    // flagged here, once all matching gears have been applied.
    if (displayChanged) HandleVisibleChanged();
}

void GObject::UpdateGear(GearSlot slot) {
    if (applyingGear_ || gears_[slot] == nullptr) return;
    gears_[slot]->UpdateState();
}

void GObject::HandleAddedToStage() {
    if (listeners_.Has(EventType::AddedToStage)) DispatchEvent(EventType::AddedToStage);
}

void GObject::HandleRemovedFromStage() {
    if (listeners_.Has(EventType::RemovedFromStage)) DispatchEvent(EventType::RemovedFromStage);
}

void GObject::SetOnStage(bool onStage) {
    // Returning on an unchanged state keeps the stage events to one per transition.
    if (onStage == onStage_) return;
    onStage_ = onStage;
    if (onStage) {
        HandleAddedToStage();
    } else {
        HandleRemovedFromStage();
    }
}

GComponent* GObject::asCom() {
    // The cast needs the full class, hence the includes of the kinds above. It also accepts
    // derived classes: a GProgressBar is a GComponent too.
    return dynamic_cast<GComponent*>(this);
}
GButton* GObject::asButton() {
    return dynamic_cast<GButton*>(this);
}
GLabel* GObject::asLabel() {
    return dynamic_cast<GLabel*>(this);
}
GProgressBar* GObject::asProgress() {
    return dynamic_cast<GProgressBar*>(this);
}
GSlider* GObject::asSlider() {
    return dynamic_cast<GSlider*>(this);
}
GList* GObject::asList() {
    return dynamic_cast<GList*>(this);
}
GImage* GObject::asImage() {
    return dynamic_cast<GImage*>(this);
}
GGraph* GObject::asGraph() {
    return dynamic_cast<GGraph*>(this);
}
GLoader* GObject::asLoader() {
    return dynamic_cast<GLoader*>(this);
}
GMovieClip* GObject::asMovieClip() {
    return dynamic_cast<GMovieClip*>(this);
}
GGroup* GObject::asGroup() {
    return dynamic_cast<GGroup*>(this);
}
GTextField* GObject::asTextField() {
    // Rich text fields match here as well, since GRichTextField derives from GTextField.
    return dynamic_cast<GTextField*>(this);
}
GRichTextField* GObject::asRichTextField() {
    return dynamic_cast<GRichTextField*>(this);
}
GTextInput* GObject::asTextInput() {
    return dynamic_cast<GTextInput*>(this);
}

}  // namespace Toolkit
