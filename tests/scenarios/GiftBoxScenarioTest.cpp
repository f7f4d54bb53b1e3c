#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "sdk/GameSdkData.h"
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

int Progress(const json& dump, const char* record, const char* dict, int id) {
    const auto records = dump.value("records", json::object());
    const auto items = records.value(record, json::object()).value(dict, json::object());
    return items.value(std::to_string(id), json::object()).value("finishCount", 0);
}

// The free-cat button draws a gift box: the box lands in an empty nest without a level, a
// tap opens it through the upgrade offer, and the opened box counts for the task and the
// trophy of gift boxes.
TEST_F(GiftBoxScenarioTest, AFreeGiftBoxLandsOpensAndCounts) {
    constexpr int kBoxTask = 1005;
    constexpr int kBoxTrophy = 2004;
    SeedPlayedGame([] {
        // Level 8 is the first with boxes; its boxes hold cats of levels 4 to 6.
        Player::cat().SetMaxUnlockCatId(8);
        PlaceCats({0, 0, 0, 0, 0, 0});
        Sdk::GameSdkData sdk = Player::gameSdkData();
        sdk.boxShowRatio = 1;
        Player::UpdateGameSDKData(sdk);
        Player::game().RefreshCdCatData();
    });
    auto run = Launch(
        "wait 5\n"
        "dump\n"
        // The countdown runs out ten seconds after the main screen shows.
        "wait 11\n"
        "dump\n"
        "tap Main/mergeLayer.item0\n"
        "wait 0.5\n"
        "dump\n"
        "tap FreeUpgradeDialog/node.closeBtn\n"
        "wait 1\n"
        "background 0\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 4u) << Describe(run);
    EXPECT_EQ(run.err.find("RewardByCdCatBtn refused"), std::string::npos) << run.err;

    const json& pending = run.dumps[0];
    EXPECT_EQ(GameRecord(pending)["cdCatData"]["type"], "box");
    EXPECT_EQ(GameRecord(pending)["cdCatData"]["catId"], -1);
    EXPECT_EQ(BoardText(pending), std::vector<std::string>(6, "empty"));

    const json& landed = run.dumps[1];
    EXPECT_EQ(NestText(landed, 0), "box:-1");
    EXPECT_EQ(BoardText(landed, 6)[1], "empty");

    EXPECT_EQ(run.dumps[2]["dialogs"], json::array({"FreeUpgradeDialog"}));

    const json& opened = run.dumps[3];
    EXPECT_EQ(opened["dialogs"], json::array());
    const json nest = NestRecord(opened, 0);
    EXPECT_EQ(nest.value("type", ""), "cat");
    EXPECT_GE(nest.value("catId", 0), 4);
    EXPECT_LE(nest.value("catId", 0), 6);
    EXPECT_EQ(Progress(opened, "Mewvale_TaskData", "taskDict", kBoxTask), 1);
    EXPECT_EQ(Progress(opened, "Mewvale_AchievementData", "achieveDict", kBoxTrophy), 1);
    EXPECT_EQ(Progress(pending, "Mewvale_TaskData", "taskDict", kBoxTask), 0);
}

}  // namespace
}  // namespace Mewvale::Scenarios
