/*
 * Packs a resource folder into the bytes of one pack file. ZipFolder lists the files, sorts them
 * by archive path and adds them to a ZipWriter, and Build seals the result when a key is given.
 */
#include "platform/assets/PackBuilder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/assets/PackCipher.h"
#include "platform/assets/ZipWriter.h"

namespace Platform {
namespace fs = std::filesystem;

std::string PackBuilder::ZipFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw std::runtime_error("no resource folder " + folder.string());

    std::vector<std::pair<std::string, fs::path>> files;
    for (auto it = fs::recursive_directory_iterator(folder);
         it != fs::recursive_directory_iterator(); ++it) {
        const std::string leaf = it->path().filename().string();
        if (!leaf.empty() && leaf.front() == '.') {
            // Skipping the folder entry alone would still descend into it, and files inside
            // without a leading dot would be packed.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        // The generic form uses forward slashes on every platform, as in "sub/a.png".
        files.emplace_back(fs::relative(it->path(), folder).generic_string(), it->path());
    }
    std::sort(files.begin(), files.end());

    ZipWriter zip;
    for (const auto& [name, path] : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        if (in) bytes << in.rdbuf();
        // An empty file sets the fail bit on bytes, not on in, so it passes and is added without
        // content.
        if (!in || in.bad()) throw std::runtime_error("cannot read " + path.string());
        zip.Add(name, bytes.str());
    }
    return zip.Finish();
}

std::string PackBuilder::Build(const fs::path& folder, std::optional<std::string_view> key) {
    std::string archive = ZipFolder(folder);
    return key ? PackCipher::Seal(archive, *key) : archive;
}

}  // namespace Platform
