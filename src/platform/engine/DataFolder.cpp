#include "platform/engine/DataFolder.h"

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace Platform {

std::filesystem::path DataFolder::Default() {
    char* raw = SDL_GetPrefPath("Mewvale", "Mewvale");
    if (!raw)
        throw std::runtime_error(std::string("no folder for the app's data: ") + SDL_GetError());
    std::filesystem::path path(raw);
    SDL_free(raw);
    return path;
}

std::filesystem::path DataFolder::Resources() {
    std::array<char, 4096> buf{};
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    std::filesystem::path exeDir =
        n > 0 ? std::filesystem::path(std::string(buf.data(), static_cast<size_t>(n))).parent_path()
              : std::filesystem::current_path();
    return exeDir / "resources";
}

}  // namespace Platform
