// An asset pack as the asset manager opens it: a plain ZIP archive, or a sealed pack under the
// build's key. The first byte picks how the rest is used: even, a plain pack file; odd, a
// sealed pack file (which the cipher must refuse unless it was sealed with the key), and in
// that case also the rest sealed with the key, which must open back to the same archive.
//
// Every file is either refused with AssetError naming the pack, or opens; then every file it
// lists can be read (or is refused the same way) and a file it does not list is absent.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "FuzzWorld.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/AssetPack.h"
#include "platform/assets/PackCipher.h"

namespace {

constexpr std::string_view kKey = "0123456789abcdef";
constexpr const char* kName = "fuzz_uipak_bundle";

void ReadAll(const Platform::AssetPack& pack) {
    for (const std::string& asset : pack.AssetNames()) {
        if (!pack.Contains(asset)) Fuzz::FuzzWorld::Fail("listed but not contained: " + asset);
        try {
            if (!pack.Read(asset)) Fuzz::FuzzWorld::Fail("listed but not readable: " + asset);
        } catch (const Platform::AssetError& e) {
            if (e.pack() != kName) Fuzz::FuzzWorld::Fail("an error naming another pack");
        }
    }
    if (pack.Read("no/such/file.json")) Fuzz::FuzzWorld::Fail("an unlisted file was read");
}

void Open(std::string bytes, bool sealed) {
    try {
        auto pack = Platform::AssetPack::OpenBytes(
            std::move(bytes), kName, sealed ? std::optional<std::string_view>(kKey) : std::nullopt);
        ReadAll(*pack);
    } catch (const Platform::AssetError& e) {
        if (e.pack() != kName) Fuzz::FuzzWorld::Fail("an error naming another pack");
    } catch (const std::exception& e) {
        Fuzz::FuzzWorld::Fail(std::string("the pack reader let through: ") + e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool sealed = (data[0] & 1) != 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    Open(rest, sealed);
    if (sealed) {
        const std::string archive =
            Platform::PackCipher::Open(Platform::PackCipher::Seal(rest, kKey), kKey, kName);
        if (archive != rest) Fuzz::FuzzWorld::Fail("a sealed archive opened to other bytes");
        Open(Platform::PackCipher::Seal(rest, kKey), true);
    }
    return 0;
}
