/*
 * Checks the path from text to typed records: the UTF-8 and Base64 helpers, the reader that fills
 * structs from JSON through their field lists, and the configuration loader on top of it. The
 * sample structs register optional fields with F and required ones with R, and the tests show how
 * the two differ on missing input. Loader tests write a file into a resource folder of their own,
 * then call CheckInit and look at the record or at the error's text. The last test feeds the
 * reader damaged text and accepts a parsed record or a JsonReadError, nothing else.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "framework/Base64.h"
#include "framework/JsonFields.h"
#include "framework/JsonRecord.h"
#include "framework/SJsonMeta.h"
#include "framework/Utf8.h"
#include "support/TestWorld.h"

namespace ConfigSample {

struct Row {
    int id = 0;
    std::vector<float> ratios;
};
MV_JSON_RECORD(Row)

struct Config {
    // Differs from an empty string so that a test can tell a kept default from a value that was
    // read.
    std::string title = "default";
    int limit = 50;
    std::vector<Row> rows;
};
MV_JSON_RECORD(Config)

MV_JSON_FIELDS(Row, F("id", &Row::id), F("ratios", &Row::ratios))
MV_JSON_FIELDS(Config, F("title", &Config::title), F("limit", &Config::limit),
               F("rows", &Config::rows))

}  // namespace ConfigSample

namespace StrictSample {
// Both members are registered with R: a missing or null one is refused, and so is an empty list.
// Members registered with F, as in Config, keep their defaults when the key is missing.
struct Strict {
    double ratio = 0.0;
    std::vector<int> levels;
};
MV_JSON_RECORD(Strict)
MV_JSON_FIELDS(Strict, R("ratio", &Strict::ratio), R("levels", &Strict::levels))
}  // namespace StrictSample

namespace {

using ConfigSample::Config;

// Counts its loads, which shows whether CheckInit loads again on a second call.
class CountingMeta final : public Master::SJsonMeta {
  public:
    void LoadConfig() override {
        config = Load<Config>("sample_config");
        ++loads;
    }
    Config config;
    int loads = 0;
};

class SJsonMetaTest : public Mewvale::Testing::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The world is taken down and built again around the change of resourceDir_, so the new
        // one starts with the test's own folder already in place.
        DestroyWorld();
        resourceDir_ = dataDir_ / "resources";
        std::filesystem::create_directories(resourceDir_ / "jsonmeta");
        CreateWorld(kStartTime);
    }
    void Write(const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a test loads it. Opening it also drops what an earlier case wrote.
        std::ofstream(resourceDir_ / "jsonmeta" / "sample_config.json") << text;
    }
    // Uses a new CountingMeta for each call, so an earlier load can't stand in for this one. An
    // empty result means that the load succeeded.
    std::string LoadError() {
        try {
            CountingMeta meta;
            meta.CheckInit();
        } catch (const Master::ConfigError& e) {
            EXPECT_EQ(e.file(), "jsonmeta/sample_config.json");
            return e.what();
        }
        return "";
    }
};

TEST_F(SJsonMetaTest, ExtraKeysAreIgnoredAndMissingMembersKeepDefaults) {
    Write(R"({"limit": 30, "unknown": [1, 2], "rows": [{"id": 4, "extra": true}]})");
    CountingMeta meta;
    meta.CheckInit();
    // The first call has already loaded the configuration, so this one must leave the count at 1.
    meta.CheckInit();
    EXPECT_EQ(meta.loads, 1);
    EXPECT_EQ(meta.config.title, "default");
    EXPECT_EQ(meta.config.limit, 30);
    ASSERT_EQ(meta.config.rows.size(), 1u);
    EXPECT_EQ(meta.config.rows[0].id, 4);
    EXPECT_TRUE(meta.config.rows[0].ratios.empty());
}

TEST_F(SJsonMetaTest, ErrorsNameTheFilePositionAndMember) {
    struct Case {
        const char* text;
        std::vector<std::string> mentions;
    };
    // 400 digits are far beyond the largest double, which has 309 digits before the point, though
    // the text itself is well-formed JSON.
    const std::string manyDigits = "{\"rows\": [{\"id\": " + std::string(400, '9') + "}]}";
    // The outer object is one level and the 5000 arrays are the rest, which gives the 5001 levels
    // named in the error.
    const std::string deep = "{\"rows\": " + std::string(5000, '[') + std::string(5000, ']') + "}";
    // The table keeps bare pointers into manyDigits and deep, so those strings must outlive it. A
    // null text stands for a file that isn't there, unlike the empty text, which is a file with
    // nothing in it.
    const Case cases[] = {
        {nullptr, {"missing"}},
        {"{\"title\": \"x\",\n \"rows\": [{\"id\": 1}, {\"id\": ]}",
         {"line 2", "column", "rows[1].id"}},
        {R"({"rows": [{"id": 1}, {"id": 2, "ratios": [0.1, "high"]}]})",
         {"rows[1].ratios[1]", "number"}},
        {R"({"limit": "many"})", {"member 'limit'", "expected a number"}},
        {R"({"rows": {"id": 1}})", {"member 'rows'", "expected an array"}},
        {"", {"malformed"}},
        // Numbers beyond a double, also where nothing reads them.
        {R"({"title": "x", "limit": 1e400})", {"limit", "number overflow"}},
        {R"({"unread": {"deep": -1e309}})", {"unread.deep", "number overflow"}},
        {manyDigits.c_str(), {"rows", "overflow"}},
        {deep.c_str(), {"nested 5001 levels"}},
    };
    for (const auto& c : cases) {
        // Without this the null case could find a file left by another case, as it writes none
        // itself.
        std::filesystem::remove(resourceDir_ / "jsonmeta" / "sample_config.json");
        if (c.text) Write(c.text);
        std::string error = LoadError();
        ASSERT_FALSE(error.empty()) << (c.text ? c.text : "(missing)");
        EXPECT_NE(error.find("jsonmeta/sample_config.json"), std::string::npos) << error;
        for (const auto& m : c.mentions)
            EXPECT_NE(error.find(m), std::string::npos) << error;
    }
}

// Members a configuration cannot do without: missing, null or an empty list is an error that
// names the member, where a default would start a game that breaks later.
TEST(JsonFieldsTest, RequiredMembersMustBeThereAndListsNotEmpty) {
    const std::pair<const char*, const char*> refused[] = {
        {R"({"levels": [1]})", "member 'ratio': required member missing"},
        {R"({"ratio": null, "levels": [1]})", "member 'ratio': required member missing"},
        {R"({"ratio": 1.5, "levels": []})", "member 'levels': required list is empty"},
        {R"({"ratio": 1.5})", "member 'levels': required member missing"},
    };
    for (const auto& [text, message] : refused) {
        // A new record for each text, so no value from an earlier case can fill a gap. The message
        // is compared whole, which also fixes the member it names.
        StrictSample::Strict v;
        try {
            FromJsonText(text, v);
            ADD_FAILURE() << text << " was accepted";
        } catch (const Master::JsonReadError& e) {
            EXPECT_EQ(std::string(e.what()), message) << text;
        }
    }
    StrictSample::Strict v;
    FromJsonText(R"({"ratio": 1.5, "levels": [3]})", v);
    EXPECT_EQ(v.ratio, 1.5);
    EXPECT_EQ(v.levels, std::vector<int>{3});
}

TEST(Base64Test, EncodesAndDecodesStrictly) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    // "f" is the bits 01100110, which split into 25 and, padded with zeros, 32: the letters Z and
    // g, then two padding signs. The last text is given its length, since a plain literal would
    // end at its zero byte.
    const Case cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff", 2), "AP8="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Master::Base64::Encode(c.plain), c.encoded);
        EXPECT_EQ(Master::Base64::Decode(c.encoded), c.plain);
    }
    // Refused are padding that is short, too long, in front or in the middle, a lone letter that
    // can't make a byte, and characters outside the alphabet, spaces included.
    for (const char* bad : {"Zg=", "Zg===", "Z===", "Zm9v!", "=Zm9", "Zg==Zg==", "Zm 9v"})
        EXPECT_FALSE(Master::Base64::Decode(bad)) << bad;
}

TEST(Utf8Test, AcceptsWellFormedTextOnly) {
    EXPECT_TRUE(Master::Utf8::IsValid("plain"));
    EXPECT_TRUE(Master::Utf8::IsValid("ねこ 고양이 кошка"));
    EXPECT_TRUE(Master::Utf8::IsValid("\xf0\x9f\x90\xb1"));
    // These break different rules: a byte that UTF-8 never uses, overlong forms, a surrogate, a
    // value above U+10FFFF and a sequence cut short.
    for (const char* bad :
         {"\xff", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe3\x81"})
        EXPECT_FALSE(Master::Utf8::IsValid(bad)) << "case";
}

// Stored records come from outside the program: any mangling must end in an error, not a crash.
TEST(JsonRecordFuzzTest, MangledTextsNeverCrashTheReader) {
    ConfigSample::Config base;
    base.rows = {{1, {0.5f, 1.5f}}, {2, {}}};
    const std::string text = ConfigSample::ToJsonText(base);
    // A fixed seed gives the same edits on each run, so a failure can be repeated.
    std::mt19937 rng(3);
    int rejected = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string mangled = text;
        int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            size_t at = rng() % mangled.size();
            switch (rng() % 3) {
                case 0:
                    mangled[at] = static_cast<char>(rng() % 256);
                    break;
                case 1:
                    // Removes one to five characters; near the end erase stops at the last one.
                    mangled.erase(at, 1 + rng() % 5);
                    break;
                default:
                    // Inserts one of the eight characters listed, mostly JSON punctuation, to
                    // reach errors of structure that random bytes seldom make.
                    mangled.insert(at, 1, "{}[],:\"0"[rng() % 8]);
                    break;
            }
            // The next edit takes a remainder by the size, so the text must not become empty.
            if (mangled.empty()) mangled = "x";
        }
        ConfigSample::Config out;
        try {
            ConfigSample::FromJsonText(mangled, out);
        } catch (const Master::JsonReadError&) {
            ++rejected;
        }
    }
    // Guards the test itself: with few rejections, the edits would hardly have tried the error
    // paths.
    EXPECT_GT(rejected, 1000);
}

}  // namespace
