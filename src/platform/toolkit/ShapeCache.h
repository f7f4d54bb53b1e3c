#pragma once

#include <map>
#include <memory>
#include <tuple>

namespace Platform {
class Renderer;
class Texture;
}  // namespace Platform

namespace Toolkit {

// Filled ellipses and rounded rectangles as pictures: each distinct shape is drawn once into a
// white mask with a smoothed edge, then drawn as one tinted quad instead of a fan of triangles
// every frame. Lives with the stage, so its masks never outlive the renderer that made them.
class ShapeCache {
  public:
    explicit ShapeCache(Platform::Renderer& renderer) : renderer_(renderer) {}
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // The mask of a `width` x `height` ellipse (`radius` below 0) or rectangle with corners of
    // `radius`, in design pixels; null when there is none to be had (the caller draws the
    // fans): too large, or too many shapes of other sizes already.
    const Platform::Texture* Mask(float width, float height, float radius);
    size_t size() const { return masks_.size(); }

    static constexpr int kMaxSide = 1024;
    static constexpr size_t kMaxMasks = 256;

  private:
    Platform::Renderer& renderer_;
    std::map<std::tuple<int, int, int>, std::shared_ptr<Platform::Texture>> masks_;
};

}  // namespace Toolkit
