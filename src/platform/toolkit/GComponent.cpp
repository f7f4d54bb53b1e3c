/*
 * Keeps an ordered list of shared child objects and hands stage changes, resizes, controller
 * pages, hit tests, frame updates and drawing down to them. Insertions and moves take their place
 * from InsertIndexFor, and edits of the list mark the cached walk list as stale. Advance rebuilds
 * that list when no other walk of the component is running, so a frame can pass over hidden and
 * idle children. Measuring the scroll content is put off until EnsureBoundsCorrect runs, which
 * Advance and DrawChildren both call first.
 */
#include "platform/toolkit/GComponent.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/DrawContext.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/Gear.h"
#include "platform/toolkit/Relations.h"
#include "platform/toolkit/ScrollPane.h"
#include "platform/toolkit/Transition.h"

namespace Toolkit {

GComponent::GComponent() = default;

// Children are shared, so one may outlive this component. Clearing its back pointers keeps them
// from dangling.
GComponent::~GComponent() {
    for (auto& child : children_) {
        child->parent_ = nullptr;
        child->displayParent_ = nullptr;
    }
}

// With sorting orders 0, 0, 5, 9, an ordinary child wanted at 4 is clamped to 2. A child of order
// 5 goes to 3, after its equal, whatever index was wanted.
int GComponent::InsertIndexFor(const GObject& child, int wanted) const {
    const int count = numChildren();
    if (child.sortingOrder() == 0) {
        // Ordinary children stay before the sorted ones.
        int firstSorted = count;
        for (int i = 0; i < count; ++i) {
            if (children_[i]->sortingOrder() > 0) {
                firstSorted = i;
                break;
            }
        }
        return std::clamp(wanted, 0, firstSorted);
    }
    for (int i = 0; i < count; ++i) {
        if (children_[i]->sortingOrder() > child.sortingOrder()) return i;
    }
    return count;
}

GObject& GComponent::AddChild(GObjectPtr child) {
    return AddChildAt(std::move(child), numChildren());
}

// The child must not be null. One that is already here is only moved, without leaving the stage or
// losing its gears and group.
GObject& GComponent::AddChildAt(GObjectPtr child, int index) {
    GObject& object = *child;
    if (object.parent_ == this) {
        SetChildIndex(&object, index);
        return object;
    }
    // The pointer held by this call keeps the object alive while the old parent lets go of it.
    // That removal also clears its gears and group.
    if (object.parent_ != nullptr) object.parent_->RemoveChild(&object);
    const int at = InsertIndexFor(object, index);
    children_.insert(children_.begin() + at, std::move(child));
    MarkWalkStale();
    object.parent_ = this;
    object.displayParent_ = this;
    SetBoundsChangedFlag();
    HandleChildrenChanged();
    // Done last, so the child's stage handling finds its parent set and the list complete.
    if (onStage()) object.SetOnStage(true);
    return object;
}

GObjectPtr GComponent::RemoveChild(GObject* child, bool dispose) {
    const int index = GetChildIndex(child);
    if (index < 0) return nullptr;
    return RemoveChildAt(index, dispose);
}

GObjectPtr GComponent::RemoveChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // A copy, not a reference: the erase below destroys the slot, and the child must live on to be
    // detached and returned.
    GObjectPtr child = children_[index];
    children_.erase(children_.begin() + index);
    MarkWalkStale();
    // A running walk holds raw pointers, so a child dropped now could be destroyed while its own
    // Advance is still on the stack.
    if (advancing_ > 0) removedWhileAdvancing_.push_back(child);
    child->parent_ = nullptr;
    child->displayParent_ = nullptr;
    // Gears belong to this component's controllers.
    for (auto& gear : child->gears_)
        gear.reset();
    child->group_ = nullptr;
    child->SetOnStage(false);
    SetBoundsChangedFlag();
    HandleChildrenChanged();
    if (dispose) child->Dispose();
    return child;
}

void GComponent::RemoveChildren(bool dispose) {
    // Taking from the back avoids shifting the remaining children at each step.
    while (!children_.empty())
        RemoveChildAt(numChildren() - 1, dispose);
}

GObject* GComponent::GetChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index].get();
}

GObject* GComponent::GetChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child.get();
    }
    return nullptr;
}

// For "mergeLayer.item0" the dot is at 10: "mergeLayer" is looked up here, 11 characters are
// dropped, and "item0" is looked up inside the result. A part that is not found, or one before a
// dot that holds no component, gives null.
GObject* GComponent::GetChildByPath(std::string_view path) const {
    const GComponent* current = this;
    GObject* found = nullptr;
    while (true) {
        const size_t dot = path.find('.');
        const std::string_view part = path.substr(0, dot);
        found = current->GetChild(part);
        if (found == nullptr || dot == std::string_view::npos) return found;
        path.remove_prefix(dot + 1);
        current = found->asCom();
        if (current == nullptr) {
            GLoader* loader = found->asLoader();
            current = loader != nullptr ? loader->component() : nullptr;
        }
        if (current == nullptr) return nullptr;
    }
}

int GComponent::GetChildIndex(const GObject* child) const {
    for (int i = 0; i < numChildren(); ++i) {
        if (children_[i].get() == child) return i;
    }
    return -1;
}

// The index counts in the list without the child. In a, b, c, moving a to 2 first leaves b, c and
// then gives b, c, a.
void GComponent::SetChildIndex(GObject* child, int index) {
    const int old = GetChildIndex(child);
    if (old < 0) return;
    GObjectPtr keep = children_[old];
    children_.erase(children_.begin() + old);
    const int at = InsertIndexFor(*keep, index);
    children_.insert(children_.begin() + at, std::move(keep));
    MarkWalkStale();
    if (at != old) {
        SetBoundsChangedFlag();
        HandleChildrenChanged();
    }
}

void GComponent::ChildSortingOrderChanged(GObject& child) {
    const int old = GetChildIndex(&child);
    if (old < 0) return;
    // For a sorted child the wanted index is ignored, so numChildren() is a mere filler. A child
    // going back to 0 stays as near its old place as the sorted ones allow: with orders 0, 5, 9,
    // the last one reset to 0 moves from 2 to 1.
    SetChildIndex(&child, child.sortingOrder() == 0 ? old : numChildren());
}

GObjectPtr GComponent::ChildPtr(const GObject* child) const {
    const int index = GetChildIndex(child);
    return index < 0 ? nullptr : children_[index];
}

Controller* GComponent::GetController(std::string_view name) const {
    for (const auto& controller : controllers_) {
        if (controller->name() == name) return controller.get();
    }
    return nullptr;
}

Controller* GComponent::GetControllerAt(int index) const {
    if (index < 0 || index >= numControllers()) return nullptr;
    return controllers_[index].get();
}

Controller& GComponent::AddController(std::string name, std::vector<std::string> pages,
                                      int selected) {
    // Controllers are held by pointer, so the returned reference stays valid when later additions
    // make the vector grow.
    controllers_.push_back(
        std::make_unique<Controller>(this, std::move(name), std::move(pages), selected));
    return *controllers_.back();
}

void GComponent::ApplyController(const Controller& controller) {
    for (const auto& child : children_)
        child->HandleControllerChanged(controller);
}

Transition* GComponent::GetTransition(std::string_view name) const {
    for (const auto& transition : transitions_) {
        if (transition->name() == name) return transition.get();
    }
    return nullptr;
}

Transition* GComponent::GetTransitionAt(int index) const {
    if (index < 0 || index >= numTransitions()) return nullptr;
    return transitions_[index].get();
}

Transition& GComponent::AddTransition(const TransitionData& data) {
    // The flag is added first, so the slot already exists when the transition is constructed. That
    // slot is the transition's index in both vectors.
    transitionPlaying_.push_back(0);
    transitions_.push_back(std::make_unique<Transition>(*this, transitions_.size(), data));
    return *transitions_.back();
}

void GComponent::TransitionPlayingChanged(size_t slot, bool playing) {
    // Repeated reports of the same state must not count twice: playingTransitions_ has to equal
    // the number of set flags, since Advance skips the transitions when it is 0.
    if (transitionPlaying_[slot] == static_cast<uint8_t>(playing)) return;
    transitionPlaying_[slot] = playing ? 1 : 0;
    playingTransitions_ += playing ? 1 : -1;
}

void GComponent::SetupScroll(const ScrollData& data) {
    scrollPane_ = std::make_unique<ScrollPane>(*this, data);
    clip_ = true;
    // UpdateBounds does nothing without a pane, so the content has to be measured now that there
    // is one.
    SetBoundsChangedFlag();
}

Platform::Vec2 GComponent::childrenOffset() const {
    if (scrollPane_ == nullptr) return {};
    // Scrolling down by 30 shifts the children up by 30, hence the negative sign.
    return {-scrollPane_->posX(), -scrollPane_->posY()};
}

void GComponent::SetBoundsChangedFlag() {
    boundsChanged_ = true;
}

void GComponent::EnsureBoundsCorrect() {
    if (!boundsChanged_) return;
    // Cleared before the update, so a change flagged while it runs is kept for the next call
    // instead of being lost.
    boundsChanged_ = false;
    UpdateBounds();
}

void GComponent::UpdateBounds() {
    if (scrollPane_ == nullptr) return;
    // Both extents start at 0, so the content is never smaller than that. A child at x 10 with
    // width 50 and scale 2 reaches 110. Groups are skipped because their members are measured
    // themselves.
    float right = 0;
    float bottom = 0;
    for (const auto& child : children_) {
        if (!child->internalVisible() || child->objectType() == ObjectType::Group) continue;
        right = std::max(right, child->x() + child->width() * child->scaleX());
        bottom = std::max(bottom, child->y() + child->height() * child->scaleY());
    }
    scrollPane_->SetContentSize(right, bottom);
}

GObject* GComponent::HitTest(Platform::Vec2 parentPoint) {
    if (!HitAllowed()) return nullptr;
    const Matrix2D m = localTransform();
    // A transform without an inverse, such as a scale of 0, cannot map the point back, so nothing
    // is hit.
    if (!m.Invertible()) return nullptr;
    const Platform::Vec2 local = m.Inverted().Apply(parentPoint);
    const bool inside = ContainsLocal(local);
    if (clip_ && !inside) return nullptr;
    const Platform::Vec2 offset = childrenOffset();
    // Undoes the scroll shift used for drawing: with an offset of -30, a local y of 10 is 40 for
    // the children.
    const Platform::Vec2 childPoint{local.x - offset.x, local.y - offset.y};
    // Runs backwards because later children are drawn on top and must get the touch first.
    for (int i = numChildren() - 1; i >= 0; --i) {
        // A child may be removed by a listener later; hit testing itself changes nothing.
        if (GObject* hit = children_[i]->HitTest(childPoint)) return hit;
    }
    return opaque_ && inside ? this : nullptr;
}

void GComponent::Advance(float dt) {
    GObject::Advance(dt);
    EnsureBoundsCorrect();
    if (playingTransitions_ > 0) {
        for (size_t i = 0; i < transitions_.size(); ++i) {
            // The flag is read at each turn, so a transition stopped by an earlier one in this
            // loop is not advanced.
            if (transitionPlaying_[i] != 0) transitions_[i]->Advance(dt);
        }
    }
    if (scrollPane_ != nullptr) scrollPane_->Advance(dt);
    // Children may remove themselves or siblings while advancing: index a list that can
    // change under the loop; what leaves it is held until the loop is done.
    struct Walk {
        // Counts the depth in its constructor and destructor, so the count is restored on any way
        // out. A nested Advance of the same component leaves the held children alone; the
        // outermost one releases them.
        GComponent& owner;
        explicit Walk(GComponent& o) : owner(o) { ++owner.advancing_; }
        ~Walk() {
            if (--owner.advancing_ == 0 && !owner.removedWhileAdvancing_.empty()) {
                std::vector<GObjectPtr> removed;
                // Swapped out first, so the member is already empty while the children are being
                // released.
                removed.swap(owner.removedWhileAdvancing_);
            }
        }
    } walk(*this);
    // The list is made again only outside a walk of this component: a walk running over it
    // keeps its entries valid.
    if (walkStale_ && advancing_ == 1) RebuildWalk();
    size_t from = 0;
    if (!walkStale_) {
        // Makes the plain loop below do nothing if the cached walk reaches its end.
        from = children_.size();
        for (size_t k = 0; k < walk_.size(); ++k) {
            GObject* child = walk_[k].child;
            // Asked again here because RebuildWalk filters by visible_ alone, and visibility can
            // change between rebuilds.
            if (child->internalVisible()) child->Advance(dt);
            // The remaining entries may point to children that have left or moved. If the entry
            // with index 4 caused the change, the plain loop goes on from 5 in the current list.
            if (walkStale_) {
                // The children changed under the walk: the rest goes as the plain walk.
                from = walk_[k].index + 1;
                break;
            }
        }
    }
    for (size_t i = from; i < children_.size(); ++i) {
        GObject* child = children_[i].get();
        // The same test as in RebuildWalk, so both ways pass over the same idle leaves.
        if (child->leafAdvance_ && child->tweeningGears_ == 0) continue;
        if (child->internalVisible()) child->Advance(dt);
    }
}

void GComponent::RebuildWalk() {
    walk_.clear();
    for (size_t i = 0; i < children_.size(); ++i) {
        GObject* child = children_[i].get();
        if (!child->visible_ || (child->leafAdvance_ && child->tweeningGears_ == 0)) continue;
        walk_.push_back({child, i});
    }
    walkStale_ = false;
}

void GComponent::Dispose() {
    if (disposed()) return;
    // Holds the component, if it is shared, until the end of the call, even if the steps below
    // drop the last outside reference.
    auto self = weak_from_this().lock();
    // Transitions, controller listeners and scrolling are shut down before the children go, so
    // they do not act on a half-emptied component.
    for (const auto& transition : transitions_)
        transition->Stop(false, false);
    for (const auto& controller : controllers_)
        controller->ClearListeners();
    if (scrollPane_ != nullptr) scrollPane_->Stop();
    GObject::Dispose();
    while (!children_.empty()) {
        GObjectPtr child = RemoveChildAt(numChildren() - 1);
        child->Dispose();
    }
}

void GComponent::DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha,
                          bool grayed) {
    DrawChildren(context, transform, alpha, grayed);
}

void GComponent::DrawChildren(DrawContext& context, const Matrix2D& transform, float alpha,
                              bool grayed) {
    EnsureBoundsCorrect();
    // The clip uses the component's own transform, without the scroll offset: the window stays in
    // place while the content moves under it.
    if (clip_) context.PushClip(transform, {0, 0, width_, height_});
    const Platform::Vec2 offset = childrenOffset();
    const Matrix2D childTransform = transform * Matrix2D::Translation(offset.x, offset.y);
    for (const auto& child : children_)
        child->Draw(context, childTransform, alpha, grayed);
    if (clip_) context.PopClip();
}

void GComponent::HandleSizeChanged(float oldWidth, float oldHeight) {
    // Goes by index, so the loop stays valid if applying a relation changes the list.
    for (size_t i = 0; i < children_.size(); ++i) {
        GObject* child = children_[i].get();
        if (child->hasRelations()) {
            child->relations().ApplyParentResize(oldWidth, oldHeight, width_, height_);
        }
    }
    if (scrollPane_ != nullptr) scrollPane_->SetViewSize(width_, height_);
    SetBoundsChangedFlag();
    GObject::HandleSizeChanged(oldWidth, oldHeight);
}

void GComponent::HandleAddedToStage() {
    GObject::HandleAddedToStage();
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->SetOnStage(true);
    // Transitions are told after the children, which are on stage by then.
    for (const auto& transition : transitions_)
        transition->HandleOwnerAddedToStage();
}

// The reverse of being added: the base class comes last here and first there.
void GComponent::HandleRemovedFromStage() {
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->SetOnStage(false);
    for (const auto& transition : transitions_)
        transition->HandleOwnerRemovedFromStage();
    if (scrollPane_ != nullptr) scrollPane_->Stop();
    GObject::HandleRemovedFromStage();
}

}  // namespace Toolkit
