#include <gtest/gtest.h>

#include "scenarios/ScenarioTest.h"

namespace Mewvale::Scenarios {
namespace {

using GuideScenarioTest = ScenarioTest;
using nlohmann::json;

// A new player: fifteen seconds of loading screen, then the guide's merge, the unlock reward,
// the free cat and the quick buy, each step saved as it ends.
TEST_F(GuideScenarioTest, FirstLaunchWalksThroughTheFirstFourSteps) {
    auto run = LaunchFile("first_launch_guide.txt");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 6u) << Describe(run);

    const json& loading = run.dumps[0];
    EXPECT_EQ(loading["scene"], "LoadingScene");
    EXPECT_EQ(Pref(loading, "start_page_enterGameCount"), 1);

    const json& start = run.dumps[1];
    EXPECT_EQ(start["scene"], "MainScene");
    EXPECT_EQ(start["dialogs"], json::array({"GuideDialog"}));
    EXPECT_EQ(Pref(start, "start_page_enterAgree"), 1);
    EXPECT_EQ(GameRecord(start)["guideId"], 1001);
    EXPECT_EQ(NestText(start, 0), "cat:1");
    EXPECT_EQ(NestText(start, 1), "cat:1");
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(NestText(start, n), "empty") << n;
    // The main scene's entry gift comes on top of the starting gold.
    EXPECT_GE(CompareGold(GameRecord(start)["gold"], "2000"), 0);

    const json& merged = run.dumps[2];
    EXPECT_EQ(NestText(merged, 0), "empty");
    EXPECT_EQ(NestText(merged, 1), "cat:2");
    EXPECT_EQ(GameRecord(merged)["maxUnlockCatId"], 2);
    EXPECT_EQ(GameRecord(merged)["guideId"], 1002);
    EXPECT_EQ(merged["dialogs"], json::array({"UnlockCatDialog", "GuideDialog"}));

    // Claiming ends the unlock dialog; the same guide dialog goes on with the free-cat step.
    const json& claimed = run.dumps[3];
    EXPECT_EQ(claimed["dialogs"], json::array({"GuideDialog"}));
    EXPECT_EQ(GameRecord(claimed)["guideId"], 1002);
    // Money features are hidden by default, so the unlock reward pays no cash.
    EXPECT_EQ(GameRecord(claimed)["cash"], 0);

    // The guided free cat lands in the first empty nest at once.
    const json& freeCat = run.dumps[4];
    EXPECT_EQ(GameRecord(freeCat)["guideId"], 1004);
    EXPECT_EQ(NestText(freeCat, 0), "cat:1");
    EXPECT_EQ(freeCat["dialogs"], json::array({"GuideDialog"}));

    const json& bought = run.dumps[5];
    EXPECT_EQ(GameRecord(bought)["guideId"], 1005);
    EXPECT_EQ(bought["dialogs"], json::array());
    ASSERT_EQ(NestRecord(bought, 2).value("type", ""), "cat");
    const int level = NestRecord(bought, 2)["catId"];
    EXPECT_EQ(GameRecord(bought)["catDict"][std::to_string(level)]["buyCount"], 1);
}

// Closing the app during the free-cat step: the next start opens that step again.
TEST_F(GuideScenarioTest, RelaunchDuringTheFreeCatStepResumesIt) {
    auto first = Launch(kFirstMergeAndClaim);
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 1u);
    EXPECT_EQ(GameRecord(first.dumps[0])["guideId"], 1002);

    auto second = Launch(
        "wait 6\n"
        "dump\n"
        "tap Main/CdCatBtn\n"
        "wait 0.5\n"
        "dump\n",
        TimeOf(first.dumps[0]) + 2);
    ASSERT_EQ(second.exitCode, 0) << Describe(second);
    ASSERT_EQ(second.dumps.size(), 2u);
    EXPECT_EQ(second.dumps[0]["scene"], "MainScene");
    EXPECT_EQ(second.dumps[0]["dialogs"], json::array({"GuideDialog"}));
    EXPECT_EQ(Pref(second.dumps[0], "start_page_enterGameCount"), 2);
    EXPECT_EQ(GameRecord(second.dumps[1])["guideId"], 1004);
    EXPECT_EQ(NestText(second.dumps[1], 0), "cat:1");
}

}  // namespace
}  // namespace Mewvale::Scenarios
