/*
 * Tests how the save store loads, checks, upgrades and writes its records, which are kept in the
 * preferences as Base64 text holding JSON. A launch registers options, creates the manager and
 * calls CheckInit, which loads the stored values; after that a driver component calls
 * SDataManager::Update, which writes dirty records. The tests put values in the preferences,
 * launch, and compare both the record in memory and the keys left behind. Options have to be
 * registered before CheckInit, and the option pointer is taken anew after a restart. Text that
 * cannot be used is copied to a side key while the game goes on with defaults.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/Base64.h"
#include "framework/JsonFields.h"
#include "framework/JsonRecord.h"
#include "framework/RecordFormat.h"
#include "framework/SDataManager.h"
#include "framework/Settings.h"
#include "framework/World.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/prefs/PrefsStore.h"
#include "support/TestWorld.h"

namespace SampleData {

// An element type for the list in Sample, so that reading and writing of nested records is covered
// too. The member-wise comparison lets whole records be checked at once.
struct Nest {
    int id = 0;
    std::string type = "empty";
    bool operator==(const Nest&) const = default;
};
MV_JSON_RECORD(Nest)

struct Sample {
    std::string gold = "1000";
    int level = 1;
    int64_t stamp = 0;
    // Written as 0.1 in the JSON, not as the longer digits the float would show when widened to a
    // double.
    float ratio = 0.1f;
    bool guide = true;
    std::vector<Nest> nests;
    // An empty optional is written as null, and null read back gives an empty optional again.
    std::optional<std::string> nick;
    std::map<std::string, int> counts;
    bool operator==(const Sample&) const = default;
};
MV_JSON_RECORD(Sample)

// A record whose stored format changed twice: version 1 renamed "coins" to "gold", version 2
// counts levels from 1 instead of 0.
struct Versioned {
    // The newest format this record knows. Older stored records are lifted to it, and higher
    // numbers count as written by a newer version.
    static constexpr int kVersion = 2;
    static Master::RecordFormat Format();

    int version = kVersion;
    std::string gold = "0";
    int level = 1;
    bool operator==(const Versioned&) const = default;
};
MV_JSON_RECORD(Versioned)

MV_JSON_FIELDS(Versioned, F("version", &Versioned::version), F("gold", &Versioned::gold),
               F("level", &Versioned::level))

void RenameCoins(nlohmann::ordered_json& record) {
    // A record without the old name is left as it is. Otherwise the value is copied before the old
    // key is erased, so it is not lost.
    if (!record.contains("coins")) return;
    record["gold"] = record["coins"];
    record.erase("coins");
}
void LevelsFromOne(nlohmann::ordered_json& record) {
    // A missing level counts as 0 and becomes 1. If the member holds text, value() throws, and the
    // load then treats the record as corrupt.
    record["level"] = record.value("level", 0) + 1;
}
// The position is the version a step starts from: RenameCoins lifts 0 to 1, LevelsFromOne lifts 1
// to 2. A new step goes at the end, together with a higher kVersion.
constexpr Master::RecordUpgrade kVersionedSteps[] = {RenameCoins, LevelsFromOne};
Master::RecordFormat Versioned::Format() {
    return {kVersion, kVersionedSteps};
}

// A record with rules of its own: levels 1..9.
struct Ruled {
    int level = 1;
    bool operator==(const Ruled&) const = default;
};
MV_JSON_RECORD(Ruled)
MV_JSON_FIELDS(Ruled, F("level", &Ruled::level))
void Validate(Ruled& r, std::vector<std::string>& mended) {
    // The old value is noted before it is clamped, so the message names what was stored: 40 is
    // reported as "level 40" and becomes 9.
    if (r.level < 1 || r.level > 9) {
        mended.push_back("level " + std::to_string(r.level));
        r.level = std::clamp(r.level, 1, 9);
    }
    // Clamping yields 1 or 9, so a 7 here was stored as such. Throwing refuses the whole record
    // instead of mending it.
    if (r.level == 7) throw Master::JsonReadError("level", "seven is no level");
}

MV_JSON_FIELDS(Nest, F("id", &Nest::id), F("type", &Nest::type))
MV_JSON_FIELDS(Sample, F("gold", &Sample::gold), F("level", &Sample::level),
               F("stamp", &Sample::stamp), F("ratio", &Sample::ratio), F("guide", &Sample::guide),
               F("nests", &Sample::nests), F("nick", &Sample::nick), F("counts", &Sample::counts))

}  // namespace SampleData

namespace {

using Master::SDataManager;
using Master::SDataOption;
using Mewvale::Testing::TestWorld;
using SampleData::Sample;

// The save store's per-frame work, as the player drives it.
class SaveDriver final : public Platform::Behaviour {
  public:
    void Update() override { SDataManager::Update(); }
};

// Leaves CheckInit to the tests, so they can place a stored value or register further options
// before anything is loaded.
class SDataManagerTest : public TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        AddOptions();
    }
    void AddOptions() {
        // The driver lives in the world's frame loop, so it has to be added again after each
        // restart or nothing would call Update.
        Master::World::frameLoop().CreatePersistentObject("saver").AddComponent<SaveDriver>();
        option_ = SDataManager::AddOption<Sample>("Mewvale_Sample");
        manager_ = std::make_unique<SDataManager>();
    }
    // Next launch over the same data folder.
    void Relaunch() {
        // The manager goes before the world it works with. After the restart option_ is assigned
        // again, so pointers and references from the earlier launch must not be used.
        manager_.reset();
        Restart();
        AddOptions();
        manager_->CheckInit();
    }
    std::string Stored() { return Master::World::prefs().GetString("Mewvale_Sample"); }

    SDataOption<Sample>* option_ = nullptr;
    std::unique_ptr<SDataManager> manager_;
};

TEST_F(SDataManagerTest, FirstStartHasDefaultsAndWritesNothingUntilDirty) {
    manager_->CheckInit();
    ASSERT_TRUE(option_->hasData());
    EXPECT_EQ(*option_->data(), Sample{});
    // Fifteen seconds is well past the ten-second save delay, so the missing key shows that
    // loading defaults does not mark the record dirty.
    RunSeconds(15.0);
    EXPECT_FALSE(Master::World::prefs().HasKey("Mewvale_Sample"));
}

TEST_F(SDataManagerTest, StoredFormatIsBase64OfOneLineJsonInFieldOrder) {
    manager_->CheckInit();
    (*option_)->nests.push_back({3, "cat"});
    // Writes straight away: the text is read back below without a frame having run.
    SDataManager::SaveData(*option_);
    auto text = Master::Base64::Decode(Stored());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, R"({"gold":"1000","level":1,"stamp":0,"ratio":0.1,"guide":true,)"
                     R"("nests":[{"id":3,"type":"cat"}],"nick":null,"counts":{}})");
}

TEST_F(SDataManagerTest, DirtyRecordIsWrittenTenSecondsAfterItWasFirstMarked) {
    manager_->CheckInit();
    // With false the record waits for the ten-second delay; with true it would be written on the
    // next frame.
    option_->SetDirty(false);
    RunSeconds(5.0);
    (*option_)->level = 7;
    option_->SetDirty(false);  // already dirty: keeps its counted time
    // 5.0 + 4.9 = 9.9 s since the first mark, so nothing is written yet; 0.2 s more makes 10.1 s.
    // Had the second mark restarted the count, the write would come at 15 s.
    RunSeconds(4.9);
    EXPECT_FALSE(Master::World::prefs().HasKey("Mewvale_Sample"));
    RunSeconds(0.2);
    EXPECT_TRUE(Master::World::prefs().HasKey("Mewvale_Sample"));
    EXPECT_FALSE(option_->isDirty);
    // Flushed in the same frame: the next launch sees it.
    Relaunch();
    // The level was set after the first mark, so this also shows that the record's value at the
    // time of writing is what gets stored.
    EXPECT_EQ((*option_)->level, 7);
}

TEST_F(SDataManagerTest, SaveOnUpdateWritesAndFlushesOnTheNextFrame) {
    manager_->CheckInit();
    (*option_)->gold = "5";
    option_->SetDirty(true);
    RunFrame(1.0 / 60.0);
    // The write has to be flushed as well, or a launch straight after this frame could miss it.
    EXPECT_FALSE(Master::World::prefs().hasPendingWrites());
    Relaunch();
    EXPECT_EQ((*option_)->gold, "5");
}

TEST_F(SDataManagerTest, SavesUseRealTimeEvenWhenGameTimeIsFrozen) {
    manager_->CheckInit();
    // At scale 0 game time stands still, so a delay counted in game time would never run out.
    Master::World::clock().SetTimeScale(0.0f);
    option_->SetDirty(false);
    RunSeconds(10.1);
    EXPECT_TRUE(Master::World::prefs().HasKey("Mewvale_Sample"));
}

TEST_F(SDataManagerTest, SaveDataNowWritesOnlyDirtyRecords) {
    manager_->CheckInit();
    // The record is still clean, so the call leaves no key behind; once marked, the same record is
    // written without waiting for a frame.
    SDataManager::SaveDataNow(*option_);
    EXPECT_FALSE(Master::World::prefs().HasKey("Mewvale_Sample"));
    option_->SetDirty(false);
    option_->SaveNow();
    EXPECT_TRUE(Master::World::prefs().HasKey("Mewvale_Sample"));
    EXPECT_FALSE(option_->isDirty);
}

TEST_F(SDataManagerTest, SaveAllOnFrameWritesEveryDirtyRecordNextFrame) {
    auto* other = SDataManager::AddOption<Sample>("Mewvale_Other");
    manager_->CheckInit();
    option_->SetDirty(false);
    SDataManager::SaveAllDataOnFrame();
    RunFrame(1.0 / 60.0);
    EXPECT_TRUE(Master::World::prefs().HasKey("Mewvale_Sample"));
    // The other record was never marked, so saving all skips it and its defaults do not reach the
    // preferences.
    EXPECT_FALSE(Master::World::prefs().HasKey("Mewvale_Other"));
    EXPECT_FALSE(other->isDirty);
}

TEST_F(SDataManagerTest, RecordSurvivesARoundTripMemberByMember) {
    manager_->CheckInit();
    Sample& s = **option_;
    s.gold = std::string(300, '9');
    s.level = 50;
    // Too large for 32 bits, so the member would come back changed if it passed through an int on
    // the way.
    s.stamp = 1773144000123;
    s.ratio = 2.75f;
    s.guide = false;
    s.nests = {{0, "cat"}, {24, "swChip"}};
    s.nick = "Mïau 猫";
    s.counts = {{"1", 3}, {"50", 0}};
    // A copy, because s refers to the record of this launch, which Relaunch replaces.
    Sample expected = s;
    option_->SetDirty(true);
    RunFrame(1.0 / 60.0);
    Relaunch();
    EXPECT_EQ(**option_, expected);
}

TEST_F(SDataManagerTest, MissingMembersKeepDefaultsAndUnknownKeysAreIgnored) {
    // One known member is enough for the text to count as a record; the unknown key is passed over
    // and the null leaves nick empty.
    Master::World::prefs().SetString(
        "Mewvale_Sample", Master::Base64::Encode(R"({"level":9,"future":{"x":1},"nick":null})"));
    manager_->CheckInit();
    Sample expected;
    expected.level = 9;
    EXPECT_EQ(**option_, expected);
}

// The stored text is the raw preference value, before any decoding. The name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct CorruptCase {
    const char* name;
    std::string stored;
};

class CorruptRecordTest : public SDataManagerTest,
                          public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptRecordTest, IsKeptAsideReportedAndReplacedByDefaults) {
    const std::string stored = GetParam().stored;
    Master::World::prefs().SetString("Mewvale_Sample", stored);
    // Loading happens here, so the bad value has to be in the preferences beforehand.
    manager_->CheckInit();
    EXPECT_EQ(**option_, Sample{});
    EXPECT_EQ(Master::World::prefs().GetString("Mewvale_Sample.corrupt"), stored);
    auto errors = LogLines(Platform::Log::Level::Error);
    // Exactly one error for one bad record, and it names the key so the record can be found.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Mewvale_Sample"), std::string::npos);
    // The original stays until the game writes a new record, and the copy is flushed; the
    // same value met again is not kept twice.
    RunFrame(1.0 / 60.0);
    Relaunch();
    EXPECT_EQ(Master::World::prefs().GetString("Mewvale_Sample.corrupt"), stored);
    EXPECT_FALSE(Master::World::prefs().HasKey("Mewvale_Sample.corrupt2"));
}

// The cases fail at different stages: Base64, UTF-8, JSON syntax, the kind of a member, its range.
// For instance 99999999999 is valid JSON but does not fit the int level, and 1e300 fits a double
// but not the float ratio.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CorruptRecordTest,
    ::testing::Values(
        CorruptCase{"NotBase64", "not base64!"}, CorruptCase{"BadPadding", "QQ=A"},
        CorruptCase{"NotUtf8", Master::Base64::Encode("{\"gold\":\"\xff\xfe\"}")},
        CorruptCase{"NotJson", Master::Base64::Encode("{\"gold\":")},
        CorruptCase{"WrongKind", Master::Base64::Encode(R"({"level":"nine"})")},
        CorruptCase{"WrongNested", Master::Base64::Encode(R"({"nests":[{"id":"x"}]})")},
        CorruptCase{"NotAnObject", Master::Base64::Encode("[1,2,3]")},
        CorruptCase{"OutOfRange", Master::Base64::Encode(R"({"level":99999999999})")},
        // Every record's version is its "version" member, declared by the record or not.
        CorruptCase{"VersionNotANumber", Master::Base64::Encode(R"({"version":"two"})")},
        CorruptCase{"VersionNegative", Master::Base64::Encode(R"({"version":-1})")},
        CorruptCase{"VersionFraction", Master::Base64::Encode(R"({"version":1.5})")},
        // No record is ever written empty or blank.
        CorruptCase{"Empty", ""}, CorruptCase{"Blank", " \n"},
        // Numbers beyond a double, in members read or not.
        CorruptCase{"NumberOverflow", Master::Base64::Encode(R"({"level":1e400})")},
        CorruptCase{"NegativeOverflow", Master::Base64::Encode(R"({"future":-1e400})")},
        CorruptCase{"FourHundredDigits",
                    Master::Base64::Encode("{\"stamp\":" + std::string(400, '7') + "}")},
        CorruptCase{"FloatOutOfRange", Master::Base64::Encode(R"({"ratio":1e300})")},
        CorruptCase{"DeepNesting",
                    Master::Base64::Encode("{\"future\":" + std::string(100000, '[') +
                                           std::string(100000, ']') + "}")},
        CorruptCase{"TrailingNul",
                    Master::Base64::Encode(std::string(R"({"level":3})") + '\0' + "garbage")},
        CorruptCase{"EmptyObject", Master::Base64::Encode("{}")},
        CorruptCase{"NoKnownMember", Master::Base64::Encode(R"({"coins":5,"x":[1]})")}),
    [](const auto& info) { return std::string(info.param.name); });

// A value of another storage type where the record's text belongs is not an absent record:
// read as none, it would be written over with defaults at the next save.
TEST_F(SDataManagerTest, ValuesStoredAsNumbersOrBytesAreCorruptRecords) {
    // kept is the text expected in the copy: the storage type followed by the value, with bytes
    // written as hex digits.
    struct Case {
        const char* name;
        std::function<void()> store;
        const char* kept;
    };
    const Case cases[] = {
        {"INTEGER", [] { Master::World::prefs().SetInt("Mewvale_Sample", 42); }, "INTEGER 42"},
        {"REAL", [] { Master::World::prefs().SetFloat("Mewvale_Sample", 1.5f); }, "REAL 1.5"},
        {"BLOB",
         [this] {
             // Pending writes go out first, because the row is then written through a second
             // connection to the same database file.
             Master::World::prefs().Flush();
             sqlite3* db = nullptr;
             // A failed ASSERT returns from this lambda and not from the test, which is also why
             // the lambda must return void.
             ASSERT_EQ(sqlite3_open((dataDir_ / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(db,
                                    "INSERT OR REPLACE INTO prefs VALUES('Mewvale_Sample', "
                                    "x'00ff10')",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         },
         "BLOB 00ff10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the copies left by the case before, so that this one starts again with the
        // unnumbered copy key.
        Master::World::prefs().DeleteAll();
        Master::World::prefs().Flush();
        c.store();
        Master::World::prefs().Flush();
        Relaunch();
        ClearLog();
        EXPECT_EQ(**option_, Sample{});
        EXPECT_EQ(Master::World::prefs().GetString("Mewvale_Sample.corrupt"), c.kept);
        // A second, different corruption keeps a copy of its own.
        c.store();
        // The first copy now differs from the value being loaded, so the store may neither replace
        // it nor take the value as already kept, and goes on to the key ending in 2.
        Master::World::prefs().SetString("Mewvale_Sample.corrupt", "an earlier copy");
        Master::World::prefs().Flush();
        Relaunch();
        EXPECT_EQ(Master::World::prefs().GetString("Mewvale_Sample.corrupt"), "an earlier copy");
        EXPECT_EQ(Master::World::prefs().GetString("Mewvale_Sample.corrupt2"), c.kept);
    }
}

// A record's own rules: a value they mend loads mended, keeps the stored text aside and is
// written back; one they refuse is a corrupt record.
TEST_F(SDataManagerTest, RecordRulesMendOrRefuseAndTheStoredValueIsKept) {
    const std::string stored = Master::Base64::Encode(R"({"level":40})");
    Master::World::prefs().SetString("Mewvale_Ruled", stored);
    // Registered after SetUp has made the manager but before CheckInit, so it is still loaded with
    // the rest.
    auto* ruled = SDataManager::AddOption<SampleData::Ruled>("Mewvale_Ruled");
    manager_->CheckInit();
    EXPECT_EQ((*ruled)->level, 9);
    EXPECT_EQ(Master::World::prefs().GetString("Mewvale_Ruled.corrupt"), stored);
    EXPECT_TRUE(HasLogLine("mended"));
    // The test does not mark the record itself: mending alone is enough to have it written on the
    // next frame.
    RunFrame(1.0 / 60.0);
    EXPECT_EQ(Master::Base64::Decode(Master::World::prefs().GetString("Mewvale_Ruled")),
              R"({"level":9})");

    // Seven lies within 1 to 9, so nothing is mended and the rule refuses it. The level falls back
    // to its default of 1, and the text goes under the second number because the first copy holds
    // the 40.
    const std::string seven = Master::Base64::Encode(R"({"level":7})");
    Master::World::prefs().SetString("Mewvale_Ruled", seven);
    Master::World::prefs().Flush();
    // The launch is spelled out because Relaunch calls CheckInit before this extra record could be
    // registered.
    manager_.reset();
    Restart();
    Master::World::frameLoop().CreatePersistentObject("saver").AddComponent<SaveDriver>();
    ruled = SDataManager::AddOption<SampleData::Ruled>("Mewvale_Ruled");
    manager_ = std::make_unique<SDataManager>();
    manager_->CheckInit();
    EXPECT_EQ((*ruled)->level, 1);
    EXPECT_EQ(Master::World::prefs().GetString("Mewvale_Ruled.corrupt2"), seven);
}

// The same store over a record with a version of its own.
class VersionedRecordTest : public TestWorld {
  protected:
    static constexpr const char* kKey = "Mewvale_Versioned";

    // Here the first launch already runs CheckInit, over an empty key. Tests therefore call Store
    // and then Relaunch to have their value loaded.
    void SetUp() override {
        TestWorld::SetUp();
        AddOptions();
    }
    void AddOptions() {
        Master::World::frameLoop().CreatePersistentObject("saver").AddComponent<SaveDriver>();
        option_ = SDataManager::AddOption<SampleData::Versioned>(kKey);
        manager_ = std::make_unique<SDataManager>();
        manager_->CheckInit();
    }
    void Relaunch() {
        manager_.reset();
        Restart();
        // Cleared after the old world is gone and before the record is loaded, so the log checks
        // see just the messages of this launch.
        ClearLog();
        AddOptions();
    }
    // Flushed at once, so that the value is on disk before Relaunch opens the preferences again.
    static void Store(const std::string& value) {
        Master::World::prefs().SetString(kKey, value);
        Master::World::prefs().Flush();
    }
    static std::string Stored(const std::string& key = kKey) {
        return Master::World::prefs().GetString(key);
    }
    // Text that does not decode comes back empty, so a comparison fails plainly instead of reading
    // an empty optional.
    static std::string StoredJson(const std::string& key = kKey) {
        return Master::Base64::Decode(Stored(key)).value_or("");
    }

    SDataOption<SampleData::Versioned>* option_ = nullptr;
    std::unique_ptr<SDataManager> manager_;
};

TEST_F(VersionedRecordTest, OlderVersionsAreLiftedOneStepAtATime) {
    struct Case {
        const char* stored;
        int level;
    };
    // Level 0 without a version goes through both steps and becomes 1. Level 4 becomes 5 from
    // versions 0 and 1, and stays 4 at version 2, where no step applies.
    const Case cases[] = {
        {R"({"coins":"7","level":0})", 1},              // no version member: version 0
        {R"({"version":0,"coins":"7","level":4})", 5},  // both steps
        {R"({"version":1,"gold":"7","level":4})", 5},   // the second step only
        {R"({"version":2,"gold":"7","level":4})", 4},   // current
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store(Master::Base64::Encode(c.stored));
        Relaunch();
        // The version in memory is 2 even where the text said 0, 1 or nothing, so the next save
        // does not have the steps applied again.
        EXPECT_EQ(**option_, (SampleData::Versioned{2, "7", c.level}));
        EXPECT_TRUE(LogLines(Platform::Log::Level::Error).empty());
        // Written back in the current format.
        option_->SetDirty(true);
        RunFrame(1.0 / 60.0);
        EXPECT_EQ(StoredJson(),
                  R"({"version":2,"gold":"7","level":)" + std::to_string(c.level) + "}");
    }
    // Checked after all four launches: lifting an old record is a normal load and keeps no copy
    // aside.
    EXPECT_FALSE(Master::World::prefs().HasKey("Mewvale_Versioned.corrupt"));
}

TEST_F(VersionedRecordTest, ARecordOfNothingButItsVersionIsCorrupt) {
    // The version alone does not count as a known member. Otherwise this would load as a plain
    // record of defaults and the stored text would not be kept.
    const std::string stored = Master::Base64::Encode(R"({"version":2})");
    Store(stored);
    Relaunch();
    EXPECT_EQ(**option_, SampleData::Versioned{});
    EXPECT_EQ(Stored(std::string(kKey) + ".corrupt"), stored);
}

TEST_F(VersionedRecordTest, StepThatCannotLiftTheRecordMakesItCorrupt) {
    // Version 1 skips the renaming and goes to the level step, which cannot add 1 to text. The
    // whole record is then refused, not loaded with that one member at its default.
    const std::string stored = Master::Base64::Encode(R"({"version":1,"level":"four"})");
    Store(stored);
    Relaunch();
    EXPECT_EQ(**option_, SampleData::Versioned{});
    EXPECT_EQ(Stored("Mewvale_Versioned.corrupt"), stored);
}

// A record of a newer version is kept as it was; the game starts from defaults and writes its
// own record under the key only when it saves; nothing later touches the copy.
TEST_F(VersionedRecordTest, NewerRecordIsKeptAsideAndNeverWrittenOver) {
    // Version 3 is above kVersion. Though gold and level look readable, they are not taken over,
    // since a newer format may give them another meaning.
    const std::string newer =
        Master::Base64::Encode(R"({"version":3,"gold":"99","level":9,"pets":[1]})");
    Store(newer);
    Relaunch();
    EXPECT_EQ(**option_, SampleData::Versioned{});
    EXPECT_EQ(Stored("Mewvale_Versioned.newer"), newer);
    EXPECT_FALSE(Master::World::prefs().HasKey("Mewvale_Versioned.corrupt"));
    auto errors = LogLines(Platform::Log::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Mewvale_Versioned"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("newer version"), std::string::npos) << errors[0];
    // Loading left the key itself alone; the newer text stays there until the game saves a record
    // of its own.
    EXPECT_EQ(Stored(), newer);

    // Started again before anything was saved: the same record, already kept, is not copied
    // again.
    Relaunch();
    EXPECT_FALSE(Master::World::prefs().HasKey("Mewvale_Versioned.newer2"));

    (*option_)->level = 4;
    option_->SetDirty(true);
    RunFrame(1.0 / 60.0);
    // The record starts from defaults, so gold is 0 and not the 99 of the newer text.
    EXPECT_EQ(StoredJson(), R"({"version":2,"gold":"0","level":4})");
    Relaunch();
    EXPECT_TRUE(LogLines(Platform::Log::Level::Error).empty());
    // The level stays 4 and not 5: the saved text carries version 2, so no step is applied to it.
    EXPECT_EQ((*option_)->level, 4);
    EXPECT_EQ(Stored("Mewvale_Versioned.newer"), newer);
}

// Copies aside keep the first value; a different one goes under the next number.
TEST_F(VersionedRecordTest, LaterCopiesGoUnderTheNextNumber) {
    // Runs the same sequence for both kinds of copy; the Setting builds the side keys from the
    // record's key.
    struct Case {
        const Master::Setting& copies;
        std::string first;
        std::string second;
    };
    // Both values of a pair must be bad in the same way but differ in text, as an equal one would
    // count as already kept. The newer pair uses versions 3 and 4, both above 2.
    const Case cases[] = {
        {Master::Settings::CorruptCopy, "not base64!", Master::Base64::Encode("{")},
        {Master::Settings::NewerCopy, Master::Base64::Encode(R"({"version":3})"),
         Master::Base64::Encode(R"({"version":4,"gold":"5"})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies.key());
        Store(c.first);
        Relaunch();
        // Replaces the value under the record's own key and leaves the first copy in place, so the
        // next launch has to find a free number.
        Store(c.second);
        Relaunch();
        EXPECT_EQ(Stored(c.copies.KeyOf(kKey)), c.first);
        EXPECT_EQ(Stored(c.copies.KeyOf(kKey, 2)), c.second);
        // Two different values make two copies; a third key would mean that one of them had been
        // kept twice.
        EXPECT_FALSE(Master::World::prefs().HasKey(c.copies.KeyOf(kKey, 3)));
    }
}

}  // namespace
