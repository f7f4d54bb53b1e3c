#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/BigInt.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "features/achievements/AchievementPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using AchievementScenarioTest = ScenarioTest;
using nlohmann::json;

constexpr int kNewLevels = Presenter::AchievementPresenter::ACHI_ID_UNLOCK;

json Achievement(const json& dump, int id) {
    const auto records = dump.value("records", json::object());
    const auto data = records.value("Mewvale_AchievementData", json::object());
    return data.value("achieveDict", json::object()).value(std::to_string(id), json());
}

// The rest of the guide after the quick buy: a merge reaches level 3, which completes the
// first star of "new cat levels" (at 2); the guide leads to the achievements and to that
// entry's claim button, which pays the star and moves the saved step on; closing the list
// shows the closing message, which a touch ends once it has been up for a second. The next
// start has no guide and keeps the claimed star.
TEST_F(AchievementScenarioTest, TheGuideLeadsToAClaimedAchievementThatOutlastsARelaunch) {
    std::string reward;
    std::string incomeBound;
    SeedPlayedGame([] {
        Player::game().guideId(1005);
        Player::cat().SetMaxUnlockCatId(2);
        PlaceCats({2, 2, 0, 0, 0, 0});
    });
    // The first star pays for the board after the merge.
    OnScratchModel([&] {
        PlaceCats({0, 3, 0, 0, 0, 0});
        reward = Player::achievement().GetReward(kNewLevels).ToString();
        incomeBound = Player::cat().GetAutoGold(3).ToString();
    });
    ASSERT_GT(CompareGold(reward, "0"), 0) << reward;
    // The guide's steps are read from the log's debug lines.
    launchArgs_ = {"--verbose"};
    auto run = Launch(
        "wait 5\n"
        "dump\n"
        "drag Main/mergeLayer.item0 Main/mergeLayer.item1\n"
        "wait 0.5\n"
        // Leaving the app saves every record, so the dump shows them as they are now.
        "background 0\n"
        "dump\n"
        "tap UnlockCatDialog/claimBtn\n"
        "wait 1.5\n"
        "dump\n"
        "tap Main/achievementBtn\n"
        "wait 1.5\n"
        "background 0\n"
        "dump\n"
        "tap AchievementDialog/list.item4.claimBtn\n"
        "background 0\n"
        "dump\n"
        "wait 0.5\n"
        "dump\n"
        "tap AchievementDialog/node.closeBtn\n"
        "wait 0.5\n"
        "dump\n"
        // Too early: the closing message stays.
        "tap Main/achievementBtn\n"
        "wait 0.1\n"
        "dump\n"
        "wait 1\n"
        "tap Main/achievementBtn\n"
        "wait 0.5\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 9u) << Describe(run);

    const json& start = run.dumps[0];
    EXPECT_EQ(start["dialogs"], json::array());
    EXPECT_EQ(Achievement(start, kNewLevels)["finishCount"], 1);
    EXPECT_EQ(Achievement(start, kNewLevels)["state"], "undo");

    const json& merged = run.dumps[1];
    EXPECT_EQ(merged["dialogs"], json::array({"UnlockCatDialog"}));
    EXPECT_EQ(GameRecord(merged)["maxUnlockCatId"], 3);
    EXPECT_EQ(Achievement(merged, kNewLevels)["finishCount"], 2);
    EXPECT_EQ(Achievement(merged, kNewLevels)["state"], "complete");

    EXPECT_EQ(run.dumps[2]["dialogs"], json::array({"GuideDialog"}));
    EXPECT_NE(run.err.find("ShowGuide guideId = 1005"), std::string::npos);

    const json& opened = run.dumps[3];
    EXPECT_EQ(opened["dialogs"], json::array({"AchievementDialog", "GuideDialog"}));
    EXPECT_EQ(GameRecord(opened)["guideId"], 1005);
    EXPECT_NE(run.err.find("ShowGuide guideId = 1006"), std::string::npos);
    EXPECT_EQ(BoardText(opened),
              (std::vector<std::string>{"empty", "cat:3", "empty", "empty", "empty", "empty"}));

    // The tap reached both the guide and the entry's own button.
    const json& claimed = run.dumps[4];
    EXPECT_EQ(GameRecord(claimed)["guideId"], 1007);
    const json star = Achievement(claimed, kNewLevels);
    EXPECT_EQ(star["starLv"], 1);
    EXPECT_EQ(star["index"], 1);
    // The second star's target.
    EXPECT_EQ(star["targetCount"], 10);
    EXPECT_EQ(star["state"], "undo");
    std::string gained = GoldDifference(GameRecord(claimed)["gold"], GameRecord(opened)["gold"]);
    EXPECT_GE(CompareGold(gained, reward), 0) << gained << " for " << reward;
    EXPECT_LE(CompareGold(gained, GoldSum(reward, incomeBound)), 0) << gained;

    EXPECT_EQ(run.dumps[5]["dialogs"], json::array({"AchievementDialog"}));

    const json& closing = run.dumps[6];
    EXPECT_EQ(closing["dialogs"], json::array({"GuideDialog"}));
    EXPECT_NE(run.err.find("ShowGuide guideId = 1007"), std::string::npos);

    EXPECT_EQ(run.dumps[7]["dialogs"], json::array({"GuideDialog"}));
    // The touch that ends the message goes no further than the guide.
    const json& ended = run.dumps[8];
    EXPECT_EQ(ended["dialogs"], json::array());
    EXPECT_EQ(GameRecord(ended)["guideId"], 1007);

    auto again = Launch(
        "wait 5\n"
        "dump\n"
        "tap Main/achievementBtn\n"
        "wait 1.5\n"
        "dump\n",
        TimeOf(ended) + 2);
    ASSERT_EQ(again.exitCode, 0) << Describe(again);
    ASSERT_EQ(again.dumps.size(), 2u) << Describe(again);
    EXPECT_EQ(again.dumps[0]["dialogs"], json::array());
    EXPECT_EQ(GameRecord(again.dumps[0])["guideId"], 1007);
    const json kept = Achievement(again.dumps[0], kNewLevels);
    EXPECT_EQ(kept["starLv"], 1);
    EXPECT_EQ(kept["index"], 1);
    EXPECT_EQ(kept["state"], "undo");
    // The list opens on its own now.
    EXPECT_EQ(again.dumps[1]["dialogs"], json::array({"AchievementDialog"}));
}

}  // namespace
}  // namespace Mewvale::Scenarios
