#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Letterbox.h"
#include "platform/engine/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Platform {

// The renderer over an SDL_Renderer: design coordinates are mapped to the output with
// letterboxing (black bars), quads are drawn as two triangles so rotation and tint come free.
// Textures it made stay valid objects after it is gone, but draw nothing.
class SdlRenderer : public Renderer {
  public:
    // Takes ownership of `renderer`.
    explicit SdlRenderer(SDL_Renderer* renderer, Vec2 designSize = Vec2{720.0f, 1280.0f});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    std::shared_ptr<Texture> LoadTexture(const std::string& path) override;
    std::shared_ptr<Texture> LoadTextureFromBytes(const std::string& bytes) override;
    std::shared_ptr<Texture> CreateTexture(int width, int height,
                                           const std::vector<uint8_t>& rgba) override;
    void BeginFrame(Color clear) override;
    void DrawQuad(const Texture& texture, const FRect& source, const Vec2 corners[4],
                  Color tint) override;
    void FillQuad(const Vec2 corners[4], Color color) override;
    void PushClip(const FRect& rect) override;
    void PopClip() override;
    void EndFrame() override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    Vec2 designSize() const override { return design_; }

    // Keeps a copy of every finished frame for ReadPixels; costs a read-back per frame, so
    // only screenshots and tests turn it on.
    void SetKeepFrames(bool keep) { keepFrames_ = keep; }
    const Letterbox& letterbox() const { return letterbox_; }
    // The letterbox for the renderer's current output size.
    Letterbox CurrentLetterbox() const;

  protected:
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // Destroys the SDL renderer and with it every texture; for subclasses that must release
    // it before the target it draws into.
    void DestroyRenderer();

  private:
    // Takes the surface and frees it.
    std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    void ApplyClip();
    void DrawGeometry(void* texture, const FRect* uv, const Vec2 corners[4], Color color);
    void CaptureFrame();

    SDL_Renderer* renderer_;
    std::shared_ptr<bool> alive_;
    Vec2 design_;
    Letterbox letterbox_;
    std::vector<FRect> clips_;  // design coordinates, each already intersected
    bool clipEmpty_ = false;
    bool keepFrames_ = false;
    std::vector<uint8_t> lastFrame_;
};

}  // namespace Platform
