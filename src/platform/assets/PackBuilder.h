#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The build side of the packs: a folder of resources into the bytes of one pack file.
class PackBuilder {
  public:
    // A stored ZIP archive of every file under `folder`, by its path relative to the folder,
    // in sorted order so the same folder always gives the same archive. Hidden files (a name
    // starting with '.') are left out. Throws std::runtime_error for a missing folder or an
    // unreadable file.
    static std::string ZipFolder(const std::filesystem::path& folder);
    // The pack file: the archive as it is, or sealed with `key` (PackCipher).
    static std::string Build(const std::filesystem::path& folder,
                             std::optional<std::string_view> key);
};

}  // namespace Platform
