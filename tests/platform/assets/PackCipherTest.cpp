/*
 * Seals a short text with PackCipher and opens it again, then checks that a wrong key, a changed
 * byte or a missing tail ends in an AssetError naming the pack. Seal and Open are used as a pair,
 * and the byte positions in the tampering test pin the header layout.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/assets/AssetError.h"
#include "platform/assets/PackCipher.h"

namespace {
using Platform::AssetError;
using Platform::PackCipher;

constexpr std::string_view kKey = "0123456789abcdef";
// Only the first bytes resemble a ZIP. The cipher treats its input as opaque bytes, so no real
// archive is needed here.
const std::string kArchive = "PK\x03\x04 pretend archive with some bytes in it";

// The error of opening `sealed` with `key`; fails the test when it opens.
std::string OpenError(const std::string& sealed, std::string_view key = kKey) {
    try {
        PackCipher::Open(sealed, key, "test_ept");
    } catch (const AssetError& e) {
        EXPECT_EQ(e.pack(), "test_ept");
        return e.what();
    }
    ADD_FAILURE() << "opened";
    return "";
}

TEST(PackCipherTest, SealedArchiveOpensWithItsKeyAndHidesThePlainText) {
    std::string sealed = PackCipher::Seal(kArchive, kKey);
    // The body is exactly as long as the plain text, with no padding. An empty archive therefore
    // seals to the header alone, and that must open too.
    ASSERT_EQ(sealed.size(), PackCipher::kHeaderSize + kArchive.size());
    EXPECT_EQ(sealed.substr(0, 4), "MVPK");
    EXPECT_EQ(sealed.find("pretend archive"), std::string::npos);
    EXPECT_EQ(PackCipher::Open(sealed, kKey, "test_ept"), kArchive);
    // A fresh nonce per seal: the same archive never gives the same bytes twice.
    EXPECT_NE(PackCipher::Seal(kArchive, kKey), sealed);
    EXPECT_EQ(PackCipher::Open(PackCipher::Seal("", kKey), kKey, "test_ept"), "");
}

TEST(PackCipherTest, AnotherKeyIsRefused) {
    std::string sealed = PackCipher::Seal(kArchive, kKey);
    // The key differs from kKey only in the case of its last letter, a single bit.
    EXPECT_NE(OpenError(sealed, "0123456789abcdeF").find("refused"), std::string::npos);
}

TEST(PackCipherTest, AFlippedByteAnywhereIsRefused) {
    const std::string sealed = PackCipher::Seal(kArchive, kKey);
    struct Case {
        const char* part;
        size_t offset;
        const char* error;
    };
    // Magic and version have messages of their own. The reserved bytes are not ignored: a change
    // there is refused just like one in the nonce, the tag or the body. The nonce fills offsets 8
    // to 19, the tag starts at 20.
    const Case cases[] = {
        {"magic", 0, "not an encrypted pack"},
        {"version", 4, "unsupported format version"},
        {"reserved", 6, "refused"},
        {"nonce", 8, "refused"},
        {"tag", 20, "refused"},
        {"first body byte", PackCipher::kHeaderSize, "refused"},
        {"last body byte", sealed.size() - 1, "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        std::string tampered = sealed;
        tampered[c.offset] = static_cast<char>(tampered[c.offset] ^ 0x01);
        EXPECT_NE(OpenError(tampered).find(c.error), std::string::npos);
    }
}

TEST(PackCipherTest, EveryTruncationIsRefused) {
    const std::string sealed = PackCipher::Seal(kArchive, kKey);
    // The check sits inside OpenError, which fails the test if a prefix opens. The message is not
    // pinned here.
    for (size_t len = 0; len < sealed.size(); ++len) {
        SCOPED_TRACE(len);
        OpenError(sealed.substr(0, len));
    }
}

TEST(PackCipherTest, KeysMustBeSixteenBytes) {
    // A bad key length is an invalid_argument when sealing but an AssetError when opening.
    EXPECT_THROW(PackCipher::Seal(kArchive, "short"), std::invalid_argument);
    std::string sealed = PackCipher::Seal(kArchive, kKey);
    EXPECT_NE(OpenError(sealed, "0123456789abcdef0").find("16 bytes"), std::string::npos);
}

}  // namespace
