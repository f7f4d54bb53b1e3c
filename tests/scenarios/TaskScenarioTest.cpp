#include <gtest/gtest.h>

#include <string>

#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/records/TaskData.h"
#include "features/tasks/TaskPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/DataManager.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using TaskScenarioTest = ScenarioTest;
using nlohmann::json;
using Presenter::TaskPresenter;

constexpr int kBuy = TaskPresenter::TASK_ID_BUY_CAT;  // row 1, target 20
constexpr int kLogin = TaskPresenter::TASK_ID_LOGIN;

json Task(const json& dump, int id) {
    const auto records = dump.value("records", json::object());
    const auto data = records.value("Mewvale_TaskData", json::object());
    return data.value("taskDict", json::object()).value(std::to_string(id), json());
}

// One cat short of the buying task: the quick buy completes it, the task list pays it
// (the gold rises by the reward the row showed, the day's production over one cat), the row
// stays claimed across a relaunch on the same day, and the next day starts every task again
// with the login already counted.
TEST_F(TaskScenarioTest, ABoughtCatCompletesTheTaskItsClaimPaysAndTheNextDayResets) {
    std::string perSecond;
    SeedPlayedGame([] {
        Player::cat().SetMaxUnlockCatId(3);
        PlaceCats({0, 0, 0, 0, 0, 0});
    });
    // The first start begins the day; the task is then set one cat short for the rest of it.
    ASSERT_EQ(LaunchPlain(2).exitCode, 0);
    SeedPlayedGame(
        [] {
            auto* option = DataManager::instance().taskDataOption;
            option->data()->taskDict.at(kBuy).finishCount = 19;
            option->SetDirty();
        },
        kClock + 30);
    int level = 0;
    OnScratchModel([&] {
        Player::cat().SetMaxUnlockCatId(3);
        level = Player::game().quickBuyCatId();
        PlaceCats({level, 0, 0, 0, 0, 0});
        perSecond = Player::cat().GetTotalSecondAutoGold().ToString();
    });
    ASSERT_GT(CompareGold(perSecond, "0"), 0);
    auto run = Launch(
        "wait 5\n"
        "tap Main/quickBuyBtn\n"
        "wait 1\n"
        "background 0\n"
        "dump\n"
        "tap Main/taskBtn\n"
        "wait 1\n"
        "background 0\n"
        "dump\n"
        "tap TaskDialog/list.item1.container.claimBtn\n"
        "background 0\n"
        "dump\n"
        // A second tap on the claimed row pays nothing.
        "tap TaskDialog/list.item1.container.claimBtn\n"
        "background 0\n"
        "dump\n",
        kClock + 60);
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 4u) << Describe(run);

    const json& bought = run.dumps[0];
    EXPECT_EQ(NestText(bought, 0), "cat:" + std::to_string(level));
    EXPECT_EQ(Task(bought, kBuy)["finishCount"], 20);
    EXPECT_EQ(Task(bought, kBuy)["state"], "complete");

    const json& open = run.dumps[1];
    EXPECT_TRUE(DialogOpen(open, "TaskDialog")) << open.dump();
    const json& claimed = run.dumps[2];
    EXPECT_EQ(Task(claimed, kBuy)["state"], "done");
    const std::string reward = Task(claimed, kBuy)["receiveGold"];
    // 60 times the board's gold per second as the list opened.
    EXPECT_EQ(reward, (BigInt::Parse(perSecond) * BigInt(60)).ToString());
    const std::string rise = GoldDifference(GameRecord(claimed)["gold"], GameRecord(open)["gold"]);
    // The claim is paid at once; the cat's own production during the tap adds at most a
    // second's worth.
    EXPECT_GE(CompareGold(rise, reward), 0) << rise;
    EXPECT_LE(CompareGold(rise, GoldSum(reward, perSecond)), 0) << rise;
    const std::string again =
        GoldDifference(GameRecord(run.dumps[3])["gold"], GameRecord(claimed)["gold"]);
    EXPECT_LE(CompareGold(again, perSecond), 0) << again;

    // Later the same day: still claimed.
    auto sameDay = Launch("wait 5\nbackground 0\ndump\n", kClock + 3600);
    ASSERT_EQ(sameDay.exitCode, 0) << Describe(sameDay);
    ASSERT_EQ(sameDay.dumps.size(), 1u);
    EXPECT_EQ(Task(sameDay.dumps[0], kBuy)["state"], "done");
    EXPECT_EQ(Task(sameDay.dumps[0], kBuy)["receiveGold"], reward);

    // The next day.
    auto nextDay = Launch("wait 5\nbackground 0\ndump\n", kClock + 86400);
    ASSERT_EQ(nextDay.exitCode, 0) << Describe(nextDay);
    ASSERT_EQ(nextDay.dumps.size(), 1u);
    const json& reset = nextDay.dumps[0];
    EXPECT_EQ(Task(reset, kBuy)["state"], "undo");
    EXPECT_EQ(Task(reset, kBuy)["finishCount"], 0);
    EXPECT_EQ(Task(reset, kLogin)["state"], "complete");
    EXPECT_EQ(Task(reset, kLogin)["finishCount"], 1);
}

}  // namespace
}  // namespace Mewvale::Scenarios
