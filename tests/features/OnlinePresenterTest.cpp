/*
 * Checks the timed online rewards: play seconds add up, a round opens once its time has passed, a
 * claim pays cash, and the next round counts from that claim. The fixture starts a game with a
 * two-round config, turns the switches on and enters the main scene, because seconds count there
 * only. Tests then feed seconds by calling the presenter's tick directly, so no real time passes.
 * Results are read from the presenter and from the shared game data.
 */
#include <gtest/gtest.h>

#include "economy/RewardPresenter.h"
#include "economy/records/GameData.h"
#include "features/FeatureWorld.h"
#include "features/online/OnlinePresenter.h"
#include "shell/Player.h"

namespace {

using Presenter::OnlinePresenter;

// Round 1 needs 10 seconds and round 2 another 20 after the first claim. closeBy is the share of
// the cash-out target at which the feature shuts.
constexpr const char* kTwoRounds = R"({"control": {"rewardRate": 0.3, "closeBy": 0.5},
    "time": {"1": {"index": 1, "needSecond": 10}, "2": {"index": 2, "needSecond": 20}}})";

class OnlinePresenterTest : public Mewvale::Testing::FeatureWorld {
  protected:
    void Start(const char* onlineConfig = kTwoRounds) {
        StartGame({{"online_config", onlineConfig}});
        SetSwitches(MoneyOn());
        EnterMainScene();
    }
    static OnlinePresenter& online() { return Player::Online(); }
    static void Play(int seconds) {
        for (int i = 0; i < seconds; ++i)
            online().OnSecondTick();
    }
};

TEST_F(OnlinePresenterTest, RoundOpensWhenItsPlayTimeIsReachedAndPaysOnce) {
    Start();
    Play(9);
    EXPECT_TRUE(online().canShowIcon());
    EXPECT_FALSE(online().canOpenReward());
    EXPECT_EQ(online().countdownStr(), "00:01");
    EXPECT_EQ(online().GetCurrentReward(), 0);
    EXPECT_FALSE(online().DoClaimOnlineReward());

    Play(1);
    ASSERT_TRUE(online().canOpenReward());
    EXPECT_EQ(online().countdownStr(), "00:00");
    const int64_t reward = online().GetCurrentReward();
    EXPECT_EQ(reward,
              Presenter::RewardPresenter::CalcCashReward(0.3f, Player::reward().globalCashRatio()));
    EXPECT_GT(reward, 0);
    const int64_t cashBefore = gameData().cash;
    ASSERT_TRUE(online().DoClaimOnlineReward());
    EXPECT_EQ(gameData().cash, cashBefore + reward);
    EXPECT_EQ(online().dailyCurrentRewardCount(), 1);
    // The play time at the claim is stored as the base of the next round: 10 here, so round 2
    // opens at 10 + 20 = 30.
    EXPECT_EQ(gameData().dailyLastOnlineRewardSecond, 10);

    // The second claim finds round 2 counting from the claim.
    EXPECT_FALSE(online().DoClaimOnlineReward());
    EXPECT_EQ(gameData().cash, cashBefore + reward);
    EXPECT_EQ(online().curRoundIndex(), 2);
    EXPECT_EQ(online().countdownStr(), "00:20");

    Play(20);
    ASSERT_TRUE(online().DoClaimOnlineReward());
    // Both rounds are done: the icon goes for the rest of the day.
    EXPECT_FALSE(online().canShowIcon());
    EXPECT_FALSE(online().DoClaimOnlineReward());
}

TEST_F(OnlinePresenterTest, PlaySecondsCountOnlyOnTheMainScene) {
    StartGame({{"online_config", kTwoRounds}});
    SetSwitches(MoneyOn());
    Play(30);
    EXPECT_EQ(gameData().onlineSecond, 0);
    EnterMainScene();
    int ticks = 0;
    // The callback holds a reference to a local, so it must be removed under the same owner before
    // the test returns.
    online().listener.OnOnlineRewardTimeTick(this, [&] { ++ticks; });
    Play(3);
    EXPECT_EQ(gameData().onlineSecond, 3);
    EXPECT_EQ(ticks, 3);
    Player::RemoveAllGameListener(this);
}

// A needSecond of 0 stops the sequence: round 2 with its 20 seconds is not reached even after 100
// ticks. An empty table gives the same closed state from the start.
TEST_F(OnlinePresenterTest, RoundOfZeroSecondsOrNoRoundsEndsTheDay) {
    Start(R"({"control": {"rewardRate": 0.3, "closeBy": 0.5},
        "time": {"1": {"index": 1, "needSecond": 0}, "2": {"index": 2, "needSecond": 20}}})");
    Play(100);
    EXPECT_FALSE(online().canShowIcon());
    EXPECT_FALSE(online().DoClaimOnlineReward());

    Start(R"({"control": {"rewardRate": 0.3, "closeBy": 0.5}, "time": {}})");
    EXPECT_FALSE(online().canShowIcon());
}

TEST_F(OnlinePresenterTest, SwitchesHideTheFeature) {
    Start();
    Play(10);
    ASSERT_TRUE(online().canOpenReward());
    // Each pass clears a single switch in a fresh MoneyOn(), so either switch alone must hide the
    // icon and refuse the claim. Turning it back on finds the round still open.
    for (auto off : {&Sdk::GameSdkData::openMoney, &Sdk::GameSdkData::openOnline}) {
        Sdk::GameSdkData data = MoneyOn();
        data.*off = false;
        SetSwitches(data);
        EXPECT_FALSE(online().canShowIcon());
        EXPECT_FALSE(online().DoClaimOnlineReward());
        SetSwitches(MoneyOn());
        EXPECT_TRUE(online().canOpenReward());
    }
}

TEST_F(OnlinePresenterTest, CashCeilingClosesAndOpensAgainKeepingTheRound) {
    Start();
    Play(10);
    int switchEvents = 0;
    online().listener.OnOnlineRewardSwitchChange(this, [&] { ++switchEvents; });
    // Ceiling: closeBy 0.5 of the target of 300 money units.
    const int64_t ceiling = static_cast<int64_t>(0.5 * gameData().cashOutVersion * 10000);
    // Reaching the ceiling already counts as over it. With a cashOutVersion of 300 it is 0.5 * 300
    // * 10000 = 1500000, so 1499999 opens the feature again.
    gameData().cash = ceiling;
    online().CheckOverCash();
    EXPECT_TRUE(online().isOverCash());
    EXPECT_FALSE(online().canShowIcon());
    EXPECT_GT(switchEvents, 0);

    gameData().cash = ceiling - 1;
    online().CheckOverCash();
    EXPECT_TRUE(online().canOpenReward());
    EXPECT_EQ(online().curRoundIndex(), 1);
    Player::RemoveAllGameListener(this);
}

TEST_F(OnlinePresenterTest, AuditModePaysTheFixedAmount) {
    Start();
    Sdk::GameSdkData audit = MoneyOn();
    audit.openAuditMode = true;
    SetSwitches(audit);
    Play(10);
    EXPECT_EQ(online().GetCurrentReward(), 1000);
}

TEST_F(OnlinePresenterTest, NewDayStartsAtRoundOneFromThePlayTimeOfTheDayChange) {
    Start();
    Play(10);
    ASSERT_TRUE(online().DoClaimOnlineReward());
    Play(25);
    online().OnNewDay();
    EXPECT_EQ(online().dailyCurrentRewardCount(), 0);
    EXPECT_EQ(online().curRoundIndex(), 1);
    // The day changes at second 10 + 25 = 35, and that becomes the base, so round 1 opens again at
    // 45.
    EXPECT_EQ(gameData().dailyLastOnlineRewardSecond, 35);
    EXPECT_FALSE(online().canOpenReward());
    Play(10);
    EXPECT_TRUE(online().canOpenReward());
}

TEST_F(OnlinePresenterTest, TestHooksMoveTheRounds) {
    Start();
    online().FinishCurRound_Test();
    Play(1);
    EXPECT_TRUE(online().canOpenReward());
    online().FinishLastRound_Test();
    EXPECT_EQ(online().curRoundIndex(), 2);
    online().FinishAllRound_Test();
    EXPECT_FALSE(online().canShowIcon());
}

// Below an hour the text is mm:ss, from 3600 on hh:mm:ss. For 36061, 10 hours leave 61 seconds,
// which gives 10:01:01. Negative input reads as zero, and hours past 99 take a third digit.
TEST(OnlineCountdownText, MinutesUnderAnHourThenHours) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    for (const Case& c : {Case{-5, "00:00"}, Case{0, "00:00"}, Case{9, "00:09"}, Case{61, "01:01"},
                          Case{3599, "59:59"}, Case{3600, "01:00:00"}, Case{36061, "10:01:01"},
                          Case{360000, "100:00:00"}}) {
        EXPECT_EQ(OnlinePresenter::ConvertSecondString(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
