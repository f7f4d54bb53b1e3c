#include <gtest/gtest.h>

#include "framework/Base64.h"
#include "platform/prefs/PrefsStore.h"
#include "scenarios/ScenarioTest.h"

namespace Mewvale::Scenarios {
namespace {

using DamagedSaveScenarioTest = ScenarioTest;
using nlohmann::json;

// A game record that no longer decodes does not stop the game: it starts over from a fresh
// record (the guide again) and keeps the damaged text aside, untouched, for a later look.
TEST_F(DamagedSaveScenarioTest, UndecodableGameRecordIsKeptAsideAndTheGameStarts) {
    SeedPlayedGame([] { PlaceCats({5, 5, 0, 0, 0, 0}); });
    const std::string damaged = "eyJnb2xkIjoi%%%not base64";
    {
        Platform::PrefsStore prefs(dataDir_);
        ASSERT_TRUE(prefs.HasKey("Mewvale_GameData"));
        prefs.SetString("Mewvale_GameData", damaged);
        prefs.Flush();
    }
    auto run = Launch("wait 6\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    const json& dump = run.dumps[0];
    EXPECT_EQ(dump["scene"], "MainScene");
    EXPECT_EQ(Pref(dump, "Mewvale_GameData.corrupt"), damaged);
    EXPECT_EQ(GameRecord(dump)["guideId"], 1001);
    EXPECT_EQ(dump["dialogs"], json::array({"GuideDialog"}));
    EXPECT_EQ(NestText(dump, 0), "cat:1");
    // The other records are still the player's.
    EXPECT_EQ(Pref(dump, "start_page_enterGameCount"), 2);
}

// JSON nested 10^5 deep in a stored value (and then in its kept copy) is no record for the
// dump either: it shows the stored text instead of writing the value out level by level.
TEST_F(DamagedSaveScenarioTest, DeeplyNestedValuesAreKeptAndDumpedAsText) {
    SeedPlayedGame([] { PlaceCats({2, 2, 0, 0, 0, 0}); });
    const std::string text =
        "{\"gold\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string deep = Master::Base64::Encode(text);
    {
        Platform::PrefsStore prefs(dataDir_);
        prefs.SetString("Mewvale_GameData", deep);
        prefs.Flush();
    }
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        auto run = Launch("wait 5\ndump\n");
        ASSERT_EQ(run.exitCode, 0) << Describe(run);
        ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
        EXPECT_EQ(run.dumps[0]["scene"], "MainScene");
        // Compared without printing 200 000 brackets.
        EXPECT_TRUE(run.dumps[0]["records"]["Mewvale_GameData.corrupt"] == text);
    }
}

}  // namespace
}  // namespace Mewvale::Scenarios
