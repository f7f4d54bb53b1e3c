#pragma once

#include "platform/engine/SdlRenderer.h"

struct SDL_Surface;

namespace Platform {

// Draws at design size into an RGBA picture in memory: headless runs, screenshots, tests.
class SoftwareRenderer final : public SdlRenderer {
  public:
    // Throws std::runtime_error when SDL cannot make the picture.
    explicit SoftwareRenderer(int width = 720, int height = 1280);
    // A picture of another size that shows the design area letterboxed into it, as a window
    // of that size would.
    SoftwareRenderer(int width, int height, Vec2 designSize);
    ~SoftwareRenderer() override;

    // The picture as it is now (the last frame once EndFrame ran).
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;

  private:
    SoftwareRenderer(SDL_Surface* surface, Vec2 designSize);

    SDL_Surface* surface_;
};

}  // namespace Platform
