#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/RenderTypes.h"
#include "platform/engine/Texture.h"

namespace Platform {

// Everything the UI toolkit draws goes through this interface, in design coordinates
// (720 x 1280, origin top left, y down). The window host maps design coordinates to the
// window with letterboxing; the software renderer draws at design size for screenshots.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // A PNG file; nothing when it cannot be read (the caller reports it).
    virtual std::shared_ptr<Texture> LoadTexture(const std::string& path) = 0;
    // The same for a picture file's bytes (read from a pack).
    virtual std::shared_ptr<Texture> LoadTextureFromBytes(const std::string& bytes) = 0;
    // Straight (not premultiplied) RGBA pixels, row by row, 4 bytes each.
    virtual std::shared_ptr<Texture> CreateTexture(int width, int height,
                                                   const std::vector<uint8_t>& rgba) = 0;

    virtual void BeginFrame(Color clear) = 0;
    // The `source` region of `texture` (in its pixels) onto the quad with corners
    // top-left, top-right, bottom-right, bottom-left, multiplied by `tint`.
    virtual void DrawQuad(const Texture& texture, const FRect& source, const Vec2 corners[4],
                          Color tint) = 0;
    virtual void FillQuad(const Vec2 corners[4], Color color) = 0;
    // Clipping rectangles nest: each push intersects with the one before.
    virtual void PushClip(const FRect& rect) = 0;
    virtual void PopClip() = 0;
    virtual void EndFrame() = 0;

    // The last finished frame as RGBA rows at design size (screenshots, tests).
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;

    virtual Vec2 designSize() const = 0;
};

}  // namespace Platform
