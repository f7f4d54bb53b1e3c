#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Writes ZIP archives with stored (uncompressed) entries: all the packer needs, and readable
// by PhysicsFS and any unzip. Packs are small and mostly PNG and JSON, so deflate would buy
// little. No ZIP64: an entry or archive past 4 GiB, or more than 65535 entries, is refused.
class ZipWriter {
  public:
    // Adds a file; `name` uses '/' between folders. Throws std::invalid_argument for an empty,
    // absolute or duplicate name.
    void Add(std::string_view name, std::string_view data);
    // The finished archive.
    std::string Finish() const;

    static uint32_t Crc32(std::string_view data);

  private:
    struct Entry {
        std::string name;
        uint32_t crc = 0;
        uint32_t size = 0;
        uint32_t offset = 0;
    };
    std::vector<Entry> entries_;
    std::string body_;
};

}  // namespace Platform
