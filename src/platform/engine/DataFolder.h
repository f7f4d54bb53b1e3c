#pragma once

#include <filesystem>

namespace Platform {

// Where the app keeps its files when no --data-dir is given, and where its resources are.
class DataFolder {
  public:
    // The name of the save folder in the user's data folder.
    static constexpr const char* kFolderName = "mewvale";

    // The platform's per-user folder for the app (SDL's preference path without an
    // organisation: ~/.local/share/mewvale on Linux), prepared as by Prepare.
    static std::filesystem::path Default();
    // The save folder in `base`, the user's data folder: base/mewvale, made when missing.
    // Earlier versions saved in base/Mewvale/Mewvale; that folder is moved here whole (the
    // store with its journal files and whatever else it holds) when the new folder is still
    // empty. When both hold files the new one is used and the old one stays where it is, with
    // a warning. When the move fails the old folder is used for this start, so nothing is
    // lost and the next start tries again. Throws std::runtime_error when there is no folder.
    static std::filesystem::path Prepare(const std::filesystem::path& base);
    // The built-in resources next to the executable.
    static std::filesystem::path Resources();
    // A folder for throw-away files: memory-backed where the system has one (/dev/shm on
    // Linux), else the system's temporary folder.
    static std::filesystem::path Scratch();
};

}  // namespace Platform
