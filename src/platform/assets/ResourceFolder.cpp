/*
 * Finds resource files under the engine's resource folder and reads them whole into strings. Both
 * Load overloads hand their extensions to LoadWith, which checks the name before it builds a path
 * and then tries candidates in order through ReadRegularFile. A refused name, an absent file and a
 * failed read all give nullopt.
 */
#include "platform/assets/ResourceFolder.h"

#include <fstream>
#include <sstream>

#include "platform/engine/Engine.h"

namespace Platform {
namespace {
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload reports a missing path as false instead of throwing. An empty
    // regular file still yields an empty string, not nullopt.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}
}  // namespace

bool ResourceFolder::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The <= lets a trailing slash be caught: for "a/" start reaches 2, the size, and the empty
    // last part is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool ResourceFolder::IsSafeFileName(std::string_view name) {
    return IsSafeRelativePath(name) && name.find('/') == std::string_view::npos;
}

std::optional<std::string> ResourceFolder::Load(std::string_view name) {
    return LoadWith(name, {".json", ".txt", ".bytes"});
}

std::optional<std::string> ResourceFolder::Load(std::string_view name, std::string_view extension) {
    return LoadWith(name, {extension});
}

std::optional<std::string> ResourceFolder::LoadWith(
    std::string_view name, std::initializer_list<std::string_view> extensions) {
    // Must come before the join, since operator/ drops the resource folder when its right side is
    // absolute.
    if (!IsSafeRelativePath(name)) return std::nullopt;
    const std::filesystem::path base = Engine::ResourceDir() / std::string(name);
    if (auto bytes = ReadRegularFile(base)) return bytes;
    for (std::string_view ext : extensions) {
        std::filesystem::path withExt = base;
        // Appends rather than replaces, so "a.b" becomes "a.b.json".
        withExt += std::string(ext);
        if (auto bytes = ReadRegularFile(withExt)) return bytes;
    }
    return std::nullopt;
}

std::filesystem::path ResourceFolder::PacksDir() {
    return Engine::ResourceDir() / std::string(kPacksFolder);
}

}  // namespace Platform
