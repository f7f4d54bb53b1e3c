#pragma once

#include <filesystem>

namespace Platform {

// Where the app keeps its files when no --data-dir is given, and where its resources are.
class DataFolder {
  public:
    // The platform's per-user folder for the app (SDL's preference path).
    static std::filesystem::path Default();
    // The built-in resources next to the executable.
    static std::filesystem::path Resources();
};

}  // namespace Platform
