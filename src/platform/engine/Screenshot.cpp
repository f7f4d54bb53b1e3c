/*
 * Writes RGBA pixels to a PNG file through SDL_image, either from a renderer's last frame or from
 * a caller's buffer. Failures come back as false with a message in error.
 */
#include "platform/engine/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/Renderer.h"

namespace Platform {

bool Screenshot::Save(Renderer& renderer, const std::filesystem::path& file, std::string& error) {
    std::vector<uint8_t> rgba;
    int w = 0;
    int h = 0;
    if (!renderer.ReadPixels(rgba, w, h)) {
        error = "no finished frame to save";
        return false;
    }
    return SavePng(rgba, w, h, file, error);
}

bool Screenshot::SavePng(const std::vector<uint8_t>& rgba, int width, int height,
                         const std::filesystem::path& file, std::string& error) {
    // SDL reads height rows of width * 4 bytes without knowing the vector's size, so the sizes
    // must agree: 2 x 3 needs 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "picture size does not match its pixels";
        return false;
    }
    // The surface borrows the pixels and does not copy them, so rgba must stay unchanged until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace Platform
