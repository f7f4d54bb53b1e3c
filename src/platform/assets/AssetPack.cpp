#include "platform/assets/AssetPack.h"

#include <physfs.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/assets/AssetError.h"
#include "platform/assets/PackCipher.h"

namespace Platform {

// PhysicsFS is one library-wide state: initialised while any pack is open.
class AssetPack::Library {
  public:
    static std::shared_ptr<Library> Acquire(const std::string& packName) {
        static std::weak_ptr<Library> current;
        if (auto lib = current.lock()) return lib;
        if (PHYSFS_init(nullptr) == 0) throw AssetError(packName, "PhysicsFS: " + LastError());
        auto lib = std::shared_ptr<Library>(new Library());
        current = lib;
        return lib;
    }
    ~Library() { PHYSFS_deinit(); }

    std::string NextMountId() { return "p" + std::to_string(++mounts_); }

    static std::string LastError() {
        const char* text = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
        return text ? text : "unknown error";
    }

  private:
    Library() = default;
    unsigned long mounts_ = 0;
};

namespace {
std::string ReadFileBytes(const std::filesystem::path& file, const std::string& name) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw AssetError(name, "missing file " + file.string());
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    if (!in || in.bad()) throw AssetError(name, "cannot read " + file.string());
    return bytes.str();
}
}  // namespace

std::unique_ptr<AssetPack> AssetPack::OpenFile(const std::filesystem::path& file,
                                               const std::string& name,
                                               std::optional<std::string_view> key) {
    return OpenBytes(ReadFileBytes(file, name), name, key);
}

std::unique_ptr<AssetPack> AssetPack::OpenBytes(std::string bytes, const std::string& name,
                                                std::optional<std::string_view> key) {
    std::string archive = key ? PackCipher::Open(bytes, *key, name) : std::move(bytes);
    return std::unique_ptr<AssetPack>(new AssetPack(name, std::move(archive)));
}

AssetPack::AssetPack(std::string name, std::string archive)
    : library_(Library::Acquire(name)), name_(std::move(name)), archive_(std::move(archive)) {
    std::string id = library_->NextMountId();
    // Unique names keep packs apart in PhysicsFS's single search path; the ".zip" ending makes
    // it try its ZIP reader first.
    mountName_ = id + ".zip";
    mountPoint_ = "/" + id;
    if (archive_.empty()) throw AssetError(name_, "empty file, not a ZIP archive");
    if (PHYSFS_mountMemory(archive_.data(), archive_.size(), nullptr, mountName_.c_str(),
                           mountPoint_.c_str(), 1) == 0)
        throw AssetError(name_,
                         "not a readable ZIP archive (PhysicsFS: " + Library::LastError() + ")");
}

AssetPack::~AssetPack() {
    PHYSFS_unmount(mountName_.c_str());
}

std::string AssetPack::PathOf(std::string_view asset) const {
    return mountPoint_ + "/" + std::string(asset);
}

bool AssetPack::Contains(std::string_view asset) const {
    PHYSFS_Stat stat{};
    return PHYSFS_stat(PathOf(asset).c_str(), &stat) != 0 &&
           stat.filetype == PHYSFS_FILETYPE_REGULAR;
}

std::optional<std::string> AssetPack::Read(std::string_view asset) const {
    if (!Contains(asset)) return std::nullopt;
    PHYSFS_File* file = PHYSFS_openRead(PathOf(asset).c_str());
    if (!file)
        throw AssetError(name_, "cannot open " + std::string(asset) +
                                    " (PhysicsFS: " + Library::LastError() + ")");
    // Read to the end rather than trusting the size the archive claims for the entry.
    std::string out;
    char chunk[16384];
    for (;;) {
        PHYSFS_sint64 n = PHYSFS_readBytes(file, chunk, sizeof chunk);
        if (n < 0) {
            std::string error = Library::LastError();
            PHYSFS_close(file);
            throw AssetError(name_,
                             "cannot read " + std::string(asset) + " (PhysicsFS: " + error + ")");
        }
        if (n == 0) break;
        out.append(chunk, static_cast<size_t>(n));
    }
    PHYSFS_close(file);
    return out;
}

std::vector<std::string> AssetPack::AssetNames() const {
    std::vector<std::string> out;
    std::function<void(const std::string&)> walk = [&](const std::string& dir) {
        std::string full = dir.empty() ? mountPoint_ : PathOf(dir);
        char** list = PHYSFS_enumerateFiles(full.c_str());
        if (!list) return;
        for (char** it = list; *it; ++it) {
            std::string rel = dir.empty() ? std::string(*it) : dir + "/" + *it;
            PHYSFS_Stat stat{};
            if (PHYSFS_stat(PathOf(rel).c_str(), &stat) == 0) continue;
            if (stat.filetype == PHYSFS_FILETYPE_DIRECTORY) {
                walk(rel);
            } else if (stat.filetype == PHYSFS_FILETYPE_REGULAR) {
                out.push_back(rel);
            }
        }
        PHYSFS_freeList(list);
    };
    walk("");
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace Platform
