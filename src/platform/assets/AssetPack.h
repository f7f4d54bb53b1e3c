#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// One opened pack: a ZIP archive read through PhysicsFS, from a plain pack file or from the
// archive inside a sealed one (PackCipher) after decryption. The archive stays in memory and
// mounted until the pack is destroyed. Main thread only.
class AssetPack {
  public:
    // Reads and opens pack file `file` under the name `name`. With a key the file must be a
    // sealed pack of that key; without, a plain ZIP archive. Throws AssetError naming the pack
    // when the file is missing, unreadable, refused by the cipher or not a ZIP archive.
    static std::unique_ptr<AssetPack> OpenFile(const std::filesystem::path& file,
                                               const std::string& name,
                                               std::optional<std::string_view> key);
    // The same for pack bytes already in memory.
    static std::unique_ptr<AssetPack> OpenBytes(std::string bytes, const std::string& name,
                                                std::optional<std::string_view> key);
    ~AssetPack();
    AssetPack(const AssetPack&) = delete;
    AssetPack& operator=(const AssetPack&) = delete;

    const std::string& name() const { return name_; }
    // `asset` is the entry's path inside the archive ("cat_config.json", "sub/a.png").
    bool Contains(std::string_view asset) const;
    // The bytes of an entry; nothing when the pack has no such file. Throws AssetError when the
    // entry cannot be read (a damaged archive).
    std::optional<std::string> Read(std::string_view asset) const;
    // Every file of the archive, with its path, sorted.
    std::vector<std::string> AssetNames() const;

  private:
    class Library;
    AssetPack(std::string name, std::string archive);
    std::string PathOf(std::string_view asset) const;

    std::shared_ptr<Library> library_;
    std::string name_;
    // PhysicsFS reads the archive from this buffer while it is mounted.
    std::string archive_;
    std::string mountName_;
    std::string mountPoint_;
    bool mounted_ = false;
};

}  // namespace Platform
