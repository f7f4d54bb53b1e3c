/*
 * Checks when a UFO is asked for and what it pays. Seconds without a living UFO lower the
 * cooldown, and at 0 each tick asks for one through the create event, provided the switches, the
 * daily limit and the cash held allow it. Appearance restarts the cooldown, and disappearance lets
 * it run. The fixture counts the create events in created_ and drives the seconds by hand.
 */
#include <gtest/gtest.h>

#include "economy/RewardPresenter.h"
#include "economy/records/GameData.h"
#include "economy/records/NumConfig.h"
#include "features/FeatureWorld.h"
#include "features/ufo/UfoPresenter.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"

namespace {

using Presenter::UfoPresenter;

class UfoPresenterTest : public Mewvale::Testing::FeatureWorld {
  protected:
    void SetUp() override {
        FeatureWorld::SetUp();
        StartGame();
        Sdk::GameSdkData data = MoneyOn();
        data.ufoCd = kCooldown;
        SetSwitches(data);
        EnterMainScene();
        ufo().listener.OnCreateUfo(this, [this] { ++created_; });
    }
    // The create callback captures the fixture, so it is removed before the base class takes the
    // world down.
    void TearDown() override {
        Player::RemoveAllGameListener(this);
        FeatureWorld::TearDown();
    }
    static UfoPresenter& ufo() { return Player::ufo(); }
    static void Tick(int seconds) {
        for (int i = 0; i < seconds; ++i)
            ufo().OnSecondTick();
    }

    static constexpr int kCooldown = 5;
    int created_ = 0;
};

TEST_F(UfoPresenterTest, NewSaveWaitsTheWholeCooldownThenAsksEverySecond) {
    // -1 is the value before the first tick. The five seconds still count from that tick, so the
    // fifth one reaches 0 and asks at once.
    EXPECT_EQ(ufo().ufoCd(), -1);
    Tick(kCooldown - 1);
    EXPECT_EQ(created_, 0);
    Tick(1);
    EXPECT_EQ(ufo().ufoCd(), 0);
    EXPECT_EQ(created_, 1);
    // Until a UFO exists the request repeats.
    Tick(2);
    EXPECT_EQ(created_, 3);
}

TEST_F(UfoPresenterTest, CooldownRestartsAtAppearanceAndRunsOnlyWithoutAUfo) {
    Tick(kCooldown);
    ufo().OnUfoAppear();
    EXPECT_TRUE(ufo().isUfoAlive());
    EXPECT_EQ(ufo().ufoCd(), kCooldown);
    const int before = created_;
    Tick(10);
    EXPECT_EQ(ufo().ufoCd(), kCooldown);
    EXPECT_EQ(created_, before);
    ufo().OnUfoDisappear();
    Tick(kCooldown);
    EXPECT_EQ(created_, before + 1);
}

TEST_F(UfoPresenterTest, NoUfoAtTheDailyLimitUntilTheNextDay) {
    // The limit blocks the request but not the countdown, which reaches 0 and stays there. That is
    // why a single tick after the new day is enough to ask.
    ufo().SetUfoDailyClaimCount(JsonMeta::numConfig().ufo_daily_limit);
    Tick(kCooldown + 3);
    EXPECT_EQ(created_, 0);
    EXPECT_EQ(ufo().ufoCd(), 0);
    ufo().OnNewDay();
    EXPECT_EQ(ufo().ufoDailyClaimCount(), 0);
    Tick(1);
    EXPECT_EQ(created_, 1);
}

TEST_F(UfoPresenterTest, NoUfoWithMoneyOffOrAboveTheCashRatio) {
    Sdk::GameSdkData off = MoneyOn();
    off.openMoney = false;
    // MoneyOn() gives a new record, so the short cooldown is set again with each of these switch
    // changes.
    off.ufoCd = kCooldown;
    SetSwitches(off);
    Tick(kCooldown + 2);
    EXPECT_EQ(created_, 0);

    Sdk::GameSdkData on = MoneyOn();
    on.ufoCd = kCooldown;
    SetSwitches(on);
    // The cast drops the fraction, and the added 1 puts the cash above the limit.
    gameData().cash = static_cast<int64_t>(JsonMeta::numConfig().ufo_close_cash_ratio *
                                           gameData().cashOutVersion * 10000.0) +
                      1;
    Tick(1);
    EXPECT_EQ(created_, 0);
}

TEST_F(UfoPresenterTest, RewardIsScaledOrFixedInAuditMode) {
    EXPECT_EQ(ufo().GetUfoRewardCash(),
              Presenter::RewardPresenter::CalcCashReward(
                  JsonMeta::numConfig().ufo_reward_cash_ratio, Player::reward().globalCashRatio()));
    Sdk::GameSdkData audit = MoneyOn();
    audit.openAuditMode = true;
    SetSwitches(audit);
    EXPECT_EQ(ufo().GetUfoRewardCash(), 1000);
}

TEST_F(UfoPresenterTest, ClaimPaysAndCountsTowardsTheDailyLimit) {
    const int64_t before = gameData().cash;
    EXPECT_TRUE(ufo().ClaimReward(1000));
    EXPECT_EQ(gameData().cash, before + 1000);
    EXPECT_EQ(ufo().ufoDailyClaimCount(), 1);
    // A negative amount is refused as a whole: neither the cash nor the daily count moves.
    EXPECT_FALSE(ufo().ClaimReward(-5));
    EXPECT_EQ(ufo().ufoDailyClaimCount(), 1);
    EXPECT_EQ(gameData().cash, before + 1000);
}

}  // namespace

namespace {

TEST_F(UfoPresenterTest, OnlyTheFirstClaimOfTheSaveIsFree) {
    EXPECT_TRUE(ufo().IsFreeClaim());
    ufo().UseFreeClaim();
    ASSERT_TRUE(ufo().ClaimReward(ufo().GetUfoRewardCash()));
    EXPECT_FALSE(ufo().IsFreeClaim());
    // Kept with the advert counters at their next save.
    RunSeconds(11);
    Restart();
    Player::instance().CheckInit();
    EXPECT_FALSE(Player::ufo().IsFreeClaim());
}

}  // namespace
