/*
 * Computes the uniform scale and centred viewport that fit a design area into an output, then maps
 * points and rectangles between the two spaces.
 */
#include "platform/engine/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Platform {

Letterbox::Letterbox(Vec2 designSize, int outputWidth, int outputHeight) : design_(designSize) {
    if (outputWidth <= 0 || outputHeight <= 0 || designSize.x <= 0.0f || designSize.y <= 0.0f) {
        scale_ = 0.0f;
        viewport_ = FRect{};
        return;
    }
    // The smaller ratio wins so that neither side overflows: 720 x 1280 in 1000 x 1280 gives
    // min(1.39, 1) = 1, and the viewport starts at floor((1000 - 720) / 2) = 140.
    scale_ = std::min(static_cast<float>(outputWidth) / designSize.x,
                      static_cast<float>(outputHeight) / designSize.y);
    float w = designSize.x * scale_;
    float h = designSize.y * scale_;
    viewport_ = FRect{std::floor((static_cast<float>(outputWidth) - w) * 0.5f),
                      std::floor((static_cast<float>(outputHeight) - h) * 0.5f), w, h};
}

Vec2 Letterbox::ToOutput(Vec2 design) const {
    return Vec2{viewport_.x + design.x * scale_, viewport_.y + design.y * scale_};
}

Vec2 Letterbox::ToDesign(Vec2 output) const {
    if (scale_ <= 0.0f) return Vec2{};
    return Vec2{(output.x - viewport_.x) / scale_, (output.y - viewport_.y) / scale_};
}

FRect Letterbox::ToOutput(const FRect& design) const {
    Vec2 origin = ToOutput(Vec2{design.x, design.y});
    return FRect{origin.x, origin.y, design.w * scale_, design.h * scale_};
}

}  // namespace Platform
