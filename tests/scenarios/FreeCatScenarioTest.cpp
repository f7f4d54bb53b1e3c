#include <gtest/gtest.h>

#include "scenarios/ScenarioTest.h"

namespace Mewvale::Scenarios {
namespace {

using FreeCatScenarioTest = ScenarioTest;
using nlohmann::json;

int CatsOnBoard(const json& dump) {
    int cats = 0;
    for (int n = 0; n < 25; ++n) {
        if (NestRecord(dump, n).value("type", "") == "cat") ++cats;
    }
    return cats;
}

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
    EXPECT_EQ(CatsOnBoard(first.dumps[0]), 0);
    EXPECT_EQ(CatsOnBoard(first.dumps[1]), 1);
    EXPECT_EQ(NestText(first.dumps[1], 0), "cat:1");
    // 35 s in the background: three deliveries, into nests 1 to 3.
    const json& back = first.dumps[2];
    EXPECT_GE(TimeOf(back) - TimeOf(first.dumps[1]), 35);
    EXPECT_EQ(CatsOnBoard(back), 4);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(NestText(back, n), "cat:1") << n;

    // 95 s until the next launch would be nine cats; two nests are free.
    auto second = Launch("wait 5\ndump\n", TimeOf(back) + 95);
    ASSERT_EQ(second.exitCode, 0) << Describe(second);
    ASSERT_EQ(second.dumps.size(), 1u) << Describe(second);
    EXPECT_EQ(CatsOnBoard(second.dumps[0]), 6);
    EXPECT_EQ(NestText(second.dumps[0], 6), "locked:empty");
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
    EXPECT_EQ(CatsOnBoard(run.dumps[0]), 6);
    EXPECT_EQ(NestText(run.dumps[0], 0), "cat:2");
    EXPECT_EQ(NestText(run.dumps[1], 0), "cat:1");
    EXPECT_EQ(CatsOnBoard(run.dumps[1]), 6);
}

}  // namespace
}  // namespace Mewvale::Scenarios
