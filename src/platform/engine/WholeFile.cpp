/*
 * Writes the bytes to a sibling named with ".new" appended, then renames it over the target.
 */
#include "platform/engine/WholeFile.h"

#include <fstream>

namespace Platform {

std::error_code WholeFile::Replace(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temp = file;
    temp += ".new";
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Checked after close, which flushes: a full disk may show up only then. A failed open is
        // caught here too.
        if (!out) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
    }
    return ec;
}

}  // namespace Platform
