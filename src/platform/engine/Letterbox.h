#pragma once

#include "platform/engine/RenderTypes.h"

namespace Platform {

// Fits the design area into an output of another size: uniform scale, centred, bars on the
// two sides that are too long. The viewport's offset is whole pixels so edges stay crisp.
class Letterbox {
  public:
    Letterbox() = default;
    Letterbox(Vec2 designSize, int outputWidth, int outputHeight);

    float scale() const { return scale_; }
    // The design area in output pixels.
    const FRect& viewport() const { return viewport_; }
    Vec2 designSize() const { return design_; }

    Vec2 ToOutput(Vec2 design) const;
    // An output pixel position in design coordinates (outside the design area when the
    // position is on a bar); the origin when the output has no area.
    Vec2 ToDesign(Vec2 output) const;
    FRect ToOutput(const FRect& design) const;

  private:
    Vec2 design_{720.0f, 1280.0f};
    float scale_ = 1.0f;
    FRect viewport_{0.0f, 0.0f, 720.0f, 1280.0f};
};

}  // namespace Platform
