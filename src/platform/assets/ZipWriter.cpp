/*
 * Builds a ZIP archive in memory. Add appends each file's local header, name and bytes to body_
 * and records its checksum, size and offset in entries_; Finish turns those records into the
 * central directory and closes the archive with the end record. Finish works on a copy of body_,
 * so it can be called again, also after further Adds.
 */
#include "platform/assets/ZipWriter.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace Platform {
namespace {
constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kCentralHeader = 0x02014b50;
constexpr uint32_t kEndOfCentral = 0x06054b50;
constexpr uint16_t kVersion = 20;
// Bit 11: names are UTF-8.
constexpr uint16_t kFlags = 0x0800;
// 1980-01-01 00:00, so the same folder always gives the same archive.
constexpr uint16_t kDosTime = 0;
constexpr uint16_t kDosDate = (1 << 5) | 1;

// Each entry is the result of pushing one byte value through eight shift steps, so Crc32 needs a
// single lookup per input byte.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();

// ZIP fields are little-endian whatever the host: 0x0800 is written as 00 08, and kLocalHeader
// comes out as "PK" followed by 3 and 4.
void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

constexpr uint64_t kMax32 = std::numeric_limits<uint32_t>::max();
}  // namespace

// Starts from all ones and inverts at the end, so empty data gives 0.
uint32_t ZipWriter::Crc32(std::string_view data) {
    uint32_t c = 0xFFFFFFFFu;
    for (char ch : data)
        c = kCrcTable[(c ^ static_cast<uint8_t>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// All checks run before body_ or entries_ change, so a refused file leaves the archive as it was.
// The name limit comes from the 16-bit length field.
void ZipWriter::Add(std::string_view name, std::string_view data) {
    if (name.empty() || name.front() == '/' || name.size() > 0xFFFF)
        throw std::invalid_argument("bad ZIP entry name: \"" + std::string(name) + "\"");
    for (const auto& e : entries_) {
        if (e.name == name)
            throw std::invalid_argument("duplicate ZIP entry: \"" + std::string(name) + "\"");
    }
    if (entries_.size() >= 0xFFFF) throw std::invalid_argument("too many ZIP entries");
    // 30 is the size of the fixed local header fields written below. Keeping body_ within 32 bits
    // also keeps every recorded offset in range.
    if (data.size() > kMax32 || body_.size() + 30 + name.size() + data.size() > kMax32)
        throw std::invalid_argument("ZIP archive would pass 4 GiB");

    // Built before the header is written, so the offset points at the header's first byte. With
    // "a.txt" holding 3 bytes as the first entry, its offset is 0 and the next entry's is 30 + 5 +
    // 3 = 38.
    Entry e{std::string(name), Crc32(data), static_cast<uint32_t>(data.size()),
            static_cast<uint32_t>(body_.size())};
    Put32(body_, kLocalHeader);
    Put16(body_, kVersion);
    Put16(body_, kFlags);
    Put16(body_, 0);  // stored
    Put16(body_, kDosTime);
    Put16(body_, kDosDate);
    Put32(body_, e.crc);
    // Compressed and uncompressed size, equal because the data is stored.
    Put32(body_, e.size);
    Put32(body_, e.size);
    Put16(body_, static_cast<uint16_t>(e.name.size()));
    Put16(body_, 0);
    body_ += e.name;
    body_ += data;
    entries_.push_back(std::move(e));
}

std::string ZipWriter::Finish() const {
    std::string out = body_;
    std::string central;
    for (const auto& e : entries_) {
        Put32(central, kCentralHeader);
        Put16(central, kVersion);  // made by
        Put16(central, kVersion);  // needed
        Put16(central, kFlags);
        Put16(central, 0);
        Put16(central, kDosTime);
        Put16(central, kDosDate);
        Put32(central, e.crc);
        Put32(central, e.size);
        Put32(central, e.size);
        Put16(central, static_cast<uint16_t>(e.name.size()));
        Put16(central, 0);  // extra
        Put16(central, 0);  // comment
        Put16(central, 0);  // disk
        Put16(central, 0);  // internal attributes
        Put32(central, 0);  // external attributes
        Put32(central, e.offset);
        central += e.name;
    }
    if (out.size() + central.size() > kMax32)
        throw std::invalid_argument("ZIP archive would pass 4 GiB");
    // Fits because Add stops at 0xFFFF entries.
    auto count = static_cast<uint16_t>(entries_.size());
    // Taken before the directory is appended: it starts where the file data ends.
    auto centralOffset = static_cast<uint32_t>(out.size());
    out += central;
    Put32(out, kEndOfCentral);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, count);
    Put16(out, count);
    Put32(out, static_cast<uint32_t>(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);  // comment
    return out;
}

}  // namespace Platform
