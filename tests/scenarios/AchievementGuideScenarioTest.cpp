#include <gtest/gtest.h>

#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using AchievementGuideScenarioTest = ScenarioTest;
using nlohmann::json;

// After the first four steps the guide waits for a third cat level: the unlock reward of that
// merge is followed by the step that points at the achievements, which opens them with the
// step that points at an entry's claim button.
TEST_F(AchievementGuideScenarioTest, ThirdLevelLeadsToTheAchievements) {
    SeedPlayedGame([] {
        Player::game().guideId(1005);
        Player::cat().SetMaxUnlockCatId(2);
        PlaceCats({2, 2, 0, 0, 0, 0});
    });
    auto run = Launch(
        "wait 5\n"
        "dump\n"
        "drag Main/mergeLayer.item0 Main/mergeLayer.item1\n"
        "wait 0.5\n"
        "dump\n"
        "tap UnlockCatDialog/claimBtn\n"
        "wait 1.5\n"
        "dump\n"
        "tap Main/achievementBtn\n"
        "wait 1.5\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 4u) << Describe(run);
    // Highest level 2: nothing is due at the start.
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array());
    EXPECT_EQ(run.dumps[1]["dialogs"], json::array({"UnlockCatDialog"}));
    EXPECT_EQ(GameRecord(run.dumps[1])["maxUnlockCatId"], 3);
    EXPECT_EQ(run.dumps[2]["dialogs"], json::array({"GuideDialog"}));
    EXPECT_EQ(run.dumps[3]["dialogs"], json::array({"AchievementDialog", "GuideDialog"}));
    // Step 1005 leaves the saved step as it was; only claiming at step 1006 moves it on.
    EXPECT_EQ(GameRecord(run.dumps[3])["guideId"], 1005);
}

}  // namespace
}  // namespace Mewvale::Scenarios
