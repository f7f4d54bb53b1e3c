#include "platform/assets/AssetPack.h"

#include <physfs.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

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
// PhysicsFS reads the archive through this stream over the pack's buffer. PhysicsFS 3.0's own
// memory stream (PHYSFS_mountMemory) leaks on every mount; this one is freed by PhysicsFS at
// unmount, and every file opened in the archive gets a duplicate with its own position.
struct BufferStream {
    const std::string* bytes;
    PHYSFS_uint64 pos = 0;

    static BufferStream& Of(PHYSFS_Io* io) { return *static_cast<BufferStream*>(io->opaque); }

    static PHYSFS_sint64 Read(PHYSFS_Io* io, void* buf, PHYSFS_uint64 len) {
        auto& s = Of(io);
        const PHYSFS_uint64 left = s.bytes->size() - s.pos;
        if (len > left) len = left;
        std::memcpy(buf, s.bytes->data() + s.pos, static_cast<size_t>(len));
        s.pos += len;
        return static_cast<PHYSFS_sint64>(len);
    }
    static PHYSFS_sint64 Write(PHYSFS_Io*, const void*, PHYSFS_uint64) {
        PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
        return -1;
    }
    static int Seek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
        auto& s = Of(io);
        if (offset > s.bytes->size()) {
            PHYSFS_setErrorCode(PHYSFS_ERR_PAST_EOF);
            return 0;
        }
        s.pos = offset;
        return 1;
    }
    static PHYSFS_sint64 Tell(PHYSFS_Io* io) { return static_cast<PHYSFS_sint64>(Of(io).pos); }
    static PHYSFS_sint64 Length(PHYSFS_Io* io) {
        return static_cast<PHYSFS_sint64>(Of(io).bytes->size());
    }
    static PHYSFS_Io* Duplicate(PHYSFS_Io* io) { return New(*Of(io).bytes); }
    static int Flush(PHYSFS_Io*) { return 1; }
    static void Destroy(PHYSFS_Io* io) {
        delete &Of(io);
        delete io;
    }

    static PHYSFS_Io* New(const std::string& bytes) {
        auto* io = new PHYSFS_Io{
            0,      new BufferStream{&bytes}, Read, Write, Seek, Tell, Length, Duplicate, Flush,
            Destroy};
        return io;
    }
};

// PhysicsFS refuses a ZIP archive without entries (only the end record), yet an empty
// resource folder packs into one: such a pack simply has no files.
bool IsEmptyZip(const std::string& archive) {
    constexpr size_t kEndRecord = 22;
    if (archive.size() < kEndRecord || archive.compare(0, 4, "PK\x05\x06", 4) != 0) return false;
    auto u16 = [&](size_t at) {
        return static_cast<unsigned>(static_cast<uint8_t>(archive[at])) |
               static_cast<unsigned>(static_cast<uint8_t>(archive[at + 1])) << 8;
    };
    return u16(8) == 0 && u16(10) == 0 && kEndRecord + u16(20) == archive.size();
}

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
    if (IsEmptyZip(archive_)) return;
    PHYSFS_Io* io = BufferStream::New(archive_);
    if (PHYSFS_mountIo(io, mountName_.c_str(), mountPoint_.c_str(), 1) == 0) {
        // A failed mount leaves the stream to us.
        std::string error = Library::LastError();
        BufferStream::Destroy(io);
        throw AssetError(name_, "not a readable ZIP archive (PhysicsFS: " + error + ")");
    }
    mounted_ = true;
}

AssetPack::~AssetPack() {
    if (mounted_) PHYSFS_unmount(mountName_.c_str());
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
    // Folders still to list, walked without recursion: an archive decides how deep it goes.
    std::vector<std::string> folders{""};
    while (!folders.empty()) {
        const std::string dir = std::move(folders.back());
        folders.pop_back();
        const std::string full = dir.empty() ? mountPoint_ : PathOf(dir);
        char** list = PHYSFS_enumerateFiles(full.c_str());
        if (!list) continue;
        for (char** it = list; *it; ++it) {
            // An entry named "/" or "a//b" shows as an empty name, which would list the same
            // folder again for ever; such entries cannot be asked for by name anyway.
            const std::string_view part(*it);
            if (part.empty() || part == "." || part == "..") continue;
            std::string rel = dir.empty() ? std::string(part) : dir + "/" + std::string(part);
            PHYSFS_Stat stat{};
            if (PHYSFS_stat(PathOf(rel).c_str(), &stat) == 0) continue;
            if (stat.filetype == PHYSFS_FILETYPE_DIRECTORY) {
                folders.push_back(std::move(rel));
            } else if (stat.filetype == PHYSFS_FILETYPE_REGULAR) {
                out.push_back(std::move(rel));
            }
        }
        PHYSFS_freeList(list);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace Platform
