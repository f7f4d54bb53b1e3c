#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace Platform {

// Files written whole: the new contents go to a file beside the old one, which then takes its
// place, so a crash or a full disk never leaves half of one, and a failed write leaves nothing
// behind.
class WholeFile {
  public:
    // Empty on success; else what went wrong (the old file, if any, is unchanged).
    static std::error_code Replace(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace Platform
