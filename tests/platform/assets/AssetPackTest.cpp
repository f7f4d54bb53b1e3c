/*
 * Builds ZIP archives in memory with ZipWriter, seals some of them with PackCipher, opens the
 * bytes through AssetPack and reads the entries back by name. The early tests pin what a good pack
 * lists and returns, and which names it does not know. The later ones hand over unusable, cut or
 * altered bytes and expect an AssetError that carries the pack name given at opening. Most of them
 * share the archive made from kFiles, so a change to its entries also changes the expected
 * listings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "platform/assets/AssetError.h"
#include "platform/assets/AssetPack.h"
#include "platform/assets/PackCipher.h"
#include "platform/assets/ZipWriter.h"

namespace {
using Platform::AssetError;
using Platform::AssetPack;

// Sixteen characters, because PackCipher takes no other key length.
constexpr std::string_view kKey = "k3y-for-the-test";

// The map hands the entries over sorted by name and without duplicates, so ZipWriter::Add, which
// throws on a repeated name, is never given one twice.
std::string Zip(const std::map<std::string, std::string>& files) {
    Platform::ZipWriter zip;
    for (const auto& [name, data] : files)
        zip.Add(name, data);
    return zip.Finish();
}

// The binary entry needs its explicit length of 4: it starts with a zero byte, so building the
// string from the bare literal would stop there and give an empty one. Together with empty.txt it
// covers contents that C-string handling would lose.
const std::map<std::string, std::string> kFiles = {
    {"cat_config.json", R"({"items":[1,2,3]})"},
    {"sub/deeper/a.bin", std::string("\0\x01\x02\xff", 4)},
    {"empty.txt", ""},
};

// The detail of the AssetError that opening gives; fails the test when it opens.
std::string OpenError(std::string bytes, std::optional<std::string_view> key) {
    try {
        AssetPack::OpenBytes(std::move(bytes), "some_pack", key);
    } catch (const AssetError& e) {
        EXPECT_EQ(e.pack(), "some_pack");
        return e.detail();
    }
    // ADD_FAILURE records the failure without returning, which a function with a return value
    // needs. The empty string then also fails the caller's search for the expected detail.
    ADD_FAILURE() << "opened";
    return "";
}

TEST(AssetPackTest, ReadsEveryFileOfPlainAndSealedArchives) {
    const std::string archive = Zip(kFiles);
    struct Case {
        const char* kind;
        std::string bytes;
        std::optional<std::string_view> key;
    };
    const Case cases[] = {{"plain", archive, std::nullopt},
                          {"sealed", Platform::PackCipher::Seal(archive, kKey), kKey}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto pack = AssetPack::OpenBytes(c.bytes, "some_pack", c.key);
        EXPECT_EQ(pack->name(), "some_pack");
        // The listing is expected in sorted order with full paths, and the folders "sub" and
        // "sub/deeper" do not appear in it.
        EXPECT_EQ(pack->AssetNames(),
                  (std::vector<std::string>{"cat_config.json", "empty.txt", "sub/deeper/a.bin"}));
        for (const auto& [name, data] : kFiles) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(pack->Contains(name));
            EXPECT_EQ(pack->Read(name), data);
        }
        // "sub" exists only as the leading part of another entry's name, so it counts as absent
        // for Contains and Read alike.
        EXPECT_FALSE(pack->Contains("sub"));
        // A missing entry is nullopt and not an empty string; empty.txt above reads as "", so
        // callers can tell the two apart.
        EXPECT_EQ(pack->Read("missing.json"), std::nullopt);
        EXPECT_EQ(pack->Read("sub"), std::nullopt);
    }
}

TEST(AssetPackTest, PathsOutsideTheArchiveReadNothing) {
    auto pack = AssetPack::OpenBytes(Zip(kFiles), "some_pack", std::nullopt);
    // Two of these would reach real entries if names were tidied up first:
    // "sub/../cat_config.json" would become cat_config.json, and the backslash form
    // sub/deeper/a.bin. Expecting nothing pins that names are matched as given.
    for (const char* path : {"../cat_config.json", "sub/../cat_config.json", "/etc/passwd",
                             "../../../../etc/passwd", "sub\\deeper\\a.bin"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(pack->Contains(path));
        EXPECT_EQ(pack->Read(path), std::nullopt);
    }
}

TEST(AssetPackTest, OpenPacksKeepTheirFilesApart) {
    // Both packs hold an "a.json" with different text, so a lookup shared between open packs would
    // return the wrong one.
    auto first = AssetPack::OpenBytes(Zip({{"a.json", "first"}}), "first", std::nullopt);
    {
        auto second = AssetPack::OpenBytes(Zip({{"a.json", "second"}, {"b.json", "b"}}), "second",
                                           std::nullopt);
        EXPECT_EQ(first->Read("a.json"), "first");
        EXPECT_EQ(second->Read("a.json"), "second");
        EXPECT_FALSE(first->Contains("b.json"));
    }
    // Closing one pack leaves the other readable.
    EXPECT_EQ(first->Read("a.json"), "first");
    // An archive without entries is still a valid ZIP and opens with an empty listing, unlike
    // input of zero bytes, which is refused further down.
    auto third = AssetPack::OpenBytes(Zip({}), "empty", std::nullopt);
    EXPECT_TRUE(third->AssetNames().empty());
}

// Entries whose names hold an empty part ("/", "a//b") used to list their folder again and
// again until the stack ran out; listing now names only the files that can be asked for.
TEST(AssetPackTest, EntriesWithEmptyNamePartsAreNotListedForEver) {
    // The writer refuses such names, so they are put in afterwards (same length, the CRC
    // covers only the data).
    std::string archive = Zip({{"a.json", "{}"}, {"@", "x"}, {"d@@e", "y"}, {"f/@", "z"}});
    // Turns "@" into "/", "d@@e" into "d//e" and "f/@" into "f//". A ZIP stores each name twice,
    // in the local header and in the central directory, and the sweep over the whole archive
    // changes both copies alike.
    for (char& c : archive) {
        if (c == '@') c = '/';
    }
    auto pack = AssetPack::OpenBytes(archive, "some_pack", std::nullopt);
    const std::vector<std::string> names = pack->AssetNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "a.json"), names.end());
    // Which of the odd names get listed is left open. Those that are must be found by Contains and
    // must not consist of slashes alone.
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(pack->Contains(name));
        EXPECT_NE(name.find_first_not_of('/'), std::string::npos);
    }
    EXPECT_EQ(pack->Read("a.json"), "{}");
}

TEST(AssetPackTest, UnusableInputIsRefusedNamingThePack) {
    const std::string archive = Zip(kFiles);
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::string_view> key;
        const char* detail;
    };
    // The cases fail at different stages. A plain pack opened with a key is stopped by the
    // cipher's format check, another key by its authentication, while the sealed garbage decrypts
    // properly and is turned down only when read as a ZIP.
    const Case cases[] = {
        {"empty file", "", std::nullopt, "not a ZIP archive"},
        {"text", "just some text, no archive at all", std::nullopt, "not a readable ZIP archive"},
        {"sealed pack read as plain", Platform::PackCipher::Seal(archive, kKey), std::nullopt,
         "not a readable ZIP archive"},
        {"plain pack read as sealed", archive, kKey, "not an encrypted pack"},
        {"sealed with another key", Platform::PackCipher::Seal(archive, "another-key-0000"), kKey,
         "refused"},
        {"sealed garbage", Platform::PackCipher::Seal("not a zip", kKey), kKey,
         "not a readable ZIP archive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only a fragment of the detail is searched for, so the messages may say more without
        // breaking the test.
        EXPECT_NE(OpenError(c.bytes, c.key).find(c.detail), std::string::npos);
    }
}

TEST(AssetPackTest, MissingFileIsRefusedNamingThePackAndThePath) {
    const auto path = std::filesystem::temp_directory_path() / "mewvale-no-such-pack";
    try {
        // The pack name passed in differs from the file's own name, which shows that the error
        // reports the argument and gives the path separately in its detail.
        AssetPack::OpenFile(path, "jsonmeta_ept", kKey);
        FAIL() << "opened";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.pack(), "jsonmeta_ept");
        EXPECT_NE(e.detail().find("missing file"), std::string::npos);
        EXPECT_NE(e.detail().find(path.string()), std::string::npos);
    }
}

// Truncated and garbled packs: whatever the bytes, opening and reading either work or end in
// an AssetError naming the pack; nothing crashes (the sanitizers watch the reads).
TEST(AssetPackTest, TruncatedOrGarbledInputNeverCrashes) {
    const std::string archive = Zip(kFiles);
    const std::string sealed = Platform::PackCipher::Seal(archive, kKey);
    // Returns true when opening and all reads succeed, false on an AssetError. An exception of
    // another type leaves the lambda and fails the test. The names of kFiles are read as well as
    // the listed ones, since damage may drop an entry from the listing.
    auto tryAll = [](const std::string& bytes, std::optional<std::string_view> key) {
        try {
            auto pack = AssetPack::OpenBytes(bytes, "fuzzed", key);
            for (const auto& name : pack->AssetNames())
                pack->Read(name);
            for (const auto& entry : kFiles)
                pack->Read(entry.first);
            return true;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.pack(), "fuzzed");
            EXPECT_FALSE(e.detail().empty());
            return false;
        }
    };

    // The sealed bytes are longer than the archive by the cipher's header, so each prefix taken
    // here is incomplete for both. The plain result is ignored, as only the sealed form must
    // refuse every cut.
    for (size_t len = 0; len < archive.size(); ++len) {
        SCOPED_TRACE(len);
        tryAll(archive.substr(0, len), std::nullopt);
        // Under the cipher, nothing short of the whole pack gets through.
        EXPECT_FALSE(tryAll(sealed.substr(0, len), kKey));
    }

    // The fixed seed makes each run repeat the same damage, so the round number in a failure's
    // trace is enough to reproduce it.
    std::mt19937 rng(20260310);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        std::string plain = archive;
        std::string enc = sealed;
        const int flips = 1 + static_cast<int>(rng() % 8);
        // Between one and eight bytes are hit. The plain copy may be given the value it already
        // had, but XOR with 1 to 255 always changes the byte it touches, which is why a refusal is
        // demanded of the sealed copy alone.
        for (int i = 0; i < flips; ++i) {
            plain[rng() % plain.size()] = static_cast<char>(rng());
            enc[rng() % enc.size()] ^= static_cast<char>(1 + rng() % 255);
        }
        tryAll(plain, std::nullopt);
        EXPECT_FALSE(tryAll(enc, kKey));
    }
}

}  // namespace
