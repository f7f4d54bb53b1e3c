#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/RenderTypes.h"
#include "platform/toolkit/EventContext.h"
#include "platform/toolkit/Listeners.h"
#include "platform/toolkit/Matrix2D.h"
#include "platform/toolkit/ObjectType.h"

namespace Toolkit {

class Controller;
class DrawContext;
class GButton;
class GComponent;
class GGraph;
class GGroup;
class GImage;
class GLabel;
class GList;
class GLoader;
class GMovieClip;
class GProgressBar;
class GRichTextField;
class GSlider;
class GTextField;
class GTextInput;
class Gear;
class Relations;
struct PackageItem;

class GObject;
using GObjectPtr = std::shared_ptr<GObject>;

// The base of every object in the UI tree. Position is the top-left corner of the unscaled
// box in the parent's space, unless the pivot is the anchor: then it is where the pivot lies.
// Scale and rotation (degrees, clockwise) turn around the pivot (fractions of the size).
class GObject : public std::enable_shared_from_this<GObject> {
  public:
    enum GearSlot {
        GearDisplay,
        GearXY,
        GearSize,
        GearLook,
        GearText,
        GearIcon,
        GearColor,
        kGearSlots
    };

    GObject();
    virtual ~GObject();
    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;

    virtual ObjectType objectType() const = 0;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "ui://pkg/item" of the package item this object was made from, or empty.
    const std::string& resourceURL() const;
    const PackageItem* packageItem() const { return packageItem_; }

    float x() const { return x_; }
    float y() const { return y_; }
    Platform::Vec2 xy() const { return {x_, y_}; }
    void SetXY(float x, float y);
    void SetX(float x) { SetXY(x, y_); }
    void SetY(float y) { SetXY(x_, y); }
    float width() const { return width_; }
    float height() const { return height_; }
    void SetSize(float width, float height);
    void SetWidth(float w) { SetSize(w, height_); }
    void SetHeight(float h) { SetSize(width_, h); }
    // The size the object had when it was made (package size).
    Platform::Vec2 initSize() const { return initSize_; }
    // Centres the object in its parent (or in `within` when given).
    void Center(const GObject* within = nullptr);

    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    bool pivotAsAnchor() const { return pivotAsAnchor_; }
    // The position keeps its value; with asAnchor it then names the pivot's place.
    void SetPivot(float px, float py, bool asAnchor = false);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void SetScale(float sx, float sy);
    float rotation() const { return rotation_; }
    void SetRotation(float degrees);
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool visible() const { return visible_; }
    void SetVisible(bool visible);
    // Visible, allowed by a display gear and by its group.
    bool internalVisible() const;
    bool touchable() const { return touchable_; }
    void SetTouchable(bool touchable);
    bool grayed() const { return grayed_; }
    virtual void SetGrayed(bool grayed);
    bool enabled() const { return !grayed_ && touchable_; }
    void SetEnabled(bool enabled);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    GGroup* group() const { return group_; }
    void SetGroup(GGroup* group);

    // The text or icon address of the object, when it has one (text fields, labels, buttons,
    // loaders); others ignore them.
    virtual std::string text() const { return {}; }
    virtual void SetText(std::string_view) {}
    virtual std::string icon() const { return {}; }
    virtual void SetIcon(std::string_view) {}
    // The colour of text, graph fill or image tint.
    virtual Platform::Color color() const { return {}; }
    virtual void SetColor(Platform::Color) {}

    std::any& data() { return data_; }

    GComponent* parent() const { return parent_; }
    // The object this one is drawn inside: the parent, or the loader showing it.
    GObject* displayParent() const { return displayParent_; }
    void RemoveFromParent();
    bool onStage() const { return onStage_; }
    bool disposed() const { return disposed_; }
    // Removes the object from its parent, stops everything it runs and drops its listeners.
    virtual void Dispose();

    // Events. An owner key lets a subscriber drop all its listeners with OffOwner(owner).
    ListenerId On(EventType type, EventCallback callback, const void* owner = nullptr);
    ListenerId OnClick(EventCallback callback, const void* owner = nullptr) {
        return On(EventType::Click, std::move(callback), owner);
    }
    void Off(ListenerId id) { listeners_.Remove(id); }
    void OffOwner(const void* owner) { listeners_.RemoveOwner(owner); }
    void OffType(EventType type) { listeners_.RemoveType(type); }
    bool HasListener(EventType type) const { return listeners_.Has(type); }
    // Runs this object's listeners only.
    void DispatchEvent(EventContext& context);
    void DispatchEvent(EventType type);
    // Runs the listeners of this object, then of each display parent, until stopped.
    void BubbleEvent(EventContext& context);

    // Geometry. Local space is the object's own box (0,0)-(width,height).
    Matrix2D localTransform() const;
    Matrix2D globalTransform() const;
    Platform::Vec2 LocalToGlobal(Platform::Vec2 local) const;
    Platform::Vec2 GlobalToLocal(Platform::Vec2 global) const;
    // A point of this object's space in `target`'s space (the stage when target is null).
    Platform::Vec2 TransformPoint(Platform::Vec2 local, const GObject* target) const;
    // The bounding box of a rectangle of this object's space in `target`'s space.
    Platform::FRect TransformRect(const Platform::FRect& rect, const GObject* target) const;

    // Where this object's children sit in its space (a scrolled component shifts them).
    virtual Platform::Vec2 childrenOffset() const { return {}; }
    // The topmost touchable object under a point of the parent's space, or null.
    virtual GObject* HitTest(Platform::Vec2 parentPoint);
    // Touchable and shown, also by its group.
    bool HitAllowed() const;
    bool ContainsLocal(Platform::Vec2 local) const {
        return local.x >= 0 && local.y >= 0 && local.x < width_ && local.y < height_;
    }

    // Once per frame while on the stage.
    virtual void Advance(float dt);
    void Draw(DrawContext& context, const Matrix2D& parentTransform, float parentAlpha,
              bool parentGrayed);

    // Gears and relations, made when the package describes them.
    Gear* gear(GearSlot slot) const { return gears_[slot].get(); }
    Gear& EnsureGear(GearSlot slot, Controller& controller);
    Relations& relations();
    bool hasRelations() const { return relations_ != nullptr; }
    // A controller of the parent changed page.
    virtual void HandleControllerChanged(const Controller& controller);

    // Typed views: null when the object is of another kind.
    GComponent* asCom();
    GButton* asButton();
    GLabel* asLabel();
    GProgressBar* asProgress();
    GSlider* asSlider();
    GList* asList();
    GImage* asImage();
    GGraph* asGraph();
    GLoader* asLoader();
    GMovieClip* asMovieClip();
    GGroup* asGroup();
    GTextField* asTextField();
    GRichTextField* asRichTextField();
    GTextInput* asTextInput();

  protected:
    virtual void DrawSelf(DrawContext&, const Matrix2D&, float, bool) {}
    // Whether grayed shows as grey (a button with a disabled page shows that page instead).
    virtual bool drawsGrayed() const { return grayed_; }
    virtual void HandleSizeChanged(float oldWidth, float oldHeight);
    virtual void HandlePositionChanged() {}
    virtual void HandleGrayedChanged() {}
    virtual void HandleVisibleChanged();
    virtual void HandleAddedToStage();
    virtual void HandleRemovedFromStage();
    // Keeps gear values in step when code sets what a gear drives.
    void UpdateGear(GearSlot slot);
    bool applyingGear() const { return applyingGear_; }

    // What a frame's walk reads of every child comes first, in one cache line: the tree is
    // larger than the processor's first cache.
    // Set by kinds whose Advance is only the gears' (images, texts, graphs, groups): such an
    // object without a tweening gear is skipped by its parent's walk.
    bool leafAdvance_ = false;
    bool visible_ = true;

  private:
    // One bit per gear slot whose gear is tweening.
    uint8_t tweeningGears_ = 0;
    GGroup* group_ = nullptr;
    std::array<std::unique_ptr<Gear>, kGearSlots> gears_;

  protected:
    std::string name_;
    float x_ = 0, y_ = 0;
    float width_ = 0, height_ = 0;
    Platform::Vec2 initSize_{};
    float pivotX_ = 0, pivotY_ = 0;
    bool pivotAsAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float alpha_ = 1;
    bool touchable_ = true;
    bool grayed_ = false;
    int sortingOrder_ = 0;
    const PackageItem* packageItem_ = nullptr;

  private:
    friend class GComponent;
    friend class GLoader;
    friend class Gear;
    friend class ObjectBuilder;
    friend class GRoot;
    void SetOnStage(bool onStage);

    GComponent* parent_ = nullptr;
    GObject* displayParent_ = nullptr;
    bool onStage_ = false;
    bool disposed_ = false;
    bool applyingGear_ = false;
    std::unique_ptr<Relations> relations_;
    Listeners listeners_;
    std::any data_;
};

}  // namespace Toolkit
