/*
 * Turns boxes and quads in an object's local space into renderer calls. A draw first folds alpha
 * and the grayed state into one colour through Tint, gives up if that leaves no alpha, and passes
 * the four corners through the matrix, so rotation and skew carry over. Clips take the same
 * corners but keep only their upright bounds. The clip state is held by the renderer, not here.
 */
#include "platform/toolkit/DrawContext.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Renderer.h"

namespace Toolkit {

Platform::Color DrawContext::Tint(Platform::Color color, float alpha, bool grayed) {
    if (grayed) {
        const auto luma =
            static_cast<uint8_t>(0.299f * color.r + 0.587f * color.g + 0.114f * color.b);
        // Textures are tinted, not filtered: darken white to grey so grayed art reads as off.
        const uint8_t grey = static_cast<uint8_t>(luma * 0.6f);
        color.r = color.g = color.b = grey;
    }
    // Clamped before the half is added: 255 * 0.5 gives 127.5 and rounds to 128, while a full 255
    // becomes 255.5 and truncates to 255 instead of overflowing the byte.
    color.a = static_cast<uint8_t>(std::clamp(color.a * alpha, 0.0f, 255.0f) + 0.5f);
    return color;
}

void DrawContext::FillRect(const Matrix2D& m, const Platform::FRect& local, Platform::Color color,
                           float alpha, bool grayed) {
    const Platform::Vec2 corners[4] = {{local.x, local.y},
                                       {local.x + local.w, local.y},
                                       {local.x + local.w, local.y + local.h},
                                       {local.x, local.y + local.h}};
    FillQuad(m, corners, color, alpha, grayed);
}

void DrawContext::FillQuad(const Matrix2D& m, const Platform::Vec2 local[4], Platform::Color color,
                           float alpha, bool grayed) {
    const Platform::Color tint = Tint(color, alpha, grayed);
    if (tint.a == 0) return;
    const Platform::Vec2 corners[4] = {m.Apply(local[0]), m.Apply(local[1]), m.Apply(local[2]),
                                       m.Apply(local[3])};
    renderer_.FillQuad(corners, tint);
}

void DrawContext::DrawTexture(const Platform::Texture& texture, const Platform::FRect& source,
                              const Matrix2D& m, const Platform::FRect& local, Platform::Color tint,
                              float alpha, bool grayed, FlipType flip) {
    const Platform::Color color = Tint(tint, alpha, grayed);
    if (color.a == 0 || local.w <= 0 || local.h <= 0) return;
    Platform::Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                                 m.Apply({local.x + local.w, local.y + local.h}),
                                 m.Apply({local.x, local.y + local.h})};
    // Mirroring swaps which corner each source corner lands on.
    if (flip == FlipType::Horizontal || flip == FlipType::Both) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    // Both runs the two swaps in turn: corners 0 1 2 3 become 1 0 3 2 and then 2 3 0 1, a half
    // turn.
    if (flip == FlipType::Vertical || flip == FlipType::Both) {
        std::swap(corners[0], corners[3]);
        std::swap(corners[1], corners[2]);
    }
    renderer_.DrawQuad(texture, source, corners, color);
}

void DrawContext::PushClip(const Matrix2D& m, const Platform::FRect& local) {
    const Platform::Vec2 p[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                                 m.Apply({local.x + local.w, local.y + local.h}),
                                 m.Apply({local.x, local.y + local.h})};
    // Starts from a real corner, not zero, which may lie outside the box. A 10 by 10 box turned 45
    // degrees clips to about 14.1 by 14.1, so drawing beside the turned edges still shows.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    renderer_.PushClip({minX, minY, maxX - minX, maxY - minY});
}

// No count is kept here, so the caller must match each PushClip with one call.
void DrawContext::PopClip() {
    renderer_.PopClip();
}

}  // namespace Toolkit
