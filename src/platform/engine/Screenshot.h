#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

class Renderer;

// PNG files of rendered frames.
class Screenshot {
  public:
    // The renderer's last frame. False (with `error` set) when there is no frame or the file
    // cannot be written.
    static bool Save(Renderer& renderer, const std::filesystem::path& file, std::string& error);
    static bool SavePng(const std::vector<uint8_t>& rgba, int width, int height,
                        const std::filesystem::path& file, std::string& error);
};

}  // namespace Platform
