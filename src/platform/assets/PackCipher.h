#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// The sealed form of an encrypted pack: a ZIP archive under AES-128-GCM with the build's pack
// key (docs/asset-packs.md). GCM authenticates, so a flipped byte or another key is refused
// instead of handing a garbled archive to the ZIP reader.
//
//   offset  size  field
//   0       4     magic "MVPK"
//   4       1     format version (1)
//   5       3     reserved, zero
//   8       12    nonce, random per pack
//   20      16    GCM tag
//   36      n     the archive, encrypted
//
// Bytes 0..7 are authenticated as associated data.
class PackCipher {
  public:
    static constexpr std::string_view kMagic = "MVPK";
    static constexpr uint8_t kVersion = 1;
    static constexpr size_t kKeySize = 16;
    static constexpr size_t kNonceSize = 12;
    static constexpr size_t kTagSize = 16;
    static constexpr size_t kPrefixSize = 8;
    static constexpr size_t kHeaderSize = kPrefixSize + kNonceSize + kTagSize;

    // Seals `archive` under a fresh random nonce. Throws std::invalid_argument for a key that is
    // not 16 bytes.
    static std::string Seal(std::string_view archive, std::string_view key);
    // The archive inside a sealed pack. Throws AssetError naming `packName` for anything that is
    // not a sealed pack of this key.
    static std::string Open(std::string_view sealed, std::string_view key,
                            const std::string& packName);
};

}  // namespace Platform
