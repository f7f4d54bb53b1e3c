#include "platform/toolkit/ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/Renderer.h"

namespace Toolkit {
namespace {
// Samples per pixel along each axis: the share of them inside is the pixel's alpha.
constexpr int kSamples = 4;

bool Inside(float x, float y, float w, float h, float r) {
    if (r < 0) {
        const float dx = (x - w / 2) / (w / 2);
        const float dy = (y - h / 2) / (h / 2);
        return dx * dx + dy * dy <= 1;
    }
    // Nearest point of the inner rectangle, then the corner's circle.
    const float cx = std::clamp(x, r, w - r);
    const float cy = std::clamp(y, r, h - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}
}  // namespace

const Platform::Texture* ShapeCache::Mask(float width, float height, float radius) {
    if (!(width > 0) || !(height > 0)) return nullptr;
    const int w = static_cast<int>(std::ceil(width));
    const int h = static_cast<int>(std::ceil(height));
    if (w > kMaxSide || h > kMaxSide) return nullptr;
    // Half-pixel steps of the radius; sizes as drawn, so a shape drawn at one size has one mask.
    const int r2 = radius < 0 ? -1 : static_cast<int>(std::lround(radius * 2));
    const auto key = std::make_tuple(w, h, r2);
    if (auto it = masks_.find(key); it != masks_.end()) return it->second.get();
    if (masks_.size() >= kMaxMasks) return nullptr;

    const float r = r2 < 0 ? -1.0f : std::min(r2 / 2.0f, std::min(width, height) / 2);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
    // The mask's pixels span the shape exactly (each a little under a design pixel).
    const float sx = width / static_cast<float>(w);
    const float sy = height / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int inside = 0;
            for (int j = 0; j < kSamples; ++j) {
                for (int i = 0; i < kSamples; ++i) {
                    const float px = (x + (i + 0.5f) / kSamples) * sx;
                    const float py = (y + (j + 0.5f) / kSamples) * sy;
                    if (Inside(px, py, width, height, r)) ++inside;
                }
            }
            rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] =
                static_cast<uint8_t>(inside * 255 / (kSamples * kSamples));
        }
    }
    auto texture = renderer_.CreateTexture(w, h, rgba);
    if (texture == nullptr) return nullptr;
    return masks_.emplace(key, std::move(texture)).first->second.get();
}

}  // namespace Toolkit
