/*
 * Moves a save between two preference stores as a line of text and checks what arrives, what stays
 * and what is refused. Export turns one store into a code, Decode turns the text into either a
 * save or a failure, and Replace writes a decoded save into the other store. A code is a label, a
 * URL-safe Base64 body and a checksum, joined by dots. The refusal test builds its own codes with
 * valid checksums, so that faults in the payload are reached and not hidden behind a damaged code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "features/transfer/SaveTransfer.h"
#include "framework/Base64.h"
#include "platform/assets/ZipWriter.h"
#include "platform/prefs/PrefsStore.h"

namespace {
namespace fs = std::filesystem;
using Presenter::SaveTransfer;
using Refusal = SaveTransfer::Refusal;

// Fixed, so that the export time in the preview can be compared exactly.
constexpr int64_t kNow = 1773144000;

// Two stores in folders of their own: the one exported from and the one imported into.
class SaveTransferTest : public ::testing::Test {
  protected:
    // The random number keeps test runs at the same time out of each other's folders.
    SaveTransferTest()
        : root_(fs::temp_directory_path() /
                ("mewvale-transfer-" + std::to_string(std::random_device{}()))),
          from_(root_ / "from"),
          to_(root_ / "to") {}
    ~SaveTransferTest() override { fs::remove_all(root_); }

    // The form in which a record lies in the store: its JSON text in Base64.
    static std::string Record(const std::string& json) { return Master::Base64::Encode(json); }

    // A code around `payload` with a correct checksum, as a newer or broken build might write.
    static std::string CodeOf(const std::string& payload, const std::string& label = "MEWVALE1") {
        std::string body = Master::Base64::Encode(payload);
        // Padding goes because a code may not contain '='. The payload {} encodes to e30= and
        // travels as e30.
        while (!body.empty() && body.back() == '=')
            body.pop_back();
        for (char& c : body)
            c = c == '+' ? '-' : c == '/' ? '_' : c;
        char crc[9];
        // Computed last, over the body as it is sent. Leading zeros keep it at eight digits, so
        // 1a2b is written 00001a2b, and the ninth char of the buffer is the terminator.
        std::snprintf(crc, sizeof crc, "%08x", Platform::ZipWriter::Crc32(body));
        return label + "." + body + "." + crc;
    }

    void FillFrom() {
        // Thirty digits do not fit into 64 bits, so the gold must travel as text without losing
        // any.
        from_.SetString("Mewvale_GameData",
                        Record(R"({"gold":"123456789012345678901234567890","maxUnlockCatId":17})"));
        from_.SetString("Mewvale_TaskData", Record(R"({"taskDict":{}})"));
        from_.SetInt("S_PREF_MUSIC_OPEN", 0);
        from_.SetString("Tabby_languageKey", "ja");
        // This key and the next are there to be left behind by the export.
        from_.SetString("Mewvale_GameData.corrupt", "kept aside");
        from_.SetString("some.other.key", "not ours");
        from_.Flush();
    }

    // Declared before the stores, because their paths are built from it.
    fs::path root_;
    Platform::PrefsStore from_;
    Platform::PrefsStore to_;
};

TEST_F(SaveTransferTest, ACodeCarriesTheWholeSaveToAnotherStore) {
    FillFrom();
    const std::string code = SaveTransfer::Export(from_, kNow);
    EXPECT_EQ(code.find_first_of(" \n+/="), std::string::npos) << "one line, URL-safe";

    // The target starts with one value to be overwritten, one to be removed and one to be kept.
    to_.SetString("Mewvale_GameData", Record(R"({"gold":"5"})"));
    to_.SetString("Mewvale_AdData", Record("{}"));  // not in the code: goes
    to_.SetString("Mewvale_GameData.corrupt", "this machine's kept copy");
    to_.Flush();

    // Blanks and a line break around a pasted code do no harm.
    auto decoded = SaveTransfer::Decode("  " + code + "\n");
    // The message after << is evaluated only on failure, when the variant does hold a Failure.
    ASSERT_TRUE(std::holds_alternative<SaveTransfer::Save>(decoded))
        << SaveTransfer::Describe(std::get<SaveTransfer::Failure>(decoded));
    const auto& save = std::get<SaveTransfer::Save>(decoded);
    // The level shown is the record's maxUnlockCatId.
    EXPECT_EQ(save.preview.level, 17);
    EXPECT_EQ(save.preview.gold, "123456789012345678901234567890");
    EXPECT_EQ(save.preview.exportedAt, kNow);

    SaveTransfer::Replace(to_, save);
    EXPECT_EQ(to_.GetString("Mewvale_GameData"), from_.GetString("Mewvale_GameData"));
    EXPECT_EQ(to_.GetString("Mewvale_TaskData"), from_.GetString("Mewvale_TaskData"));
    // The default differs from the carried 0, so a missing key would be noticed.
    EXPECT_EQ(to_.GetInt("S_PREF_MUSIC_OPEN", 1), 0);
    EXPECT_EQ(to_.GetString("Tabby_languageKey"), "ja");
    // Replacing is not merging: a record of the game that the code lacks is removed.
    EXPECT_FALSE(to_.HasKey("Mewvale_AdData"));
    // Kept-aside copies and keys the game does not declare neither travel nor vanish.
    EXPECT_EQ(to_.GetString("Mewvale_GameData.corrupt"), "this machine's kept copy");
    EXPECT_FALSE(to_.HasKey("some.other.key"));
}

TEST_F(SaveTransferTest, BadCodesAreRefusedAndChangeNothing) {
    FillFrom();
    const std::string code = SaveTransfer::Export(from_, kNow);
    std::string flipped = code;
    // Picks a letter other than the present one, so the code always changes. The middle lies in
    // the body, since label and checksum are short.
    flipped[code.size() / 2] = flipped[code.size() / 2] == 'A' ? 'B' : 'A';
    // The dot and checksum take nine characters, so cutting twelve also removes three of the body,
    // while cutting three leaves five digits of the checksum. The label alone makes a code Newer;
    // a format that disagrees with a known label is Unreadable.
    const struct {
        const char* what;
        // Owns its text, because most codes here are built as temporaries.
        std::string code;
        Refusal refusal;
    } cases[] = {
        {"empty", "  \n", Refusal::Empty},
        {"a sentence", "hello, here is my save", Refusal::NotACode},
        {"no format", "MEWVALE.abc.00000000", Refusal::NotACode},
        {"cut before the checksum", code.substr(0, code.size() - 12), Refusal::Damaged},
        {"cut inside the checksum", code.substr(0, code.size() - 3), Refusal::Damaged},
        {"one character changed", flipped, Refusal::Damaged},
        {"newer version", CodeOf(R"({"format":2,"exported":1,"values":[]})", "MEWVALE2"),
         Refusal::Newer},
        {"checksum fine, payload not JSON", CodeOf("not json"), Refusal::Unreadable},
        {"record not Base64",
         CodeOf(
             R"({"format":1,"exported":1,"values":[{"k":"Mewvale_GameData","t":"s","v":"%%"}]})"),
         Refusal::Unreadable},
        {"record of the wrong shape",
         CodeOf(R"({"format":1,"exported":1,"values":[{"k":"Mewvale_GameData","t":"s","v":")" +
                Record(R"({"gold":[1,2]})") + R"("}]})"),
         Refusal::Unreadable},
        // What the game's start would set aside: no known member, a newer record.
        {"record with no known member",
         CodeOf(R"({"format":1,"exported":1,"values":[{"k":"Mewvale_GameData","t":"s","v":")" +
                Record("{}") + R"("}]})"),
         Refusal::Unreadable},
        {"record from a newer version",
         CodeOf(R"({"format":1,"exported":1,"values":[{"k":"Mewvale_GameData","t":"s","v":")" +
                Record(R"({"version":999,"gold":"5"})") + R"("}]})"),
         Refusal::Unreadable},
        {"label and payload disagree", CodeOf(R"({"format":0,"exported":1,"values":[]})"),
         Refusal::Unreadable},
    };
    to_.SetString("Mewvale_GameData", Record(R"({"gold":"5"})"));
    to_.Flush();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto decoded = SaveTransfer::Decode(c.code);
        // Must stop the test here, as std::get below would throw if a save had been decoded.
        ASSERT_TRUE(std::holds_alternative<SaveTransfer::Failure>(decoded));
        const auto& failure = std::get<SaveTransfer::Failure>(decoded);
        EXPECT_EQ(failure.refusal, c.refusal) << failure.detail;
        EXPECT_FALSE(SaveTransfer::Describe(failure).empty());
    }
    // Decode is given no store, and a refused code yields no save to pass to Replace, so the old
    // record stands.
    EXPECT_EQ(to_.GetString("Mewvale_GameData"), Record(R"({"gold":"5"})"));
}

}  // namespace
