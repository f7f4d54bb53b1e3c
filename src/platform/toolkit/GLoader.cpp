/*
 * Creates the object an address names, or wraps a texture in an image, and fits that single
 * content object into the loader's box. Both SetURL and SetTexture first drop the old content,
 * link the new one back to the loader and then call UpdateLayout, which later changes of fill,
 * alignment or size also run. The content is not in a child list, so stage changes, time, drawing
 * and hit tests are passed on by hand.
 */
#include "platform/toolkit/GLoader.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Texture.h"
#include "platform/toolkit/DrawContext.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GMovieClip.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/UIPackage.h"

namespace Toolkit {

GLoader::~GLoader() {
    // Something else may still hold a reference to the content, so its pointer back to the loader
    // must not be left dangling.
    if (content_ != nullptr) content_->displayParent_ = nullptr;
}

void GLoader::Setup(const LoaderData& data) {
    // Set directly rather than through the setters, so that the layout runs once, from SetURL.
    fill_ = data.fill;
    align_ = data.align;
    vAlign_ = data.vAlign;
    autoSize_ = data.autoSize;
    SetURL(data.url);
}

void GLoader::ClearContent() {
    if (content_ != nullptr) {
        // The content leaves the stage while it is still linked to the loader; only then is it
        // unlinked and disposed.
        content_->SetOnStage(false);
        content_->displayParent_ = nullptr;
        content_->Dispose();
        content_.reset();
    }
    texture_.reset();
    RefreshLeaf();
}

void GLoader::RefreshLeaf() {
    // Empty or showing a picture that does not tween, the loader advances only its own gears.
    const bool leaf =
        content_ == nullptr || (content_->leafAdvance_ && content_->tweeningGears_ == 0);
    // The parent is told only when the answer changes.
    if (leaf == leafAdvance_) return;
    leafAdvance_ = leaf;
    if (parent_ != nullptr) parent_->MarkWalkStale();
}

void GLoader::SetURL(std::string_view url) {
    // Setting the same address again does nothing while its content exists. If creating it failed
    // before, the call tries again.
    if (url == url_ && (content_ != nullptr || url.empty())) return;
    url_ = std::string(url);
    ClearContent();
    UpdateGear(GearIcon);
    if (url_.empty()) return;
    content_ = UIPackage::CreateObjectFromURL(url_);
    if (content_ == nullptr) {
        Platform::Log::Warning("ui loader '" + name_ + "': nothing at " + url_);
        return;
    }
    content_->displayParent_ = this;
    RefreshLeaf();
    if (onStage()) content_->SetOnStage(true);
    UpdateLayout();
}

void GLoader::SetTexture(std::shared_ptr<Platform::Texture> texture) {
    // With the address cleared, a later SetURL to the former one is not mistaken for content
    // already shown.
    url_.clear();
    ClearContent();
    if (texture == nullptr) return;
    auto image = std::make_shared<GImage>();
    image->SetTexture(texture);
    image->SetSize(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // UpdateLayout takes the natural size from initSize(), which for an image built in code has to
    // be filled in by hand.
    image->initSize_ = {image->width(), image->height()};
    content_ = image;
    content_->displayParent_ = this;
    RefreshLeaf();
    texture_ = std::move(texture);
    UpdateLayout();
}

GComponent* GLoader::component() const {
    return content_ != nullptr ? content_->asCom() : nullptr;
}

void GLoader::SetFill(FillMode fill) {
    fill_ = fill;
    UpdateLayout();
}

void GLoader::SetAlign(TextAlign align, VertAlign vAlign) {
    align_ = align;
    vAlign_ = vAlign;
    UpdateLayout();
}

void GLoader::SetAutoSize(bool on) {
    autoSize_ = on;
    UpdateLayout();
}

void GLoader::SetColor(Platform::Color color) {
    color_ = color;
    if (content_ != nullptr) content_->SetColor(color);
    UpdateGear(GearColor);
}

// Scales the natural size by the fill mode, aligns the result and applies it to the content. For a
// picture of 200 by 100 in a loader of 100 by 100, kx is 0.5 and ky is 1. Scale takes the smaller,
// giving 100 by 50, and Middle puts it at y 25. ScaleNoBorder takes the larger, giving 200 by 100,
// and Center puts it at x -50.
void GLoader::UpdateLayout() {
    if (content_ == nullptr) return;
    const Platform::Vec2 natural = content_->initSize();
    float cw = natural.x;
    float ch = natural.y;
    if (autoSize_) {
        // SetSize can lead back into HandleSizeChanged, and the flag keeps that from starting a
        // second layout inside this one.
        sizing_ = true;
        SetSize(cw, ch);
        sizing_ = false;
    }
    float sx = 1, sy = 1;
    // A natural size of 0 would divide by zero, so such content stays at scale 1.
    if (!autoSize_ && cw > 0 && ch > 0) {
        const float kx = width_ / cw;
        const float ky = height_ / ch;
        switch (fill_) {
            case FillMode::Scale:
                sx = sy = std::min(kx, ky);
                break;
            case FillMode::ScaleMatchHeight:
                sx = sy = ky;
                break;
            case FillMode::ScaleMatchWidth:
                sx = sy = kx;
                break;
            case FillMode::ScaleFree:
                sx = kx;
                sy = ky;
                break;
            case FillMode::ScaleNoBorder:
                sx = sy = std::max(kx, ky);
                break;
            case FillMode::None:
                break;
        }
    }
    const float w = cw * sx;
    const float h = ch * sy;
    float x = 0, y = 0;
    if (align_ == TextAlign::Center) x = (width_ - w) / 2;
    if (align_ == TextAlign::Right) x = width_ - w;
    if (vAlign_ == VertAlign::Middle) y = (height_ - h) / 2;
    if (vAlign_ == VertAlign::Bottom) y = height_ - h;
    box_ = {x, y, w, h};
    // Pictures stretch to the box; components keep their layout and are scaled.
    if (content_->asCom() != nullptr) {
        content_->SetScale(sx, sy);
    } else {
        content_->SetSize(w, h);
        content_->SetScale(1, 1);
        // Pictures are placed at whole coordinates, while box_ keeps the exact values.
        x = std::round(x);
        y = std::round(y);
    }
    content_->SetPivot(0, 0, false);
    content_->SetXY(x, y);
    content_->SetColor(color_);
}

void GLoader::HandleSizeChanged(float oldWidth, float oldHeight) {
    if (!sizing_) UpdateLayout();
    GObject::HandleSizeChanged(oldWidth, oldHeight);
}

GObject* GLoader::HitTest(Platform::Vec2 parentPoint) {
    if (!HitAllowed()) return nullptr;
    if (GComponent* com = component()) {
        // The content expects a point in the loader's own space, so the parent's point is taken
        // back through the loader's transform. This cannot be done when the transform has no
        // inverse, as with a scale of 0, and then nothing is hit.
        const Matrix2D m = localTransform();
        if (!m.Invertible()) return nullptr;
        if (GObject* hit = com->HitTest(m.Inverted().Apply(parentPoint))) return hit;
    }
    // Reached when no part of a component was hit or the content is not a component; the loader
    // itself is then tested.
    return GObject::HitTest(parentPoint);
}

void GLoader::Advance(float dt) {
    GObject::Advance(dt);
    // Skipped for a leaf, so RefreshLeaf has to be called whenever the content is replaced.
    if (!leafAdvance_ && content_ != nullptr) content_->Advance(dt);
}

void GLoader::Dispose() {
    if (disposed()) return;
    // Keeps the loader alive until the end of its own disposal.
    auto self = weak_from_this().lock();
    ClearContent();
    GObject::Dispose();
}

void GLoader::DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha, bool grayed) {
    if (content_ != nullptr) content_->Draw(context, transform, alpha, grayed);
}

void GLoader::HandleAddedToStage() {
    GObject::HandleAddedToStage();
    if (content_ != nullptr) content_->SetOnStage(true);
}

void GLoader::HandleRemovedFromStage() {
    // The reverse of the order used when entering the stage: the content leaves before the loader.
    if (content_ != nullptr) content_->SetOnStage(false);
    GObject::HandleRemovedFromStage();
}

}  // namespace Toolkit
