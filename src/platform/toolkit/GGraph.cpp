/*
 * Draws a rectangle, rounded rectangle or ellipse from stored shape, colour and size values. The
 * Draw methods merely record these values; the painting happens in DrawSelf, which prefers a
 * cached mask tinted with the fill colour and falls back to rectangles and fans of quads. Hit
 * testing narrows the base class's result for ellipses.
 */
#include "platform/toolkit/GGraph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Texture.h"
#include "platform/toolkit/DrawContext.h"
#include "platform/toolkit/ShapeCache.h"

namespace Toolkit {

void GGraph::DrawRect(float width, float height, float lineSize, Platform::Color lineColor,
                      Platform::Color fillColor, float cornerRadius) {
    shape_ = GraphShape::Rect;
    lineSize_ = lineSize;
    lineColor_ = lineColor;
    fill_ = fillColor;
    cornerRadius_ = cornerRadius;
    SetSize(width, height);
}

// Outline and corner radius keep their old values; DrawSelf does not use them for an ellipse.
void GGraph::DrawEllipse(float width, float height, Platform::Color fillColor) {
    shape_ = GraphShape::Ellipse;
    fill_ = fillColor;
    SetSize(width, height);
}

void GGraph::SetColor(Platform::Color color) {
    fill_ = color;
    // Called after fill_ is set, so color() already gives the new value.
    UpdateGear(GearColor);
}

GObject* GGraph::HitTest(Platform::Vec2 parentPoint) {
    GObject* hit = GObject::HitTest(parentPoint);
    if (hit == nullptr || shape_ != GraphShape::Ellipse || width_ <= 0 || height_ <= 0) {
        return hit;
    }
    const Platform::Vec2 p = localTransform().Inverted().Apply(parentPoint);
    // Scales the ellipse to a unit circle. In a 100 by 50 box, (90, 25) gives 0.8 and 0, a hit;
    // (95, 5) gives 0.9 and -0.8, whose squares add up to 1.45, a miss. The size check above keeps
    // the divisors from being 0.
    const float dx = (p.x - width_ / 2) / (width_ / 2);
    const float dy = (p.y - height_ / 2) / (height_ / 2);
    return dx * dx + dy * dy <= 1 ? hit : nullptr;
}

void GGraph::DrawEllipseFan(DrawContext& context, const Matrix2D& m, float cx, float cy, float rx,
                            float ry, float fromDeg, float toDeg, Platform::Color color,
                            float alpha, bool grayed) {
    // Each quad covers two segments of the fan around the centre.
    constexpr int kSegments = 16;
    const float step = (toDeg - fromDeg) / kSegments * std::numbers::pi_v<float> / 180.0f;
    const float start = fromDeg * std::numbers::pi_v<float> / 180.0f;
    auto point = [&](int i) {
        const float a = start + step * static_cast<float>(i);
        return Platform::Vec2{cx + rx * std::cos(a), cy + ry * std::sin(a)};
    };
    for (int i = 0; i < kSegments; i += 2) {
        const Platform::Vec2 quad[4] = {{cx, cy}, point(i), point(i + 1), point(i + 2)};
        context.FillQuad(m, quad, color, alpha, grayed);
    }
}

void GGraph::DrawSelf(DrawContext& context, const Matrix2D& m, float alpha, bool grayed) {
    if (shape_ == GraphShape::None || width_ <= 0 || height_ <= 0) return;
    const float w = width_;
    const float h = height_;
    // One tinted mask instead of the fans, where the stage keeps masks.
    auto drawMask = [&](float radius) {
        ShapeCache* shapes = context.shapes();
        const Platform::Texture* mask = shapes ? shapes->Mask(w, h, radius) : nullptr;
        if (mask == nullptr) return false;
        const Platform::FRect source{0, 0, static_cast<float>(mask->width()),
                                     static_cast<float>(mask->height())};
        context.DrawTexture(*mask, source, m, {0, 0, w, h}, fill_, alpha, grayed);
        return true;
    };
    if (shape_ == GraphShape::Ellipse) {
        if (drawMask(-1)) return;
        DrawEllipseFan(context, m, w / 2, h / 2, w / 2, h / 2, 0, 360, fill_, alpha, grayed);
        return;
    }
    const float r = std::min(cornerRadius_, std::min(w, h) / 2);
    if (r <= 0) {
        // Capped at half the shorter side so that opposite edges do not overlap: a line of 30 in a
        // 100 by 40 box becomes 20. The side strips leave out the corners, which would otherwise
        // be blended twice when translucent.
        const float l = std::min(lineSize_, std::min(w, h) / 2);
        if (l > 0) {
            context.FillRect(m, {0, 0, w, l}, lineColor_, alpha, grayed);
            context.FillRect(m, {0, h - l, w, l}, lineColor_, alpha, grayed);
            context.FillRect(m, {0, l, l, h - 2 * l}, lineColor_, alpha, grayed);
            context.FillRect(m, {w - l, l, l, h - 2 * l}, lineColor_, alpha, grayed);
        }
        context.FillRect(m, {l, l, w - 2 * l, h - 2 * l}, fill_, alpha, grayed);
        return;
    }
    // Rounded: a cross of three rectangles and four quarter fans (no outline).
    if (drawMask(r)) return;
    // The pieces meet without overlapping, so a translucent fill stays even. For 100 by 40 and r
    // 10, the middle spans x 10 to 90, the sides y 10 to 30, and the fans fill the corners,
    // starting at the top left.
    context.FillRect(m, {r, 0, w - 2 * r, h}, fill_, alpha, grayed);
    context.FillRect(m, {0, r, r, h - 2 * r}, fill_, alpha, grayed);
    context.FillRect(m, {w - r, r, r, h - 2 * r}, fill_, alpha, grayed);
    DrawEllipseFan(context, m, r, r, r, r, 180, 270, fill_, alpha, grayed);
    DrawEllipseFan(context, m, w - r, r, r, r, 270, 360, fill_, alpha, grayed);
    DrawEllipseFan(context, m, w - r, h - r, r, r, 0, 90, fill_, alpha, grayed);
    DrawEllipseFan(context, m, r, h - r, r, r, 90, 180, fill_, alpha, grayed);
}

}  // namespace Toolkit
