// The test tools and the back key in the real game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CatPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using TestToolsScenarioTest = ScenarioTest;
using nlohmann::json;

// Places on the test screen (its list's items, named by place).
constexpr const char* kGold1k = "TestModeDialog/list.item1";
constexpr const char* kClearGold = "TestModeDialog/list.item12";
constexpr const char* kCatLvPlus5 = "TestModeDialog/list.item22";
constexpr const char* kFillAllSeats = "TestModeDialog/list.item28";

// A tester opens the screen with key 1, jumps the game and closes it with key 1 again; the
// screen stays for the next tap meanwhile. Escape closes it too.
TEST_F(TestToolsScenarioTest, KeyOneOpensTheTestScreenInATestersGame) {
    launchArgs_ = {"--test-mode"};
    SeedPlayedGame([] {
        Player::cat().SetMaxUnlockCatId(3);
        // An empty board earns nothing, so the gold is what the buttons left.
        PlaceCats(std::vector<int>(6, 0));
    });
    auto run = Launch(std::string("wait 5\n"
                                  "key 1\n"
                                  "wait 0.6\n"
                                  "dump\n") +
                      "tap " + kClearGold + "\n" + "tap " + kGold1k + "\n" + "tap " + kCatLvPlus5 +
                      "\n" + "tap " + kFillAllSeats + "\n" +
                      "wait 0.1\n"
                      "dump\n"
                      "key 1\n"
                      "wait 0.5\n"
                      "dump\n"
                      "key 1\n"
                      "wait 0.6\n"
                      "key Escape\n"
                      "wait 0.5\n"
                      "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 4u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"TestModeDialog"}));
    EXPECT_EQ(run.dumps[1]["dialogs"], json::array({"TestModeDialog"}));
    EXPECT_EQ(run.dumps[2]["dialogs"], json::array());
    EXPECT_EQ(run.dumps[3]["dialogs"], json::array());

    // What the game saved on quitting, read at the next start's loading screen.
    launchArgs_.clear();
    auto next = Launch("wait 0.3\ndump\n", kClock + 60);
    ASSERT_EQ(next.exitCode, 0) << Describe(next);
    ASSERT_EQ(next.dumps.size(), 1u) << Describe(next);
    const json game = GameRecord(next.dumps[0]);
    EXPECT_EQ(game["gold"], "1000");
    EXPECT_EQ(game["maxUnlockCatId"], 8);
    // Every open nest got a cat below the highest level.
    for (int n = 0; n < 6; ++n) {
        const json nest = NestRecord(next.dumps[0], n);
        EXPECT_EQ(nest["type"], "cat") << n;
        EXPECT_GE(nest.value("catId", 0), 1) << n;
        EXPECT_LE(nest.value("catId", 0), 7) << n;
    }
}

// A player's game has no test screen: key 1 opens nothing.
TEST_F(TestToolsScenarioTest, APlayersGameHasNoTestScreen) {
    SeedPlayedGame([] {});
    auto run = Launch("wait 5\nkey 1\nwait 0.6\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["scene"], "MainScene");
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array());
}

// Escape and the back key close the dialog on top as its close button does; with nothing open
// they do nothing, and the game goes on.
TEST_F(TestToolsScenarioTest, EscapeAndBackCloseTheTopDialog) {
    SeedPlayedGame([] {});
    auto run = Launch(
        "wait 5\n"
        "tap Main/achievementBtn\n"
        "wait 0.6\n"
        "dump\n"
        "key Escape\n"
        "wait 0.5\n"
        "dump\n"
        "key Escape\n"
        "key Back\n"
        "wait 0.5\n"
        "dump\n"
        "tap Main/autoMergeBtn\n"
        "wait 0.6\n"
        "key Back\n"
        "wait 0.5\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 4u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"AchievementDialog"}));
    EXPECT_EQ(run.dumps[1]["dialogs"], json::array());
    EXPECT_EQ(run.dumps[2]["dialogs"], json::array());
    EXPECT_EQ(run.dumps[2]["scene"], "MainScene");
    EXPECT_EQ(run.dumps[3]["dialogs"], json::array());
}

// Neither a guide step nor the privacy question has a close button: the keys leave them.
TEST_F(TestToolsScenarioTest, EscapeAndBackLeaveTheGuideAndThePrivacyQuestion) {
    auto guided = Launch("wait 6\ndump\nkey Escape\nkey Back\nwait 0.5\ndump\n");
    ASSERT_EQ(guided.exitCode, 0) << Describe(guided);
    ASSERT_EQ(guided.dumps.size(), 2u) << Describe(guided);
    EXPECT_EQ(guided.dumps[0]["dialogs"], json::array({"GuideDialog"}));
    EXPECT_EQ(guided.dumps[1]["dialogs"], json::array({"GuideDialog"}));

    NewPlayer();
    auto asked = Launch(
        "wait 0.5\n"
        "tap Loading/mTextBtnNode.m_btn\n"
        "wait 5\n"
        "dump\n"
        "key Escape\n"
        "key Back\n"
        "wait 0.5\n"
        "dump\n");
    ASSERT_EQ(asked.exitCode, 0) << Describe(asked);
    ASSERT_EQ(asked.dumps.size(), 2u) << Describe(asked);
    for (const json& dump : asked.dumps) {
        EXPECT_EQ(dump["scene"], "LoadingScene");
        EXPECT_EQ(dump["dialogs"], json::array({"LoadingPrivacyDialog"}));
        EXPECT_TRUE(Pref(dump, "start_page_enterAgree").is_null());
    }
}

}  // namespace
}  // namespace Mewvale::Scenarios
