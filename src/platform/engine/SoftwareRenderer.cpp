/*
 * Creates a 32-bit RGBA surface in memory, attaches SDL's software renderer to it and hands that
 * renderer to the SdlRenderer base. The public constructors make the surface first and delegate to
 * the private one, which keeps the pointer for ReadPixels and the destructor.
 */
#include "platform/engine/SoftwareRenderer.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {
SDL_Surface* MakeSurface(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("software renderer: empty picture size");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    return s;
}

SDL_Renderer* MakeRenderer(SDL_Surface* surface) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        // The message is copied before the free, since later SDL calls may replace it. The surface
        // is freed here because the destructor does not run for an object whose constructor threw.
        std::string error = SDL_GetError();
        SDL_FreeSurface(surface);
        throw std::runtime_error("software renderer: " + error);
    }
    return r;
}
}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height)
    : SoftwareRenderer(MakeSurface(width, height),
                       Vec2{static_cast<float>(width), static_cast<float>(height)}) {}

SoftwareRenderer::SoftwareRenderer(int width, int height, Vec2 designSize)
    : SoftwareRenderer(MakeSurface(width, height), designSize) {}

SoftwareRenderer::SoftwareRenderer(SDL_Surface* surface, Vec2 designSize)
    : SdlRenderer(MakeRenderer(surface), designSize), surface_(surface) {}

SoftwareRenderer::~SoftwareRenderer() {
    // The renderer draws into the surface, so it goes first.
    DestroyRenderer();
    SDL_FreeSurface(surface_);
}

bool SoftwareRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    width = surface_->w;
    height = surface_->h;
    size_t row = static_cast<size_t>(width) * 4;
    rgba.resize(row * static_cast<size_t>(height));
    const auto* src = static_cast<const uint8_t*>(surface_->pixels);
    for (int y = 0; y < height; ++y) {
        // Rows are copied one at a time because the surface's pitch may exceed width * 4 while the
        // output is packed: at width 3, row y starts at byte 12 * y.
        std::memcpy(&rgba[row * static_cast<size_t>(y)],
                    src + static_cast<size_t>(y) * surface_->pitch, row);
    }
    return true;
}

}  // namespace Platform
