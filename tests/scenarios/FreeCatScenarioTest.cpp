#include <gtest/gtest.h>

#include "scenarios/ScenarioTest.h"

namespace Mewvale::Scenarios {
namespace {

using FreeCatScenarioTest = ScenarioTest;
using nlohmann::json;

using Board = std::vector<std::string>;

// After the guide the free-cat button drops a cat every ten seconds. Time away is caught up
// with one cat per ten seconds, into the free nests only: in the background and between two
// launches.
TEST_F(FreeCatScenarioTest, CountdownAndCatchUpAfterAnAbsence) {
    // Levels below the box range, so every delivery is a level-1 cat.
    SeedPlayedGame([] { PlaceCats({0, 0, 0, 0, 0, 0}); });
    auto first = Launch(
        "wait 5\n"
        "dump\n"
        "wait 11\n"
        "dump\n"
        "background 35\n"
        "wait 0.5\n"
        "dump\n");
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 3u) << Describe(first);
    EXPECT_EQ(BoardText(first.dumps[0]), Board(6, "empty"));
    EXPECT_EQ(BoardText(first.dumps[1]),
              (Board{"cat:1", "empty", "empty", "empty", "empty", "empty"}));
    // 35 s in the background: three deliveries, into nests 1 to 3.
    const json& back = first.dumps[2];
    EXPECT_GE(TimeOf(back) - TimeOf(first.dumps[1]), 35);
    EXPECT_EQ(BoardText(back), (Board{"cat:1", "cat:1", "cat:1", "cat:1", "empty", "empty"}));

    // 95 s until the next launch would be nine cats; two nests are free.
    auto second = Launch("wait 5\ndump\n", TimeOf(back) + 95);
    ASSERT_EQ(second.exitCode, 0) << Describe(second);
    ASSERT_EQ(second.dumps.size(), 1u) << Describe(second);
    Board full(6, "cat:1");
    full.push_back("locked:empty");
    EXPECT_EQ(BoardText(second.dumps[0], 7), full);
}

// A free cat that finds no empty nest waits: the button turns full, and the cat comes as soon
// as a nest is freed.
TEST_F(FreeCatScenarioTest, FullBoardHoldsTheFreeCatUntilANestIsFreed) {
    SeedPlayedGame([] { PlaceCats({2, 3, 4, 5, 6, 7}); });
    auto run = Launch(
        "wait 16\n"
        "dump\n"
        "drag Main/mergeLayer.item0 Main/recycleArea\n"
        "wait 0.5\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 2u) << Describe(run);
    EXPECT_EQ(BoardText(run.dumps[0]),
              (Board{"cat:2", "cat:3", "cat:4", "cat:5", "cat:6", "cat:7"}));
    EXPECT_EQ(BoardText(run.dumps[1]),
              (Board{"cat:1", "cat:3", "cat:4", "cat:5", "cat:6", "cat:7"}));
}

}  // namespace
}  // namespace Mewvale::Scenarios
