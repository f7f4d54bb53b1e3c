/*
 * Checks the daily tasks: reported actions raise a task's count, reaching the target moves it from
 * undo to complete, and a claim moves it on to done. The first fixture starts a game with three
 * configured tasks, and its tests read both the saved records and the figures prepared for
 * display. The second fixture uses the default config and checks that a purchase or a finished
 * video reaches the task and achievement presenters. A claim needs a complete task, so tests
 * report the actions first.
 */
#include <gtest/gtest.h>

#include "economy/CatPresenter.h"
#include "economy/NestPresenter.h"
#include "economy/records/AchievementData.h"
#include "economy/records/GameData.h"
#include "economy/records/TaskData.h"
#include "features/FeatureWorld.h"
#include "features/achievements/AchievementPresenter.h"
#include "features/tasks/TaskPresenter.h"
#include "framework/SDataOption.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "shell/DataManager.h"
#include "shell/Player.h"

namespace {

using Presenter::TaskPresenter;

class TaskPresenterTest : public Mewvale::Testing::FeatureWorld {
  protected:
    void SetUp() override {
        FeatureWorld::SetUp();
        StartGame({{"task_config", kTasks}});
    }

    static TaskPresenter& tasks() { return Player::task(); }
    // Dereferences the lookup at once, so the id must belong to a configured task; GetSaveDataItem
    // gives null for an unknown one.
    static const SaveData::TaskDataItem& Item(int id) { return *tasks().GetSaveDataItem(id); }

    // Login (target 1), buying (target 3), merging (target 2).
    static constexpr const char* kTasks = R"({"list": [
        {"taskId": 1001, "name": "Log in", "rewardCoef": 20, "target": 1, "iconUrl": "task_login"},
        {"taskId": 1002, "name": "Buy {target}", "rewardCoef": 60, "target": 3, "iconUrl": "task_buy"},
        {"taskId": 1003, "name": "Merge {target}", "rewardCoef": 90, "target": 2, "iconUrl": "task_merge"}
    ]})";
};

TEST_F(TaskPresenterTest, FreshSaveHasEveryConfiguredTaskCountingFromZero) {
    const auto list = tasks().GetShowList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].taskId, 1001);
    EXPECT_EQ(list[1].taskId, 1002);
    EXPECT_EQ(list[1].iconUrl, "ui://task/task_buy");
    EXPECT_EQ(list[1].title, "Buy {target}");
    EXPECT_EQ(list[1].state, "undo");
    EXPECT_EQ(list[1].progressStr, "0/3");
    EXPECT_FLOAT_EQ(list[1].progressValue, 0.0f);
    EXPECT_EQ(tasks().GetTaskTargetCount(1002), 3);
    EXPECT_FALSE(tasks().HasAnyTaskToBeClaimed());
}

// With a target of 3, four actions raise four change events but a single complete event, at the
// third; the saved count still goes on to 4.
TEST_F(TaskPresenterTest, CountingCompletesOnceAndKeepsCountingPastTheTarget) {
    int completes = 0;
    int changes = 0;
    tasks().listener.OnTaskComplete(this, [&] { ++completes; });
    tasks().listener.OnTaskChanged(this, [&] { ++changes; });

    tasks().OnTaskAction(TaskPresenter::TASK_ID_BUY_CAT);
    tasks().OnTaskAction(TaskPresenter::TASK_ID_BUY_CAT);
    EXPECT_EQ(Item(1002).state, "undo");
    EXPECT_EQ(completes, 0);
    tasks().OnTaskAction(TaskPresenter::TASK_ID_BUY_CAT);
    EXPECT_EQ(Item(1002).state, "complete");
    tasks().OnTaskAction(TaskPresenter::TASK_ID_BUY_CAT);
    EXPECT_EQ(Item(1002).finishCount, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(tasks().GetCompleteCount(), 1);
    EXPECT_TRUE(tasks().HasAnyTaskToBeClaimed());

    // The shown progress stops at the target.
    const auto bean = *tasks().GetShowInfoById(1002);
    EXPECT_EQ(bean.progressStr, "3/3");
    EXPECT_FLOAT_EQ(bean.progressValue, 100.0f);
    Player::RemoveAllGameListener(this);
}

TEST_F(TaskPresenterTest, ClaimKeepsTheGoldShownAndIsRefusedOtherwise) {
    // Not complete: refused, nothing changes.
    EXPECT_FALSE(tasks().OnClaimReward(1003, BigInt(500)));
    EXPECT_EQ(Item(1003).state, "undo");
    EXPECT_FALSE(Item(1003).receiveGold.has_value());

    tasks().OnTaskAction(1003);
    tasks().OnTaskAction(1003);
    const auto open = *tasks().GetShowInfoById(1003);
    // The offer is the rewardCoef of 90 times the gold produced per second, that is 90 seconds of
    // production.
    EXPECT_EQ(open.rewardGold, Player::cat().GetTotalSecondAutoGold() * BigInt(90));

    // The caller passes the amount to pay, and it need not match the current offer. Thirty digits
    // do not fit in 64 bits, so the amount is kept as a string in receiveGold.
    EXPECT_TRUE(tasks().OnClaimReward(1003, BigInt::Parse("123456789012345678901234567890")));
    EXPECT_EQ(Item(1003).state, "done");
    // A claimed task shows what was paid, not a new figure.
    const auto done = *tasks().GetShowInfoById(1003);
    EXPECT_TRUE(done.IsDone());
    EXPECT_EQ(done.rewardGold.ToString(), "123456789012345678901234567890");
    // Claiming twice is refused.
    EXPECT_FALSE(tasks().OnClaimReward(1003, BigInt(1)));
    EXPECT_EQ(*Item(1003).receiveGold, "123456789012345678901234567890");
    // The count covers tasks waiting to be claimed, so a done task drops out.
    EXPECT_EQ(tasks().GetCompleteCount(), 0);
}

TEST_F(TaskPresenterTest, NewDayResetsEveryTaskAndCountsTheLogin) {
    tasks().OnTaskAction(1002);
    tasks().OnTaskAction(1003);
    tasks().OnTaskAction(1003);
    ASSERT_TRUE(tasks().OnClaimReward(1003, BigInt(10)));

    // Counts and states start over, the claimed task included. The login is then counted as an
    // action, which completes 1001 at once because its target is 1.
    tasks().OnNewDay();
    EXPECT_EQ(Item(1002).finishCount, 0);
    EXPECT_EQ(Item(1002).state, "undo");
    EXPECT_EQ(Item(1003).finishCount, 0);
    EXPECT_EQ(Item(1003).state, "undo");
    EXPECT_EQ(Item(1001).finishCount, 1);
    EXPECT_EQ(Item(1001).state, "complete");
    EXPECT_EQ(tasks().GetCompleteCount(), 1);
}

// An id outside the config creates no record: the calls answer with null, an empty optional, 0 or
// false.
TEST_F(TaskPresenterTest, UnknownTasksAreIgnored) {
    tasks().OnTaskAction(4242);
    EXPECT_EQ(tasks().GetSaveDataItem(4242), nullptr);
    EXPECT_FALSE(tasks().GetShowInfoById(4242).has_value());
    EXPECT_EQ(tasks().GetTaskTargetCount(4242), 0);
    EXPECT_FALSE(tasks().OnClaimReward(4242, BigInt(1)));
}

TEST_F(TaskPresenterTest, TaskAddedByAnUpdateJoinsWithoutDisturbingSavedProgress) {
    tasks().OnTaskAction(1002);
    tasks().OnTaskAction(1002);
    // The count of 2 has to be in the save before the game starts again, so the record is marked
    // dirty and a tenth of a second is run for it to be written.
    DataManager::instance().taskDataOption->SetDirty(true);
    RunSeconds(0.1);

    // The new config keeps 1002, adds 1005 and drops the other two. The list follows the config,
    // so the dropped tasks no longer show.
    StartGame({{"task_config", R"({"list": [
        {"taskId": 1002, "name": "Buy", "rewardCoef": 60, "target": 3, "iconUrl": "task_buy"},
        {"taskId": 1005, "name": "Open", "rewardCoef": 120, "target": 5, "iconUrl": "task_box"}
    ]})"}});
    EXPECT_EQ(Item(1002).finishCount, 2);
    EXPECT_EQ(Item(1005).finishCount, 0);
    EXPECT_EQ(Item(1005).state, "undo");
    const auto list = tasks().GetShowList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].taskId, 1005);
}

}  // namespace

namespace {

// The board and the adverts report their actions to the tasks and the achievements.
class FeatureProgressTest : public Mewvale::Testing::FeatureWorld {
  protected:
    void SetUp() override {
        FeatureWorld::SetUp();
        StartGame();
    }
};

TEST_F(FeatureProgressTest, BuyingAndVideosCountForTasksAndAchievements) {
    gameData().gold = "1000000000";
    // Counts are taken before the purchase and compared by difference, so earlier progress does
    // not matter.
    const auto buyTask =
        Player::task().GetSaveDataItem(TaskPresenter::TASK_ID_BUY_CAT)->finishCount;
    const auto newCatTask =
        Player::task().GetSaveDataItem(TaskPresenter::TASK_ID_CLAIM_CAT)->finishCount;
    const auto buyAchieve = Player::achievement()
                                .GetSaveDataItem(Presenter::AchievementPresenter::ACHI_ID_BUY)
                                ->finishCount;
    ASSERT_EQ(Player::nest().BuyCat(1, Presenter::NestPresenter::BuyWayQuick, false).Code,
              Master::ResultCode::Ok);
    // One purchase counts three times: for the buying task, the new-cat task and the buying
    // achievement.
    EXPECT_EQ(Player::task().GetSaveDataItem(TaskPresenter::TASK_ID_BUY_CAT)->finishCount,
              buyTask + 1);
    EXPECT_EQ(Player::task().GetSaveDataItem(TaskPresenter::TASK_ID_CLAIM_CAT)->finishCount,
              newCatTask + 1);
    EXPECT_EQ(Player::achievement()
                  .GetSaveDataItem(Presenter::AchievementPresenter::ACHI_ID_BUY)
                  ->finishCount,
              buyAchieve + 1);

    // The finish is reported directly, so no advert has to play. These counts are compared with 1
    // itself, which needs a start without watched videos.
    Player::ad().OnVideoAdFinish(AdPointId::Video_X2);
    EXPECT_EQ(Player::task().GetSaveDataItem(TaskPresenter::TASK_ID_VIDEO)->finishCount, 1);
    EXPECT_EQ(Player::achievement()
                  .GetSaveDataItem(Presenter::AchievementPresenter::ACHI_ID_VIDEO)
                  ->finishCount,
              1);
}

}  // namespace
