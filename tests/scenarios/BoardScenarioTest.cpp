#include <gtest/gtest.h>

#include "economy/BigInt.h"
#include "economy/CatPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using BoardScenarioTest = ScenarioTest;
using nlohmann::json;

// The four drops of the board, one after the other, each saved at once: merge two equal
// cats, swap two different ones, move one to an empty nest, sell one on the recycle area;
// a cat dropped back on its own nest changes nothing.
TEST_F(BoardScenarioTest, MergeSwapMoveRecycleAndDropOnItsOwnNest) {
    std::string recycleGold;
    std::string incomeBound;
    SeedPlayedGame([&] {
        Player::cat().SetMaxUnlockCatId(4);
        PlaceCats({1, 1, 3, 4, 0, 0});
        recycleGold = Player::cat().GetRecycleGold(4).ToString();
        // At most one payout of every cat on the board while the recycle is under way.
        BigInt bound = 0;
        for (int level : {2, 3, 4})
            bound += Player::cat().GetAutoGold(level);
        incomeBound = bound.ToString();
    });
    auto run = Launch(
        "wait 5\n"
        "dump\n"
        "drag Main/mergeLayer.item0 Main/mergeLayer.item1\n"
        "wait 0.5\n"
        "dump\n"
        "drag Main/mergeLayer.item2 Main/mergeLayer.item3\n"
        "wait 0.5\n"
        "dump\n"
        "drag Main/mergeLayer.item3 Main/mergeLayer.item4\n"
        "wait 0.5\n"
        "dump\n"
        "drag Main/mergeLayer.item2 Main/recycleArea\n"
        "wait 0.1\n"
        "dump\n"
        "wait 0.4\n"
        "drag Main/mergeLayer.item4 Main/mergeLayer.item4\n"
        "wait 0.5\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 6u) << Describe(run);

    using Board = std::vector<std::string>;
    const json& start = run.dumps[0];
    EXPECT_EQ(start["scene"], "MainScene");
    EXPECT_EQ(start["dialogs"], json::array());
    EXPECT_EQ(BoardText(start), (Board{"cat:1", "cat:1", "cat:3", "cat:4", "empty", "empty"}));

    const json& merged = run.dumps[1];
    EXPECT_EQ(BoardText(merged), (Board{"empty", "cat:2", "cat:3", "cat:4", "empty", "empty"}));
    EXPECT_EQ(GameRecord(merged)["totalMergeTime"],
              GameRecord(start)["totalMergeTime"].get<int>() + 1);
    // Level 2 was seen before: no unlock dialog; money hidden: no merge-cash offer.
    EXPECT_EQ(merged["dialogs"], json::array());

    EXPECT_EQ(BoardText(run.dumps[2]),
              (Board{"empty", "cat:2", "cat:4", "cat:3", "empty", "empty"}));
    EXPECT_EQ(BoardText(run.dumps[3]),
              (Board{"empty", "cat:2", "cat:4", "empty", "cat:3", "empty"}));

    const json& sold = run.dumps[4];
    EXPECT_EQ(BoardText(sold), (Board{"empty", "cat:2", "empty", "empty", "cat:3", "empty"}));
    std::string gained = GoldDifference(GameRecord(sold)["gold"], GameRecord(run.dumps[3])["gold"]);
    EXPECT_GE(CompareGold(gained, recycleGold), 0) << gained;
    EXPECT_LE(CompareGold(gained, GoldSum(recycleGold, incomeBound)), 0) << gained;

    EXPECT_EQ(BoardText(run.dumps[5]), BoardText(sold));
}

// Merges count towards the next nest: the third one opens nest 6, which the obtained-nest
// dialog announces, and the count starts again.
TEST_F(BoardScenarioTest, ThirdMergeOpensTheNextNest) {
    SeedPlayedGame([] {
        Player::cat().SetMaxUnlockCatId(2);
        PlaceCats({1, 1, 1, 1, 1, 1});
    });
    auto run = Launch(
        "wait 5\n"
        "drag Main/mergeLayer.item0 Main/mergeLayer.item1\n"
        "wait 0.5\n"
        "drag Main/mergeLayer.item2 Main/mergeLayer.item3\n"
        "wait 0.5\n"
        "dump\n"
        "drag Main/mergeLayer.item4 Main/mergeLayer.item5\n"
        "wait 0.5\n"
        "dump\n"
        "tap ObtainNestDialog/claimBtn\n"
        "wait 2\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 3u) << Describe(run);
    using Board = std::vector<std::string>;
    const json& two = run.dumps[0];
    EXPECT_EQ(GameRecord(two)["mergeTime"], 2);
    EXPECT_EQ(NestText(two, 6), "locked:empty");
    EXPECT_EQ(two["dialogs"], json::array());

    const json& three = run.dumps[1];
    EXPECT_EQ(three["dialogs"], json::array({"ObtainNestDialog"}));
    EXPECT_EQ(BoardText(three, 8), (Board{"empty", "cat:2", "empty", "cat:2", "empty", "cat:2",
                                          "empty", "locked:empty"}));
    EXPECT_EQ(GameRecord(three)["mergeTime"], 0);
    EXPECT_EQ(GameRecord(three)["totalMergeTime"], 3);

    EXPECT_EQ(run.dumps[2]["dialogs"], json::array());
    EXPECT_EQ(NestText(run.dumps[2], 6), "empty");
}

}  // namespace
}  // namespace Mewvale::Scenarios
