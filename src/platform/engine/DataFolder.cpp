#include "platform/engine/DataFolder.h"

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>
#include <system_error>

#include "InstallLayout.h"
#include "platform/engine/Log.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

bool HoldsFiles(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec) && !fs::is_empty(dir, ec);
}

// Removes `dir` when it is an empty folder; anything in it stays.
void RemoveIfEmpty(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec) && fs::is_empty(dir, ec)) fs::remove(dir, ec);
}

// Copies `from` into a fresh `staging` folder, then puts it in the place of the empty `to`;
// `from` is removed only once the copy is complete. False with the reason on failure, and
// `to` stays empty.
bool CopyAcross(const fs::path& from, const fs::path& staging, const fs::path& to,
                std::string& why) {
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::copy(from, staging, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (!ec) fs::rename(staging, to, ec);
    if (ec) {
        why = ec.message();
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        return false;
    }
    fs::remove_all(from, ec);
    if (ec)
        Log::Warning("the old save folder " + from.string() + " could not be removed (" +
                     ec.message() + "); the save is in " + to.string());
    return true;
}

}  // namespace

fs::path DataFolder::Default() {
    char* raw = SDL_GetPrefPath("", kFolderName);
    if (!raw)
        throw std::runtime_error(std::string("no folder for the app's data: ") + SDL_GetError());
    fs::path dir = fs::path(raw).lexically_normal();
    SDL_free(raw);
    if (!dir.has_filename()) dir = dir.parent_path();
        // Phones have one folder per app and nothing of earlier desktop versions to move.
#ifdef __ANDROID__
    return dir;
#else
    return Prepare(dir.parent_path());
#endif
}

fs::path DataFolder::Prepare(const fs::path& base) {
    const fs::path dir = base / kFolderName;
    const fs::path oldParent = base / "Mewvale";
    const fs::path old = oldParent / "Mewvale";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir))
        throw std::runtime_error("cannot make the save folder " + dir.string() + ": " +
                                 (ec ? ec.message() : std::string("not a folder")));
    if (!HoldsFiles(old)) {
        RemoveIfEmpty(old);
        RemoveIfEmpty(oldParent);
        return dir;
    }
    if (HoldsFiles(dir)) {
        Log::Warning("an older save stays in " + old.string() + "; the game uses the save in " +
                     dir.string());
        return dir;
    }
    // One step on the same file system: the old folder takes the place of the empty new one.
    fs::rename(old, dir, ec);
    std::string why = ec.message();
    if (ec && !CopyAcross(old, base / (std::string(kFolderName) + ".moving"), dir, why)) {
        Log::Warning("cannot move the save from " + old.string() + " to " + dir.string() + " (" +
                     why + "); this start uses the old folder");
        return old;
    }
    RemoveIfEmpty(oldParent);
    Log::Info("the save moved from " + old.string() + " to " + dir.string());
    return dir;
}

fs::path DataFolder::Resources() {
    std::array<char, 4096> buf{};
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    fs::path exeDir = n > 0
                          ? fs::path(std::string(buf.data(), static_cast<size_t>(n))).parent_path()
                          : fs::current_path();
    // A build folder keeps the resources next to the game; an installed game finds them in
    // its prefix's data folder.
    const fs::path beside = exeDir / "resources";
    std::error_code ec;
    if (fs::is_directory(beside, ec)) return beside;
    const fs::path installed = (exeDir / MEWVALE_INSTALLED_RESOURCES).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed;
    return beside;
}

std::filesystem::path DataFolder::Scratch() {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    if (std::filesystem::is_directory(shm, ec) && access(shm.c_str(), W_OK) == 0) return shm;
    return std::filesystem::temp_directory_path();
}

}  // namespace Platform
