#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/GObject.h"

namespace Toolkit {

class Controller;
class ScrollPane;
class Transition;
struct ComponentData;
struct ScrollData;
struct TransitionData;

// An object with children, controllers and transitions. Children are drawn in list order;
// children with a sorting order above 0 stay after the others, ordered by it.
class GComponent : public GObject {
  public:
    GComponent();
    ~GComponent() override;

    ObjectType objectType() const override { return ObjectType::Component; }

    GObject& AddChild(GObjectPtr child);
    GObject& AddChildAt(GObjectPtr child, int index);
    // Returns the child (null when it is not a child here); with dispose it is disposed too.
    GObjectPtr RemoveChild(GObject* child, bool dispose = false);
    GObjectPtr RemoveChildAt(int index, bool dispose = false);
    void RemoveChildren(bool dispose = false);
    int numChildren() const { return static_cast<int>(children_.size()); }
    GObject* GetChildAt(int index) const;
    // The first child of that name.
    GObject* GetChild(std::string_view name) const;
    // A dotted path of child names through nested components ("mergeLayer.item0"); also
    // looks into a loader's component.
    GObject* GetChildByPath(std::string_view path) const;
    int GetChildIndex(const GObject* child) const;
    void SetChildIndex(GObject* child, int index);
    GObjectPtr ChildPtr(const GObject* child) const;
    const std::vector<GObjectPtr>& children() const { return children_; }

    Controller* GetController(std::string_view name) const;
    Controller* GetControllerAt(int index) const;
    int numControllers() const { return static_cast<int>(controllers_.size()); }
    Controller& AddController(std::string name, std::vector<std::string> pages, int selected = 0);
    // Children follow a controller's new page through their gears.
    virtual void ApplyController(const Controller& controller);

    Transition* GetTransition(std::string_view name) const;
    Transition* GetTransitionAt(int index) const;
    int numTransitions() const { return static_cast<int>(transitions_.size()); }
    Transition& AddTransition(const TransitionData& data);

    // An opaque component takes touches on its whole box, not only on its children.
    bool opaque() const { return opaque_; }
    void SetOpaque(bool opaque) { opaque_ = opaque; }
    // Children are clipped to the component's box.
    bool clipChildren() const { return clip_; }
    void SetClipChildren(bool clip) { clip_ = clip; }
    ScrollPane* scrollPane() const { return scrollPane_.get(); }
    void SetupScroll(const ScrollData& data);
    Platform::Vec2 childrenOffset() const override;

    // Layout that depends on the children (lists, groups, scroll content) is redone lazily.
    void SetBoundsChangedFlag();
    void EnsureBoundsCorrect();

    // Runs once after a package built the component and its children; bound classes set
    // themselves up here.
    virtual void OnConstruct() {}

    GObject* HitTest(Platform::Vec2 parentPoint) override;
    void Advance(float dt) override;
    void Dispose() override;

    // A child changed its sorting order.
    void ChildSortingOrderChanged(GObject& child);
    // The scroll position moved (lists refresh their virtual items).
    virtual void HandleScrollChanged() {}

  protected:
    friend class ObjectBuilder;
    // The size of everything the children cover, for scrolling.
    virtual void UpdateBounds();
    virtual void HandleChildrenChanged() {}
    // Button, label, progress bar and slider find their parts here.
    virtual void ConstructExtension(const ComponentData&) {}
    void DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha,
                  bool grayed) override;
    void HandleSizeChanged(float oldWidth, float oldHeight) override;
    void HandleAddedToStage() override;
    void HandleRemovedFromStage() override;
    void DrawChildren(DrawContext& context, const Matrix2D& transform, float alpha, bool grayed);

    // What a frame's walk reads first, together.
    std::vector<std::unique_ptr<Transition>> transitions_;
    std::unique_ptr<ScrollPane> scrollPane_;
    bool boundsChanged_ = false;

  private:
    bool walkStale_ = true;
    int advancing_ = 0;
    int playingTransitions_ = 0;
    // The children the walk calls, in order, with their index: all but the hidden ones and the
    // leaves without a tweening gear, so a frame does not touch most objects of a large tree.
    struct WalkEntry {
        GObject* child;
        size_t index;
    };
    std::vector<WalkEntry> walk_;
    // Which transitions play, kept by each of them: the walk does not visit the others.
    std::vector<uint8_t> transitionPlaying_;

  protected:
    std::vector<GObjectPtr> children_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    bool opaque_ = false;
    bool clip_ = false;

  private:
    int InsertIndexFor(const GObject& child, int wanted) const;

    friend class GObject;
    friend class GLoader;
    friend class Gear;
    friend class Transition;
    void TransitionPlayingChanged(size_t slot, bool playing);
    // The children, a child's visibility or whether a child has anything to advance changed:
    // the walk list is made again.
    void MarkWalkStale() { walkStale_ = true; }
    void RebuildWalk();

    // While the children are advanced (advancing_: depth of the walks running), children
    // removed are held here until the walk is over: the walk holds no reference per child.
    std::vector<GObjectPtr> removedWhileAdvancing_;
};

}  // namespace Toolkit
