#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Mewvale::Scenarios
