#include <gtest/gtest.h>

#include "economy/CatPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using RelaunchScenarioTest = ScenarioTest;
using nlohmann::json;

// What a launch leaves is what the next one starts from, including what changed in its last
// seconds, before any periodic save was due. A dump on the loading screen shows the save as
// the last quit left it: the main screen, which adds its entry gift, is not up yet.
TEST_F(RelaunchScenarioTest, NextLaunchStartsFromWhatTheLastOneLeft) {
    std::string recycleGold;
    SeedPlayedGame([&] {
        Player::cat().SetMaxUnlockCatId(2);
        PlaceCats({1, 1, 0, 0, 0, 0});
        recycleGold = Player::cat().GetRecycleGold(2).ToString();
    });
    // Merge, then sell the merged cat: the board is empty and earns nothing from then on.
    auto first = Launch(
        "wait 5\n"
        "drag Main/mergeLayer.item0 Main/mergeLayer.item1\n"
        "wait 0.5\n"
        "drag Main/mergeLayer.item1 Main/recycleArea\n"
        "wait 0.2\n"
        "dump\n");
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 1u) << Describe(first);

    auto second = Launch("wait 1\ndump\nwait 4\ndump\n", TimeOf(first.dumps[0]) + 2);
    ASSERT_EQ(second.exitCode, 0) << Describe(second);
    ASSERT_EQ(second.dumps.size(), 2u) << Describe(second);
    const json& left = second.dumps[0];
    EXPECT_EQ(left["scene"], "LoadingScene");
    EXPECT_EQ(Pref(left, "start_page_enterGameCount"), 3);
    EXPECT_EQ(NestText(left, 0), "empty");
    EXPECT_EQ(NestText(left, 1), "empty");
    EXPECT_EQ(GameRecord(left)["totalMergeTime"], 1);
    EXPECT_EQ(GameRecord(left)["maxUnlockCatId"], 2);
    EXPECT_EQ(GameRecord(left)["guideId"], 1007);
    // The seed's 1000, the entry gift and the sale, plus what the cats earned before it.
    const std::string gold = GameRecord(left)["gold"];
    EXPECT_GE(CompareGold(gold, GoldSum("2000", recycleGold)), 0) << gold;
    EXPECT_EQ(second.dumps[1]["scene"], "MainScene");
    EXPECT_EQ(second.dumps[1]["dialogs"], json::array());

    // The second launch only took its entry gift, seconds before quitting.
    auto third = Launch("wait 1\ndump\n", TimeOf(second.dumps[1]) + 2);
    ASSERT_EQ(third.exitCode, 0) << Describe(third);
    ASSERT_EQ(third.dumps.size(), 1u) << Describe(third);
    const json& next = third.dumps[0];
    EXPECT_EQ(GameRecord(next)["gold"], GoldSum(gold, "1000"));
    for (const char* field : {"nestDict", "catDict", "maxUnlockCatId", "guideId", "totalMergeTime",
                              "mergeTime", "cdCatLv", "cash"}) {
        EXPECT_EQ(GameRecord(next)[field], GameRecord(left)[field]) << field;
    }
    EXPECT_EQ(Pref(next, "start_page_enterGameCount"), 4);
}

// A run without a script plays its seconds and quits as a player would, saving on the way.
TEST_F(RelaunchScenarioTest, PlainHeadlessRunSavesWhenItEnds) {
    // An empty board earns nothing: the run's only change is the main screen's entry gift.
    SeedPlayedGame([] { PlaceCats({0, 0, 0, 0, 0, 0}); });
    auto plain = LaunchPlain(6);
    ASSERT_EQ(plain.exitCode, 0) << Describe(plain);
    auto next = Launch("wait 1\ndump\n", kClock + 10);
    ASSERT_EQ(next.exitCode, 0) << Describe(next);
    ASSERT_EQ(next.dumps.size(), 1u) << Describe(next);
    const json& left = next.dumps[0];
    EXPECT_EQ(left["scene"], "LoadingScene");
    EXPECT_EQ(Pref(left, "start_page_enterGameCount"), 3);
    EXPECT_EQ(GameRecord(left)["gold"], "2000");
    EXPECT_EQ(BoardText(left), std::vector<std::string>(6, "empty"));
}

}  // namespace
}  // namespace Mewvale::Scenarios
