#include <gtest/gtest.h>

#include "economy/CatPresenter.h"
#include "economy/NestPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using GiftBoxScenarioTest = ScenarioTest;
using nlohmann::json;

// A tapped gift box draws its cat and offers it two levels higher for a video; closing the
// offer still gives the cat drawn.
TEST_F(GiftBoxScenarioTest, TappedBoxOpensAtItsLevelOrTwoHigherForAVideo) {
    struct Case {
        const char* button;
        int levelsUp;
        int videos;
    };
    for (const Case& c : {Case{"node.closeBtn", 0, 0}, Case{"videoBtn", 2, 1}}) {
        SCOPED_TRACE(c.button);
        NewPlayer();
        SeedPlayedGame([] {
            // At highest level 4 a box always holds a level-2 cat, whatever it was stored with.
            Player::cat().SetMaxUnlockCatId(4);
            PlaceCats({3, 0, 0, 0, 0, 0});
            Player::nest().SetNestType(1, "box", 3);
        });
        auto run = Launch(
            "wait 5\n"
            "tap Main/mergeLayer.item1\n"
            "wait 0.5\n"
            "dump\n"
            "tap FreeUpgradeDialog/" +
            std::string(c.button) +
            "\n"
            "wait 1\n"
            "dump\n");
        ASSERT_EQ(run.exitCode, 0) << Describe(run);
        ASSERT_EQ(run.dumps.size(), 2u) << Describe(run);
        const json& offered = run.dumps[0];
        EXPECT_EQ(offered["dialogs"], json::array({"FreeUpgradeDialog"}));
        ASSERT_EQ(NestRecord(offered, 1).value("type", ""), "box");
        const json& opened = run.dumps[1];
        EXPECT_EQ(opened["dialogs"], json::array());
        EXPECT_EQ(
            BoardText(opened, 3),
            (std::vector<std::string>{"cat:3", "cat:" + std::to_string(2 + c.levelsUp), "empty"}));
        EXPECT_EQ(GameRecord(opened)["catCollectCount"],
                  GameRecord(offered)["catCollectCount"].get<int>() + 1);
        EXPECT_EQ(Videos(opened, "Video_FreeUpgrade"), c.videos);
    }
}

}  // namespace
}  // namespace Mewvale::Scenarios
