#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/NestPresenter.h"
#include "framework/Base64.h"
#include "framework/Settings.h"
#include "platform/prefs/PrefsStore.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using Master::Setting;
using Master::Settings;
using nlohmann::json;
using SavesScenarioTest = ScenarioTest;

// Whether a value as the dump shows it fits the declared type: records are decoded into
// "records", texts that are not records stay in "prefs" as strings.
bool FitsType(const Setting& setting, bool isRecord, const json& value) {
    switch (setting.type()) {
        case Setting::Type::Int:
            return !isRecord && value.is_number_integer();
        case Setting::Type::Float:
            return !isRecord && value.is_number();
        case Setting::Type::Text:
        case Setting::Type::Record:
            return isRecord || value.is_string();
    }
    return false;
}

// A played session that touches every kind of stored value: the loading screen's counters, the
// audit decision and language, the game and advert records, the clock and sweepstakes records,
// an interstitial gate, and a damaged and a newer record kept aside. Every key it leaves in the
// store is declared in the settings table, with the type it is stored as.
TEST_F(SavesScenarioTest, EveryKeyAPlayedSessionWritesIsDeclared) {
    SeedPlayedGame([] {
        PlaceCats({3, 3, 0, 0, 0, 0});
        Player::nest().SetNestType(2, "box", 3);
        Player::nest().SetNestType(3, "box", 3);
    });
    {
        Platform::PrefsStore prefs(dataDir_);
        prefs.SetString(Settings::TaskDataRecord.key(), Master::Base64::Encode("{\"taskDict\":"));
        prefs.SetString(Settings::UnlockRedeemDataRecord.key(),
                        Master::Base64::Encode(R"({"version":1,"claimRecord":{}})"));
        prefs.Flush();
    }
    // A new level's reward (the audit decision), one box closed (its interstitial gate), one
    // opened through a video (the advert record), time away.
    auto run = Launch(
        "wait 5\n"
        "drag Main/mergeLayer.item0 Main/mergeLayer.item1\n"
        "wait 1.5\n"
        "tap UnlockCatDialog/claimBtn\n"
        "wait 1\n"
        "tap Main/mergeLayer.item2\n"
        "wait 0.5\n"
        "tap FreeUpgradeDialog/node.closeBtn\n"
        "wait 1\n"
        "tap Main/mergeLayer.item3\n"
        "wait 0.5\n"
        "tap FreeUpgradeDialog/videoBtn\n"
        "wait 1\n"
        "background 30\n"
        "wait 2\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    const json& dump = run.dumps[0];

    std::set<std::string> keys;
    for (const char* part : {"records", "prefs"}) {
        for (const auto& [key, value] : dump[part].items()) {
            keys.insert(key);
            const Setting* declared = Settings::Find(key);
            if (declared == nullptr) {
                ADD_FAILURE() << "undeclared preference " << key << " = " << value.dump();
                continue;
            }
            EXPECT_TRUE(FitsType(*declared, std::string(part) == "records", value))
                << key << " declared " << Setting::TypeName(declared->type()) << ", stored "
                << value.dump();
        }
    }
    for (const std::string expected :
         {"Mewvale_GameData", "Mewvale_AdData", "S_GameTimeData", "PlayerPrefs_SaveData_Sw",
          "Mewvale_TaskData.corrupt", "Mewvale_UnlockRedeemData.newer", "fl_1count",
          "HAD_SET_A_M_STATE", "Tabby_languageKey", "start_page_enterGameCount",
          "start_page_enterAgree"}) {
        EXPECT_TRUE(keys.count(expected)) << "the session did not write " << expected;
    }
}

// A game record written by a newer version of the game: this one keeps it aside untouched,
// says so, and starts the economy afresh while the other records stay the player's. Its own
// record then takes the key, and later starts read that one and leave the copy alone.
TEST_F(SavesScenarioTest, NewerGameRecordIsKeptAsideAndLaterStartsLeaveItAlone) {
    SeedPlayedGame([] { PlaceCats({5, 5, 3, 0, 0, 0}); });
    const std::string key = Settings::GameDataRecord.key();
    const std::string newerKey = Settings::NewerCopy.KeyOf(key);
    std::string newer;
    json newerRecord;
    {
        Platform::PrefsStore prefs(dataDir_);
        newerRecord = json::parse(Master::Base64::Decode(prefs.GetString(key)).value());
        ASSERT_EQ(newerRecord["version"], 0);
        newerRecord["version"] = 1;
        newerRecord["pets"] = json::array({1, 2});
        newer = Master::Base64::Encode(newerRecord.dump());
        prefs.SetString(key, newer);
        prefs.Flush();
    }

    auto first = Launch(kFirstMergeAndClaim);
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 1u) << Describe(first);
    EXPECT_NE(first.err.find("newer version"), std::string::npos) << Describe(first);
    const json& played = first.dumps[0];
    EXPECT_EQ(played["records"][newerKey], newerRecord);
    EXPECT_EQ(GameRecord(played)["version"], 0);
    EXPECT_EQ(GameRecord(played)["guideId"], 1002);
    EXPECT_EQ(BoardText(played, 3), (std::vector<std::string>{"empty", "cat:2", "empty"}));
    EXPECT_EQ(Pref(played, "start_page_enterGameCount"), 2);

    auto second = Launch("wait 6\ndump\n", TimeOf(played) + 2);
    ASSERT_EQ(second.exitCode, 0) << Describe(second);
    ASSERT_EQ(second.dumps.size(), 1u) << Describe(second);
    EXPECT_EQ(second.err.find("newer version"), std::string::npos) << Describe(second);
    EXPECT_EQ(GameRecord(second.dumps[0])["guideId"], 1002);
    EXPECT_EQ(NestText(second.dumps[0], 1), "cat:2");

    Platform::PrefsStore prefs(dataDir_);
    EXPECT_EQ(prefs.GetString(newerKey), newer);
    EXPECT_FALSE(prefs.HasKey(Settings::NewerCopy.KeyOf(key, 2)));
}

}  // namespace
}  // namespace Mewvale::Scenarios
