#pragma once

#include "platform/engine/RenderTypes.h"
#include "platform/toolkit/Matrix2D.h"
#include "platform/toolkit/UITypes.h"

namespace Platform {
class Renderer;
class Texture;
class TextRasterizer;
}  // namespace Platform

namespace Toolkit {

class ShapeCache;

// One frame's walk of the tree: objects draw their local boxes through a transform, with the
// alpha and grayed state inherited from their parents. The renderer has no colour filter, so
// grayed objects are drawn desaturated by tint: grey for textures, the colour's luminance for
// fills and text.
class DrawContext {
  public:
    DrawContext(Platform::Renderer& renderer, Platform::TextRasterizer* rasterizer)
        : renderer_(renderer), rasterizer_(rasterizer) {}

    Platform::Renderer& renderer() { return renderer_; }
    Platform::TextRasterizer* rasterizer() { return rasterizer_; }
    // Masks of filled shapes; without them shapes are drawn as fans of triangles.
    ShapeCache* shapes() { return shapes_; }
    void SetShapes(ShapeCache* shapes) { shapes_ = shapes; }

    void FillRect(const Matrix2D& m, const Platform::FRect& local, Platform::Color color,
                  float alpha, bool grayed);
    void FillQuad(const Matrix2D& m, const Platform::Vec2 local[4], Platform::Color color,
                  float alpha, bool grayed);
    void DrawTexture(const Platform::Texture& texture, const Platform::FRect& source,
                     const Matrix2D& m, const Platform::FRect& local, Platform::Color tint,
                     float alpha, bool grayed, FlipType flip = FlipType::None);
    // Clips to the bounding box of the transformed local rectangle.
    void PushClip(const Matrix2D& m, const Platform::FRect& local);
    void PopClip();

    static Platform::Color Tint(Platform::Color color, float alpha, bool grayed);

  private:
    Platform::Renderer& renderer_;
    Platform::TextRasterizer* rasterizer_;
    ShapeCache* shapes_ = nullptr;
};

}  // namespace Toolkit
