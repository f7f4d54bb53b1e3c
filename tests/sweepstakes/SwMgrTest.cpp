/*
 * Checks the life of a round: when it may start, when it is hidden, how it ends and rolls over,
 * and how the per-second tick drives all this. The tests set cash, switches and network time on
 * link_, call OnSecondTick or Update, and read the outcome from the shared save record and the
 * pushed events. The switch state and the stored round are separate: a round shows as started only
 * when both agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SwTestSupport.h"
#include "framework/World.h"
#include "platform/prefs/PrefsStore.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/mgr/SwFuncController.h"
#include "sweepstakes/mgr/SwSpinMgr.h"

namespace {

using Mewvale::Testing::SwFixture;
using Real::com::SwEventType;
using Real::data::PrizeData;

class SwMgrTest : public SwFixture {
  protected:
    void SetUp() override {
        SwFixture::SetUp();
        // With the switch on by default, a test that wants it off must say so itself.
        link_->ab["fun_shiwu/lucky_gift_state"] = 1;
    }
};

TEST_F(SwMgrTest, WithoutConditionFromAbARoundStartsAtOneHundredThirtyOfCash) {
    auto& m = Start();
    int reset = 0;
    m.AddListener(this, SwEventType::OnNewActivityComing, [&reset] { ++reset; });
    // Cash is counted in units of 1/10000: 1299999 is 129.9999 and just misses the threshold of
    // 130, while 1300000 meets it.
    link_->cash = 1299999;
    m.OnSecondTick();
    EXPECT_FALSE(data().isInActivity);
    EXPECT_EQ(m.FuncController->GetStartCondition(), 3);

    link_->cash = 1300000;
    m.OnSecondTick();
    EXPECT_TRUE(m.FuncController->IsActivityStarted());
    EXPECT_EQ(data().roundCount, 1);
    EXPECT_EQ(data().startTime, kLocalMidnight);
    // The round is counted from local midnight of the starting day, not from the moment of the
    // tick, so it also ends at a midnight, 999 days on.
    EXPECT_EQ(data().endTime, kLocalMidnight + 999LL * 86400);
    EXPECT_EQ(reset, 1);
    EXPECT_EQ(link_->loadedVideos, std::vector<int>{1401});

    // Started rounds keep running and are stored.
    m.OnSecondTick();
    EXPECT_EQ(data().roundCount, 1);
    // The switch is set again after the relaunch because IsActivityStarted needs it besides the
    // stored round. The unchanged roundCount shows that the round was loaded, not started anew.
    Relaunch();
    link_->ab["fun_shiwu/lucky_gift_state"] = 1;
    EXPECT_TRUE(Start().FuncController->IsActivityStarted());
    EXPECT_EQ(data().roundCount, 1);
}

TEST_F(SwMgrTest, StartConditionIsFixedByTheFirstValidAbValue) {
    auto& m = Start();
    auto& func = *m.FuncController;
    // 0 and 4 lie just outside the valid conditions 1 to 3. They are not stored, so saveCondition
    // keeps its unset value -1 and the default condition 3 applies.
    for (int invalid : {0, 4}) {
        link_->ab["fun_shiwu/lucky_gift_open"] = invalid;
        m.OnSecondTick();
        EXPECT_EQ(data().saveCondition, -1) << invalid;
        EXPECT_EQ(func.GetStartCondition(), 3);
    }
    link_->ab["fun_shiwu/lucky_gift_open"] = 2;
    m.OnSecondTick();
    EXPECT_EQ(data().saveCondition, 2);
    // Another valid value comes too late: condition 2 is already stored and stays in force.
    link_->ab["fun_shiwu/lucky_gift_open"] = 1;
    m.OnSecondTick();
    EXPECT_EQ(func.GetStartCondition(), 2);

    // Threshold 90 now.
    link_->cash = 899999;
    EXPECT_FALSE(func.CanStartActivity());
    link_->cash = 900000;
    EXPECT_TRUE(func.CanStartActivity());
    EXPECT_EQ(Real::mgr::SwFuncController::GetConditionValue(1), 0);
}

TEST_F(SwMgrTest, NothingStartsWhileHiddenOrWithoutNetworkTime) {
    auto& m = Start();
    link_->cash = 5000000;

    link_->money = false;
    // Clearing the log limits the next check to lines written by this tick.
    ClearLog();
    m.OnSecondTick();
    EXPECT_FALSE(HasLogLine("实物ab关"));
    EXPECT_FALSE(data().isInActivity);

    link_->money = true;
    link_->ab["fun_shiwu/lucky_gift_state"] = 0;
    m.OnSecondTick();
    EXPECT_TRUE(HasLogLine("RealReward: 实物ab关"));
    EXPECT_FALSE(data().isInActivity);

    link_->ab["fun_shiwu/lucky_gift_state"] = 1;
    link_->ntpMs = 0;
    m.OnSecondTick();
    EXPECT_TRUE(HasLogLine("ntp time error"));
    EXPECT_FALSE(data().isInActivity);
    EXPECT_EQ(m.GetActivityRunTimeStr(), "time error");
    EXPECT_TRUE(HasLogLine("拿不到服务器时间！"));
}

TEST_F(SwMgrTest, SwitchTurningOffHidesTheRoundWithoutEndingIt) {
    auto& m = StartRound();
    int changes = 0;
    m.AddListener(this, SwEventType::OnFuncAbChanged, [&changes] { ++changes; });
    link_->ab["fun_shiwu/lucky_gift_state"] = 0;
    m.FuncController->CheckRefreshFuncSwitch();
    // The second call finds the same switch state and pushes nothing, so changes stays at 1.
    m.FuncController->CheckRefreshFuncSwitch();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(m.FuncController->IsActivityStarted());
    // Only the visible state went off; the stored round is still active, which lets it return
    // below without a new start.
    EXPECT_TRUE(data().isInActivity);

    link_->ab["fun_shiwu/lucky_gift_state"] = 1;
    m.FuncController->CheckRefreshFuncSwitch();
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(m.FuncController->IsActivityStarted());
}

TEST_F(SwMgrTest, RoundEndsAtMidnightNineHundredNinetyNineDaysLaterAndANewOneBegins) {
    auto& m = StartRound();
    data().rewardDatas[3] = 12;
    data().bubbleDatas[1] = PrizeData{1, false, std::nullopt};
    data().spinList = {PrizeData{11, false, "dice"}};
    // Copied by value, because the rollover overwrites data().endTime.
    const int64_t end = data().endTime;

    SetNtpSeconds(end - 60);
    EXPECT_EQ(m.GetActivityRunTimeStr(), "0d:0h:01m");
    m.OnSecondTick();
    EXPECT_EQ(data().roundCount, 1);

    // The end is exclusive: 60 seconds earlier the round still runs, at end itself the tick closes
    // it and opens round 2. As end is a local midnight, it is also the new startTime.
    SetNtpSeconds(end);
    m.OnSecondTick();
    EXPECT_EQ(data().roundCount, 2);
    EXPECT_EQ(data().startTime, end);
    EXPECT_EQ(data().endTime, end + 999LL * 86400);
    EXPECT_TRUE(data().rewardDatas.empty());
    EXPECT_TRUE(data().bubbleDatas.empty());
    EXPECT_TRUE(data().spinList.empty());
    EXPECT_EQ(m.GetActivityRunTimeStr(), "999d:0h:00m");
}

TEST_F(SwMgrTest, CrossingLocalMidnightMarksTheWheelsNewDayOnce) {
    auto& m = Start();
    m.OnSecondTick();  // first check after install: only records the time
    EXPECT_EQ(data().LastRecordTimeStamp, kStartTime * 1000);
    EXPECT_FALSE(data().isSpinNewDay);

    // The last second of the same local day must not set the mark; one second later the day
    // changes and it does.
    SetNtpSeconds(kLocalMidnight + 86400 - 1);
    m.OnSecondTick();
    EXPECT_FALSE(data().isSpinNewDay);
    SetNtpSeconds(kLocalMidnight + 86400);
    m.OnSecondTick();
    EXPECT_TRUE(data().isSpinNewDay);

    // Cleared by hand, so that a mark set again by a later tick on the same day would show.
    data().isSpinNewDay = false;
    SetNtpSeconds(kLocalMidnight + 86400 + 5);
    m.OnSecondTick();
    EXPECT_FALSE(data().isSpinNewDay);
}

TEST_F(SwMgrTest, SecondTickIsPushedOncePerSecondOfFrames) {
    auto& m = Start();
    int ticks = 0;
    m.AddListener(this, SwEventType::OnSecondTick, [&ticks] { ++ticks; });
    // 150 frames of 1/60 s make 2.5 s, so two full seconds have passed.
    for (int i = 0; i < 150; ++i) {
        RunFrame(1.0 / 60);
        m.Update();
    }
    EXPECT_EQ(ticks, 2);
    // A long frame still gives a single tick.
    RunFrame(5.0);
    m.Update();
    EXPECT_EQ(ticks, 3);
}

TEST_F(SwMgrTest, TestHooksSetChipsWithoutWriting) {
    auto& m = Start();
    m.SetAllProgress_test(0.5f);
    EXPECT_EQ(data().rewardDatas.size(), 11u);
    EXPECT_FLOAT_EQ(data().rewardDatas[4], 10.0f);  // needChip 20
    m.SetGamePrize100_test();
    EXPECT_FLOAT_EQ(data().rewardDatas[11], 100.0f);
    // Zero progress removes the entries instead of storing zeros, so the map ends up empty.
    m.SetAllProgress_test(0);
    EXPECT_TRUE(data().rewardDatas.empty());
    EXPECT_FALSE(Master::World::prefs().HasKey(Real::mgr::SwSaveDataMgr::SAVE_KEY));
}

}  // namespace
