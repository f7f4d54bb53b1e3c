#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// Turns an SVG file into a PNG with the rasteriser the build uses for the game's art
// (rsvg-convert, Debian package librsvg2-bin). A tool path: the game itself never calls it.
class SvgRasterizer {
  public:
    // False with the reason in `error` when the program is missing or fails; a failed run
    // leaves no partial PNG behind.
    static bool ToPng(const std::filesystem::path& svg, const std::filesystem::path& png,
                      std::string& error);
};

}  // namespace Platform
