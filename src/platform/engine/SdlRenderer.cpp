/*
 * Draws textured and plain quads through SDL, mapping design coordinates to output pixels inside
 * black bars. Calls between BeginFrame and EndFrame either go to SDL at once or, with
 * present-on-change set, are recorded as commands. EndFrame then compares the recording with the
 * commands on screen and presents nothing when they match. Otherwise it replays them, limited to
 * the changed rectangles when the window's pixels or a canvas texture still hold the last picture.
 * Textures share a small state object with the renderer, so either may be dropped first, even in
 * the middle of a recorded frame.
 */
#include "platform/engine/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace Platform {

// What the renderer's textures know of it: whether it is alive and whether a recorded frame
// still refers to textures (those are destroyed when the frame is done).
struct SdlRenderer::Shared {
    // BeginFrame sets this when frames are recorded and EndFrame clears it before the replay, so
    // that clip and draw calls know whether to store a command or act at once.
    bool recording = false;
    // Textures dropped during a recording wait here, because recorded commands hold raw pointers
    // to them; EndFrame destroys them after the last possible draw.
    std::vector<SDL_Texture*> doomed;
};

namespace {

// Owns one SDL texture, but only as long as the renderer lives: SDL destroys a renderer's textures
// along with it, so the destructor must not do it a second time.
class SdlTexture final : public Texture {
  public:
    SdlTexture(SDL_Texture* texture, int w, int h, uint64_t serial, bool opaque,
               std::weak_ptr<SdlRenderer::Shared> owner)
        : texture_(texture),
          w_(w),
          h_(h),
          serial_(serial),
          opaque_(opaque),
          owner_(std::move(owner)) {}
    ~SdlTexture() override {
        // After the renderer is gone SDL has destroyed the texture already. While a frame is
        // being recorded it may still be drawn from at the frame's end.
        if (auto owner = owner_.lock()) {
            if (owner->recording) {
                // No reference is left except the raw pointer in the recording, so the list in the
                // shared state takes over the ownership.
                owner->doomed.push_back(texture_);
            } else {
                SDL_DestroyTexture(texture_);
            }
        }
    }
    int width() const override { return w_; }
    int height() const override { return h_; }

    SDL_Texture* texture_;
    int w_;
    int h_;
    // Identifies the texture when frames are compared. An SDL_Texture address would not do, since
    // a new texture may get the address of a destroyed one.
    uint64_t serial_;
    bool opaque_;
    // Weak, so that a texture left over does not keep the state alive; an expired pointer is how
    // the texture learns that its renderer was destroyed.
    std::weak_ptr<SdlRenderer::Shared> owner_;
};

// Rectangles that don't meet give a size of zero, never a negative one: spans 0 to 10 and 20 to 30
// give x 20 and width 0.
FRect Intersect(const FRect& a, const FRect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w);
    float y1 = std::min(a.y + a.h, b.y + b.h);
    return FRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Rounds the edges instead of the size, so that rectangles sharing an edge still share it in
// pixels. With x 10.4 and width 10.2 the edges are 10 and 21, so the width is 11; rounding the
// width alone would give 10 and leave a gap before a neighbour that starts at 20.6.
SDL_Rect ToPixels(const FRect& r) {
    int x0 = static_cast<int>(std::lround(r.x));
    int y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w));
    int y1 = static_cast<int>(std::lround(r.y + r.h));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Strict comparisons: rectangles that only touch along an edge do not overlap and are not merged
// by FindDamage.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The smallest rectangle around both, which may also take in pixels that belong to neither.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w);
    const int y1 = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Takes the minimum and maximum over all four corners, so rotated and mirrored quads get a correct
// upright box too.
FRect BoundsOf(const Vec2 corners[4]) {
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, corners[i].x);
        y0 = std::min(y0, corners[i].y);
        x1 = std::max(x1, corners[i].x);
        y1 = std::max(y1, corners[i].y);
    }
    return FRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// A null renderer is accepted: loading then returns null and frames do nothing.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Vec2 designSize)
    : renderer_(renderer), alive_(std::make_shared<Shared>()), design_(designSize) {
    if (renderer_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        letterbox_ = CurrentLetterbox();
        // SDL's software renderer draws into the window's own pixels, which stay as drawn
        // after a present: changed parts are drawn over them and only those are sent out.
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr &&
                    SDL_strcmp(info.name, "software") == 0;
        // Stays null for the other renderers. Later code tests window_, not software_, to decide
        // whether the output keeps its pixels or a canvas is needed.
        if (software_) window_ = SDL_RenderGetWindow(renderer_);
    }
}

SdlRenderer::~SdlRenderer() {
    DestroyRenderer();
}

// May run twice, once from a subclass and again from the destructor; the second call finds null
// pointers and does nothing.
void SdlRenderer::DestroyRenderer() {
    // Must come before SDL_DestroyRenderer: from here on textures find their owner expired and
    // leave their SDL texture alone.
    alive_.reset();
    // SDL destroys the canvas with the renderer.
    canvas_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

Letterbox SdlRenderer::CurrentLetterbox() const {
    int w = 0;
    int h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox(design_, w, h);
}

uint32_t SdlRenderer::PixelFormatOf(const Texture& texture) {
    auto* sdl = dynamic_cast<const SdlTexture*>(&texture);
    // Once the renderer is gone the SDL texture is destroyed too, so it must not be queried.
    if (!sdl || sdl->owner_.expired()) return SDL_PIXELFORMAT_UNKNOWN;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    SDL_QueryTexture(sdl->texture_, &format, nullptr, nullptr, nullptr);
    return format;
}

bool SdlRenderer::IsOpaque(const Texture& texture) {
    auto* sdl = dynamic_cast<const SdlTexture*>(&texture);
    return sdl != nullptr && sdl->opaque_;
}

std::shared_ptr<Texture> SdlRenderer::LoadTexture(const std::string& path) {
    if (!renderer_) return nullptr;
    return FromSurface(IMG_Load(path.c_str()));
}

std::shared_ptr<Texture> SdlRenderer::LoadTextureFromBytes(const std::string& bytes) {
    if (!renderer_ || bytes.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The stream reads straight from the caller's bytes without a copy. That is enough because
    // decoding ends before this returns; the 1 makes SDL_image close the stream, also on failure.
    return FromSurface(IMG_Load_RW(rw, 1));
}

// The opaque flag has to be worked out before the conversion, because the RGBA copy has an alpha
// mask like any other picture. Surfaces with a colour key or a palette are not counted as opaque,
// as either can carry transparency without an alpha mask. The surface is freed on every path.
std::shared_ptr<Texture> SdlRenderer::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    // A picture without an alpha channel (the backgrounds) is held as RGBA like every other
    // one: SDL's software renderer has no fast path from 24-bit pixels. Drawn whole, it needs
    // no blending either.
    const bool opaque = surface->format->Amask == 0 && !SDL_HasColorKey(surface) &&
                        !SDL_ISPIXELFORMAT_INDEXED(surface->format->format);
    if (opaque) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
        surface = rgba;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    int w = surface->w;
    int h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(texture, w, h, nextSerial_++, opaque, alive_);
}

// The buffer must hold exactly four bytes per pixel, so 2 by 3 pixels need 24 bytes. The product
// is taken in size_t because large sizes would overflow an int. The pixels are not searched for
// transparency, so the texture is marked as not opaque and is blended whatever it holds.
std::shared_ptr<Texture> SdlRenderer::CreateTexture(int width, int height,
                                                    const std::vector<uint8_t>& rgba) {
    if (!renderer_ || width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(texture, width, height, nextSerial_++, false, alive_);
}

// Leaves out the texture pointer, which the serial stands for, and the box, which follows from the
// corners or the clip. A new field that changes what is drawn must be added here, or a frame that
// differs only in it would not be shown.
bool SdlRenderer::Command::operator==(const Command& o) const {
    if (kind != o.kind || serial != o.serial || opaque != o.opaque) return false;
    if (rect.x != o.rect.x || rect.y != o.rect.y || rect.w != o.rect.w || rect.h != o.rect.h)
        return false;
    if (color.r != o.color.r || color.g != o.color.g || color.b != o.color.b ||
        color.a != o.color.a)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (corners[i].x != o.corners[i].x || corners[i].y != o.corners[i].y) return false;
    }
    return true;
}

bool SdlRenderer::recording() const {
    return alive_ && alive_->recording;
}

void SdlRenderer::BeginFrame(Color clear) {
    if (!renderer_) return;
    // Taken anew for each frame, so a changed output size takes effect without any call from
    // outside.
    letterbox_ = CurrentLetterbox();
    clips_.clear();
    if (presentOnChange_) {
        alive_->recording = true;
        frame_.clear();
        frameClear_ = clear;
        // Kept with the recording because the same commands on an output of another size make a
        // different picture; EndFrame compares the size as well.
        SDL_GetRendererOutputSize(renderer_, &frameOutputW_, &frameOutputH_);
        // A frame that is shown whatever it holds is drawn as it comes.
        live_ = dirty_;
        if (!live_) return;
    }
    Clear(clear);
}

// Fills the whole target black for the bars, then the viewport with the clear colour.
void SdlRenderer::Clear(Color clear) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect viewport = ToPixels(letterbox_.viewport());
    // Without blending the colour is written as it is; blended, a clear colour with alpha below
    // 255 would be mixed with the black beneath. Blending is switched back on for the quads that
    // follow.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer_, &viewport);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ApplyClip();
}

// Has to run after each change to the clip stack, the letterbox or damageClip_, since SDL's clip
// and clipEmpty_ are both derived from them here.
void SdlRenderer::ApplyClip() {
    // Drawing never reaches the bars: the design area is always the outermost clip.
    FRect design{0.0f, 0.0f, design_.x, design_.y};
    FRect clip = clips_.empty() ? design : Intersect(clips_.back(), design);
    SDL_Rect pixels = ToPixels(letterbox_.ToOutput(clip));
    if (damageClip_ != nullptr && !SDL_IntersectRect(&pixels, damageClip_, &pixels))
        pixels = SDL_Rect{0, 0, 0, 0};
    // DrawGeometry checks this flag and skips the call, so an empty clip draws nothing however SDL
    // treats a rectangle of zero size.
    clipEmpty_ = pixels.w <= 0 || pixels.h <= 0;
    SDL_RenderSetClipRect(renderer_, &pixels);
}

// Quads and fills get their box from the corners here; PushClip brings its own, and PopClip covers
// nothing.
void SdlRenderer::Record(const Command& command) {
    frame_.push_back(command);
    if (command.kind == Command::Kind::Quad || command.kind == Command::Kind::Fill)
        frame_.back().box = BoundsOf(command.corners);
    if (live_) Execute(command);
}

void SdlRenderer::PushClip(const FRect& rect) {
    if (recording()) {
        Command c;
        c.kind = Command::Kind::PushClip;
        c.rect = rect;
        // When a clip changes, whatever looks different because of it lies within the old or the
        // new clip, so the rectangle itself serves as the damaged area.
        c.box = rect;
        Record(c);
        return;
    }
    ExecutePushClip(rect);
}

// Each entry is stored already cut by the one below it, so ApplyClip needs only the top and a pop
// restores the outer clip. Pushing (50, 50, 100, 100) onto (0, 0, 100, 100) stores (50, 50, 50,
// 50).
void SdlRenderer::ExecutePushClip(const FRect& rect) {
    FRect clip = clips_.empty() ? rect : Intersect(clips_.back(), rect);
    // Matters for the first clip, which is not intersected with anything and could come with a
    // negative size.
    clip.w = std::max(0.0f, clip.w);
    clip.h = std::max(0.0f, clip.h);
    clips_.push_back(clip);
    if (renderer_) ApplyClip();
}

void SdlRenderer::PopClip() {
    if (recording()) {
        Command c;
        c.kind = Command::Kind::PopClip;
        Record(c);
        return;
    }
    ExecutePopClip();
}

void SdlRenderer::ExecutePopClip() {
    if (clips_.empty()) {
        Log::Warning("renderer: PopClip without PushClip");
        return;
    }
    clips_.pop_back();
    if (renderer_) ApplyClip();
}

// Corners run clockwise from the top left, matching us and vs. The blend mode is stored in the SDL
// texture and outlasts the call, so an opaque texture gets it set at each draw, as the tint's
// alpha may differ from last time; other textures keep the blending set at creation. Fills pass
// neither texture nor uv.
void SdlRenderer::DrawGeometry(void* texture, bool opaque, const FRect* uv, const Vec2 corners[4],
                               Color c) {
    if (!renderer_ || clipEmpty_) return;
    // An opaque picture at full alpha covers what is below: copied, not blended.
    if (opaque)
        SDL_SetTextureBlendMode(static_cast<SDL_Texture*>(texture),
                                c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Vertex v[4];
    const float us[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    const float vs[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    Vec2 out[4];
    for (int i = 0; i < 4; ++i)
        out[i] = letterbox_.ToOutput(corners[i]);
    // SDL's software renderer draws an upright quad as a whole-pixel rectangle, cutting off
    // the fractions of its corner and of its size apart: neighbours (the pieces of a nine-slice
    // picture) could leave a pixel's gap between them. Edges rounded to whole pixels meet.
    if (software_ && out[0].y == out[1].y && out[2].y == out[3].y && out[0].x == out[3].x &&
        out[1].x == out[2].x) {
        // Only upright quads get here; a rotated one keeps its fractions. Two pieces that share an
        // edge at 33.6 both move it to 34.
        for (Vec2& p : out)
            p = Vec2{std::round(p.x), std::round(p.y)};
    }
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = out[i];
        v[i].position = SDL_FPoint{p.x, p.y};
        v[i].color = SDL_Color{c.r, c.g, c.b, c.a};
        v[i].tex_coord =
            uv ? SDL_FPoint{uv->x + us[i] * uv->w, uv->y + vs[i] * uv->h} : SDL_FPoint{0.0f, 0.0f};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, static_cast<SDL_Texture*>(texture), v, 4, kIndices, 6);
}

void SdlRenderer::DrawQuad(const Texture& texture, const FRect& source, const Vec2 corners[4],
                           Color tint) {
    auto* sdl = dynamic_cast<const SdlTexture*>(&texture);
    // A texture whose renderer is gone locks to null and is refused by a live renderer. After
    // DestroyRenderer alive_ is null as well, so the texture passes this test and DrawGeometry
    // stops at the null renderer.
    if (!sdl || sdl->owner_.lock() != alive_) {
        Log::Warning("renderer: a texture of another renderer was drawn; skipped");
        return;
    }
    if (sdl->w_ <= 0 || sdl->h_ <= 0) return;
    // SDL_RenderGeometry wants texture coordinates from 0 to 1: a source at x 64 and 32 wide in a
    // 256 pixel texture becomes 0.25 and 0.125. The size check above keeps this from dividing by
    // zero.
    FRect uv{source.x / static_cast<float>(sdl->w_), source.y / static_cast<float>(sdl->h_),
             source.w / static_cast<float>(sdl->w_), source.h / static_cast<float>(sdl->h_)};
    if (recording()) {
        Command c;
        c.kind = Command::Kind::Quad;
        c.opaque = sdl->opaque_;
        c.serial = sdl->serial_;
        // Valid until EndFrame has replayed the frame, because a texture dropped before then is
        // only put on the doomed list.
        c.texture = sdl->texture_;
        c.rect = uv;
        std::copy_n(corners, 4, c.corners);
        c.color = tint;
        Record(c);
        return;
    }
    DrawGeometry(sdl->texture_, sdl->opaque_, &uv, corners, tint);
}

void SdlRenderer::FillQuad(const Vec2 corners[4], Color color) {
    if (recording()) {
        Command c;
        c.kind = Command::Kind::Fill;
        std::copy_n(corners, 4, c.corners);
        c.color = color;
        Record(c);
        return;
    }
    DrawGeometry(nullptr, false, nullptr, corners, color);
}

// Must call the Execute versions of the clip methods. In a live frame recording is still on, and
// PushClip would record the command again and come back here without end.
void SdlRenderer::Execute(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Quad:
            DrawGeometry(c.texture, c.opaque, &c.rect, c.corners, c.color);
            break;
        case Command::Kind::Fill:
            DrawGeometry(nullptr, false, nullptr, c.corners, c.color);
            break;
        case Command::Kind::PushClip:
            ExecutePushClip(c.rect);
            break;
        case Command::Kind::PopClip:
            ExecutePopClip();
            break;
    }
}

void SdlRenderer::EndFrame() {
    if (!renderer_) return;
    if (!recording()) {
        Present();
        return;
    }
    alive_->recording = false;
    const bool same = !dirty_ && frame_ == shown_ && frameOutputW_ == shownOutputW_ &&
                      frameOutputH_ == shownOutputH_ && frameClear_.r == shownClear_.r &&
                      frameClear_.g == shownClear_.g && frameClear_.b == shownClear_.b &&
                      frameClear_.a == shownClear_.a;
    if (same) {
        // Nothing goes to SDL for an unchanged frame; the picture on screen stays.
        clips_.clear();
        presented_ = false;
    } else {
        if (live_) {
            // Drawn straight onto the output: that is the kept picture only when the output
            // keeps its pixels; the canvas no longer holds what is shown.
            keptValid_ = window_ != nullptr;
        } else if (window_ != nullptr) {
            // Present reads partial_ to choose between sending the damaged rectangles and the
            // whole window. The canvas path leaves it false, as the canvas is copied out whole.
            partial_ = DrawFrame(keptValid_);
            keptValid_ = true;
        } else if (!DrawThroughCanvas()) {
            DrawFrame(false);
        }
        Present();
        dirty_ = false;
        // The old list becomes the next frame's buffer and keeps its memory. Texture pointers in
        // shown_ may dangle from now on, which is fine as long as it is only compared by serial
        // and asked for its boxes, never executed.
        std::swap(frame_, shown_);
        shownClear_ = frameClear_;
        shownOutputW_ = frameOutputW_;
        shownOutputH_ = frameOutputH_;
    }
    // Textures dropped while the frame was recorded.
    for (SDL_Texture* texture : alive_->doomed)
        SDL_DestroyTexture(texture);
    alive_->doomed.clear();
}

// Rounds outwards and then adds the margin: a box from 10.2 to 20.7 becomes 9 to 22. Too small a
// box would leave stale pixels behind, while one too large only costs some drawing.
SDL_Rect SdlRenderer::OutputBox(const Command& c) const {
    const Vec2 a = letterbox_.ToOutput(Vec2{c.box.x, c.box.y});
    const Vec2 b = letterbox_.ToOutput(Vec2{c.box.x + c.box.w, c.box.y + c.box.h});
    // A pixel more on each side: edges are rounded and filtered.
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))) - 1;
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y))) - 1;
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x))) + 1;
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y))) + 1;
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Collects the boxes of differing commands from both frames, as the old place has to be repainted
// as well as the new one, then merges them until none overlap. False when the output size or clear
// colour changed, since that touches everything.
bool SdlRenderer::FindDamage(std::vector<SDL_Rect>& rects) {
    rects.clear();
    if (frameOutputW_ != shownOutputW_ || frameOutputH_ != shownOutputH_ ||
        frameClear_.r != shownClear_.r || frameClear_.g != shownClear_.g ||
        frameClear_.b != shownClear_.b || frameClear_.a != shownClear_.a)
        return false;
    const SDL_Rect output{0, 0, frameOutputW_, frameOutputH_};
    auto add = [&](const Command& c) {
        if (c.kind == Command::Kind::PopClip) return;
        const SDL_Rect box = OutputBox(c);
        SDL_Rect inside{0, 0, 0, 0};
        if (SDL_IntersectRect(&box, &output, &inside)) rects.push_back(inside);
    };
    const size_t n = frame_.size();
    const size_t m = shown_.size();
    // Equal counts are compared by position, so one moved sprite gives just its old and its new
    // box.
    if (n == m) {
        // Usually only values moved: compare call by call.
        for (size_t i = 0; i < n; ++i) {
            if (frame_[i] == shown_[i]) continue;
            add(frame_[i]);
            add(shown_[i]);
        }
    } else {
        // Calls came or went: what lies between the common start and the common end.
        size_t head = 0;
        while (head < n && head < m && frame_[head] == shown_[head])
            ++head;
        size_t tail = 0;
        // The limits keep the common end from running into the common start. With one A now and
        // two A's shown, head is 1 and tail stays 0, so the second A counts as removed.
        while (tail < n - head && tail < m - head && frame_[n - 1 - tail] == shown_[m - 1 - tail])
            ++tail;
        for (size_t i = head; i < n - tail; ++i)
            add(frame_[i]);
        for (size_t i = head; i < m - tail; ++i)
            add(shown_[i]);
    }
    // Overlapping parts become one, so no pixel is drawn twice.
    std::vector<SDL_Rect>& parts = merged_;
    parts.clear();
    for (SDL_Rect r : rects) {
        for (size_t k = 0; k < parts.size();) {
            if (Overlap(parts[k], r)) {
                r = Union(parts[k], r);
                parts[k] = parts.back();
                parts.pop_back();
                // The grown rectangle may now reach a part that was passed over before. Each merge
                // takes one part off the list, so the restarts come to an end.
                k = 0;  // grown: look at the others again
            } else {
                ++k;
            }
        }
        parts.push_back(r);
    }
    rects.swap(parts);
    constexpr size_t kMaxParts = 64;
    // The parts no longer overlap, so the sum counts no pixel twice. For 720 by 1280, which is
    // 921600 pixels, the limit is 691200.
    long area = 0;
    for (const SDL_Rect& r : rects)
        area += static_cast<long>(r.w) * r.h;
    // Past three quarters of the output, or in too many pieces, the whole frame is as cheap.
    return rects.size() <= kMaxParts && area * 4 <= static_cast<long>(output.w) * output.h * 3;
}

// Repaints each part from its background up by replaying the whole command list, clipped to that
// part, so layers below and above a changed quad come out in the right order.
void SdlRenderer::DrawDamage() {
    const SDL_Rect viewport = ToPixels(letterbox_.viewport());
    for (const SDL_Rect& part : damage_) {
        // The part as the frame's start leaves it: bars black, the design its colour.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &part);
        SDL_Rect inside{0, 0, 0, 0};
        if (SDL_IntersectRect(&part, &viewport, &inside)) {
            SDL_SetRenderDrawColor(renderer_, frameClear_.r, frameClear_.g, frameClear_.b,
                                   frameClear_.a);
            SDL_RenderFillRect(renderer_, &inside);
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        // ApplyClip cuts every clip of the replay down to this part, so nothing outside it is
        // touched, where blending a second time would darken or brighten the picture.
        damageClip_ = &part;
        clips_.clear();
        ApplyClip();
        for (const Command& c : frame_) {
            // Clips are replayed even when they lie outside the part, because the stack has to be
            // right for the commands that follow.
            if (c.kind == Command::Kind::PushClip || c.kind == Command::Kind::PopClip) {
                Execute(c);
                continue;
            }
            if (Overlap(OutputBox(c), part)) Execute(c);
        }
        // Has to be reset, or the next ApplyClip would still be limited to this part.
        damageClip_ = nullptr;
        if (!clips_.empty()) break;  // unbalanced clips: reported when presented
    }
}

// The result tells whether damage_ describes what was drawn; after a full redraw it must not be
// used for presenting.
bool SdlRenderer::DrawFrame(bool kept) {
    if (kept && FindDamage(damage_)) {
        DrawDamage();
        return true;
    }
    Clear(frameClear_);
    for (const Command& c : frame_)
        Execute(c);
    return false;
}

bool SdlRenderer::DrawThroughCanvas() {
    if (canvasFailed_) return false;
    // The canvas has the exact size of the output, so a resize replaces it. The new one holds no
    // picture yet, hence keptValid_ is cleared and the frame is drawn whole.
    if (canvas_ == nullptr || canvasW_ != frameOutputW_ || canvasH_ != frameOutputH_) {
        if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
        keptValid_ = false;
        canvas_ = SDL_RenderTargetSupported(renderer_)
                      ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, frameOutputW_, frameOutputH_)
                      : nullptr;
        if (canvas_ == nullptr) {
            // Drawn whole every time instead.
            canvasFailed_ = true;
            return false;
        }
        canvasW_ = frameOutputW_;
        canvasH_ = frameOutputH_;
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, canvas_) != 0) {
        canvasFailed_ = true;
        return false;
    }
    DrawFrame(keptValid_);
    SDL_SetRenderTarget(renderer_, nullptr);
    // The clip is lifted so that the copy covers the bars as well as the design area.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    keptValid_ = true;
    return true;
}

// If flushing or sending the rectangles fails, it falls through to a full present.
void SdlRenderer::Present() {
    if (!clips_.empty()) {
        Log::Warning("renderer: frame ended with clips still pushed");
        clips_.clear();
    }
    // Has to happen before the present, after which the output's contents may be gone.
    if (keepFrames_) CaptureFrame();
    const bool partial = partial_;
    partial_ = false;
    presented_ = true;
    // Only the parts drawn again go out to the display.
    if (partial && SDL_RenderFlush(renderer_) == 0 &&
        SDL_UpdateWindowSurfaceRects(window_, damage_.data(), static_cast<int>(damage_.size())) ==
            0)
        return;
    SDL_RenderPresent(renderer_);
}

// Any failure empties lastFrame_, so ReadPixels reports false instead of handing out an older
// picture. Bars are left out, as only the viewport is read.
void SdlRenderer::CaptureFrame() {
    SDL_Rect vp = ToPixels(letterbox_.viewport());
    int dw = static_cast<int>(design_.x);
    int dh = static_cast<int>(design_.y);
    if (vp.w <= 0 || vp.h <= 0 || dw <= 0 || dh <= 0) {
        lastFrame_.clear();
        return;
    }
    std::vector<uint8_t> raw(static_cast<size_t>(vp.w) * vp.h * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, &vp, SDL_PIXELFORMAT_RGBA32, raw.data(), vp.w * 4) != 0) {
        lastFrame_.clear();
        return;
    }
    // Nearest sampling back to design size: the frame is for looking at, not for printing.
    lastFrame_.resize(static_cast<size_t>(dw) * dh * 4);
    for (int y = 0; y < dh; ++y) {
        int sy = std::min(vp.h - 1, y * vp.h / dh);
        for (int x = 0; x < dw; ++x) {
            // With a viewport 360 pixels wide and a design width of 720, column 101 takes its
            // pixel from column 50.
            int sx = std::min(vp.w - 1, x * vp.w / dw);
            std::copy_n(&raw[(static_cast<size_t>(sy) * vp.w + sx) * 4], 4,
                        &lastFrame_[(static_cast<size_t>(y) * dw + x) * 4]);
        }
    }
}

// False until a frame has been captured. An unchanged frame that was not presented leaves the copy
// in place, and it still matches the screen. The sizes are cut to whole numbers as in
// CaptureFrame, so they fit the buffer.
bool SdlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (lastFrame_.empty()) return false;
    rgba = lastFrame_;
    width = static_cast<int>(design_.x);
    height = static_cast<int>(design_.y);
    return true;
}

}  // namespace Platform
