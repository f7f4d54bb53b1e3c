/*
 * Drives the cat-level milestone rewards through a started game. A milestone can be claimed once
 * the highest cat level reaches it, claimed rewards add up in the save, and the sum can be
 * redeemed once when no milestone is left. The tests act through the presenter, then compare its
 * answers and its events with the saved record. Start has to run first in a test, because the
 * config, the switches and the game data belong to the world it builds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/UnlockRedeemPresenter.h"
#include "economy/records/GameData.h"
#include "economy/records/UnlockRedeemData.h"
#include "features/FeatureWorld.h"
#include "framework/SDataOption.h"
#include "framework/SPlayer.h"
#include "shell/DataManager.h"
#include "shell/Player.h"

namespace {

using Presenter::UnlockRedeemPresenter;
using Presenter::UnlockState;

// Milestones at levels 10, 5, 20 (out of order on purpose).
constexpr const char* kMilestones = R"({"list": [{"catId": 10, "rewardCash": 20000},
    {"catId": 5, "rewardCash": 10000}, {"catId": 20, "rewardCash": 40000}]})";

class UnlockRedeemPresenterTest : public Mewvale::Testing::FeatureWorld {
  protected:
    void Start(const char* config = kMilestones) {
        StartGame({{"unlock_redeem_config", config}});
        SetSwitches(MoneyOn());
        // Level 12 lies between the milestones: 5 and 10 can be claimed at once, while 20 stays
        // closed until a test raises this value.
        gameData().maxUnlockCatId = 12;
    }
    static UnlockRedeemPresenter& unlock() { return Player::unlockRedeem(); }
    static const SaveData::UnlockRedeemData& saved() {
        return *DataManager::instance().unlockRedeemDataOption->data();
    }
};

TEST_F(UnlockRedeemPresenterTest, StatesFollowTheHighestCatLevelHighestMilestoneFirst) {
    Start();
    const auto list = unlock().GetUnlockItemShowList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].catId, 20);
    EXPECT_EQ(list[0].state, UnlockState::UNDO);
    EXPECT_EQ(list[1].catId, 10);
    EXPECT_EQ(list[1].state, UnlockState::CLAIM);
    EXPECT_EQ(list[2].catId, 5);
    EXPECT_EQ(list[2].rewardCash, 10000);
    EXPECT_EQ(list[2].state, UnlockState::CLAIM);
    // Level 7 has been reached but carries no milestone, so the lookup must not fall back to a
    // neighbour.
    EXPECT_EQ(unlock().GetUnlockState(7), UnlockState::NOTFOUND);
    // The target sums the milestones whatever their state, 20000 + 10000 + 40000 = 70000, while
    // the current reward counts claimed ones only.
    EXPECT_EQ(unlock().targetReward(), 70000);
    EXPECT_EQ(unlock().currentReward(), 0);
    EXPECT_TRUE(unlock().CanClaimAnyItem());
}

TEST_F(UnlockRedeemPresenterTest, ClaimsAddUpAndTheSumIsRedeemedOnce) {
    Start();
    int claims = 0;
    int redeems = 0;
    unlock().listener.OnUnlockStateChange(this, [&] { ++claims; });
    unlock().listener.OnRedeemChange(this, [&] { ++redeems; });

    EXPECT_FALSE(unlock().DoClaim(20));  // level 12 is below it
    ASSERT_TRUE(unlock().DoClaim(5));
    ASSERT_TRUE(unlock().DoClaim(10));
    EXPECT_EQ(unlock().GetUnlockState(10), UnlockState::FINISH);
    EXPECT_EQ(unlock().currentReward(), 30000);
    // With 30000 of 70000 claimed, a partial sum cannot be redeemed.
    EXPECT_FALSE(unlock().CanRedeem());
    EXPECT_FALSE(unlock().DoRedeem());

    // Claiming again stores nothing new.
    const auto firstClaim = saved().claimRecord.at(10);
    // SaveClaimData refuses a repeat by itself too, so the stored record does not depend on
    // DoClaim checking first.
    EXPECT_FALSE(unlock().DoClaim(10));
    EXPECT_FALSE(unlock().SaveClaimData(10));
    EXPECT_EQ(saved().claimRecord.at(10), firstClaim);
    EXPECT_EQ(firstClaim.rewardVal, 20000);
    // The three refused calls so far, for 20 and twice for 10, raised no event.
    EXPECT_EQ(claims, 2);

    gameData().maxUnlockCatId = 20;
    ASSERT_TRUE(unlock().DoClaim(20));
    EXPECT_FALSE(unlock().CanClaimAnyItem());
    EXPECT_TRUE(unlock().CanRedeem());
    ASSERT_TRUE(unlock().DoRedeem());
    EXPECT_TRUE(unlock().HasFinishRedeem());
    EXPECT_EQ(saved().redeemResult->rewardVal, 70000);
    EXPECT_FALSE(unlock().CanRedeem());
    EXPECT_FALSE(unlock().DoRedeem());
    EXPECT_EQ(redeems, 1);
    // The listeners hold references to the counters above, so they must be gone before this
    // function returns.
    Player::RemoveAllGameListener(this);
}

TEST_F(UnlockRedeemPresenterTest, EitherSwitchOffHidesEverythingAndKeepsTheData) {
    Start();
    ASSERT_TRUE(unlock().DoClaim(5));
    // Pointers to members let one loop turn off each switch while the other stays on.
    for (auto off : {&Sdk::GameSdkData::openMoney, &Sdk::GameSdkData::openAmazon}) {
        Sdk::GameSdkData data = MoneyOn();
        data.*off = false;
        SetSwitches(data);
        EXPECT_EQ(unlock().targetReward(), 0);
        EXPECT_EQ(unlock().currentReward(), 0);
        EXPECT_TRUE(unlock().GetUnlockItemShowList().empty());
        EXPECT_FALSE(unlock().CanClaim(10));
        EXPECT_FALSE(unlock().DoClaim(10));
        EXPECT_FALSE(unlock().CanClaimAnyItem());
    }
    // Only the answers change while a switch is off. The claim of 5 stays stored, so its 10000
    // shows again afterwards.
    EXPECT_EQ(saved().claimRecord.size(), 1u);
    SetSwitches(MoneyOn());
    EXPECT_EQ(unlock().currentReward(), 10000);
}

TEST_F(UnlockRedeemPresenterTest, NoMilestonesNothingToRedeem) {
    Start(R"({"list": []})");
    EXPECT_EQ(unlock().targetReward(), 0);
    // An empty list leaves nothing unclaimed, yet that must not count as a completed set.
    EXPECT_FALSE(unlock().CanRedeem());
    EXPECT_FALSE(unlock().DoRedeem());
    EXPECT_TRUE(unlock().GetUnlockItemShowList().empty());
}

TEST_F(UnlockRedeemPresenterTest, SwitchEventsReachTheScreens) {
    Start();
    int events = 0;
    unlock().listener.OnAmazonSwitchChange(this, [&] { ++events; });
    Sdk::GameSdkData data = MoneyOn();
    data.openMoney = false;
    SetSwitches(data);
    EXPECT_EQ(events, 1);
    // Money is still off in the reused data, so this is a single change, and it raises an event
    // although the feature was already hidden.
    data.openAmazon = false;
    SetSwitches(data);
    EXPECT_EQ(events, 2);
    Player::RemoveAllGameListener(this);
}

}  // namespace
