#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Letterbox.h"
#include "platform/engine/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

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
    // Frames are recorded and put on screen only when they differ from the last one shown or
    // after Invalidate (the window was exposed or resized): an unchanged screen costs neither
    // drawing nor a present.
    void SetPresentOnChange(bool on) { presentOnChange_ = on; }
    void Invalidate() { dirty_ = true; }
    // Whether the last EndFrame put a new frame on screen.
    bool presented() const { return presented_; }
    // The SDL pixel format a texture of this renderer holds its pixels in (SDL_PIXELFORMAT_*).
    static uint32_t PixelFormatOf(const Texture& texture);
    // Whether a texture has no transparent pixel, so that drawing it whole needs no blending.
    static bool IsOpaque(const Texture& texture);

    // What its textures know of the renderer.
    struct Shared;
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
    // A draw call of a recorded frame; textures are known by serial number, which no other
    // texture ever reuses.
    struct Command {
        enum class Kind : uint8_t { Quad, Fill, PushClip, PopClip };
        Kind kind = Kind::Fill;
        bool opaque = false;
        uint64_t serial = 0;
        void* texture = nullptr;
        FRect rect{};  // texture coordinates, or the clip
        Vec2 corners[4]{};
        Color color{};
        FRect box{};  // what it covers, design coordinates
        bool operator==(const Command& other) const;
    };
    void Clear(Color clear);
    // Output pixels a command may touch.
    SDL_Rect OutputBox(const Command& command) const;
    // The parts of the output that differ from the frame on screen; false when the whole
    // frame is to be drawn again.
    bool FindDamage(std::vector<SDL_Rect>& rects);
    // Draws the parts of the recorded frame found by FindDamage onto the current target.
    void DrawDamage();
    // Draws the recorded frame onto the current target: when the target still holds the
    // frame on screen (`kept`), only the damaged parts where it can. True when only parts
    // were drawn.
    bool DrawFrame(bool kept);
    // Draws the recorded frame into the canvas (only the damaged parts when it can), then the
    // canvas onto the output. False when there is no canvas.
    bool DrawThroughCanvas();
    void ApplyClip();
    void ExecutePushClip(const FRect& rect);
    void ExecutePopClip();
    void DrawGeometry(void* texture, bool opaque, const FRect* uv, const Vec2 corners[4],
                      Color color);
    void Execute(const Command& command);
    // Adds to the frame being recorded (and draws it at once when the frame is live).
    void Record(const Command& command);
    void Present();
    void CaptureFrame();
    bool recording() const;

    SDL_Renderer* renderer_;
    std::shared_ptr<Shared> alive_;
    uint64_t nextSerial_ = 1;
    bool presentOnChange_ = false;
    bool dirty_ = true;
    bool live_ = false;
    bool presented_ = false;
    Color frameClear_{};
    int frameOutputW_ = 0;
    int frameOutputH_ = 0;
    std::vector<Command> frame_;  // being recorded
    std::vector<Command> shown_;  // on screen
    Color shownClear_{};
    int shownOutputW_ = -1;
    int shownOutputH_ = -1;
    // The window's picture between frames: a changed frame redraws only what differs in it,
    // then the whole canvas is copied out (the output's own contents are gone after a
    // present).
    SDL_Texture* canvas_ = nullptr;
    int canvasW_ = 0;
    int canvasH_ = 0;
    bool canvasFailed_ = false;
    // Set when the output keeps what was drawn between presents (SDL's software renderer on
    // the window's pixels): no canvas then, and a partial present.
    SDL_Window* window_ = nullptr;
    bool software_ = false;
    bool partial_ = false;
    // Whether the kept picture (the window's pixels, or else the canvas) holds the frame on
    // screen.
    bool keptValid_ = false;
    std::vector<SDL_Rect> damage_;
    std::vector<SDL_Rect> merged_;
    const SDL_Rect* damageClip_ = nullptr;
    Vec2 design_;
    Letterbox letterbox_;
    std::vector<FRect> clips_;  // design coordinates, each already intersected
    bool clipEmpty_ = false;
    bool keepFrames_ = false;
    std::vector<uint8_t> lastFrame_;
};

}  // namespace Platform
