/*
 * Takes the online reward through its rounds: play time is reached, the dialog opens, and a tap on
 * its button pays cash and starts the next round. The fixture switches the feature on and offers
 * two helpers, one that makes a round ready and one that also claims it through the dialog. The
 * tests compare cash before and after, and follow the statistic and the interstitial requests that
 * a claim may cause. Round state lives in the presenter, so a claim made there directly also
 * affects a dialog that is already open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/GameData.h"
#include "features/online/OnlinePresenter.h"
#include "features/online/OnlineRewardDialog.h"
#include "shell/DataManager.h"
#include "ui/dialogs/DialogTestWorld.h"

namespace {

using Dialogs::OnlineRewardDialog;
using Mewvale::Testing::DialogTestWorld;

class OnlineRewardDialogTest : public DialogTestWorld {
  protected:
    void SetUp() override {
        DialogTestWorld::SetUp();
        // Changed on a copy and handed back whole, so the other settings keep their values.
        Sdk::GameSdkData data = Player::gameSdkData();
        data.openMoney = true;
        data.openOnline = true;
        Player::UpdateGameSDKData(data);
        Player::game().isEnterMainScene = true;
        // A round opens only once some play time has been counted.
        RunSeconds(1.1);
    }
    static Presenter::OnlinePresenter& online() { return Player::Online(); }
    static SaveData::GameData& gameData() {
        return *DataManager::instance().gameDataOption->data();
    }
    // The current round's play time, reached.
    static void ReachRound() {
        online().FinishCurRound_Test();
        online().CheckOnlineRewardUpdate();
        ASSERT_TRUE(online().canOpenReward());
    }
    // Waits for the closing to finish, so that claims can follow one another.
    void Claim() {
        ReachRound();
        TapChild(Open<OnlineRewardDialog>(), "okBtn");
        FinishClosing();
    }
};

TEST_F(OnlineRewardDialogTest, ClaimPaysTheRoundWithTheEffectAndStartsTheNextRound) {
    ReachRound();
    auto& reward = Player::reward();
    // Read before the claim, since afterwards the presenter speaks of the next round.
    const int64_t due = online().GetCurrentReward();
    ASSERT_GT(due, 0);
    const int64_t before = reward.cash();
    int effects = 0;
    Player::gameListener().ShowCashRewardEffect(this, [&](const Master::EventArgs&) { ++effects; });

    auto& dialog = Open<OnlineRewardDialog>();
    // The text may hold more than the amount, so the amount is searched for within it.
    EXPECT_NE(Shown(dialog, "rewardText").find(reward.ToCashStringAuto(due, true)),
              std::string::npos)
        << Shown(dialog, "rewardText");
    EXPECT_EQ(Shown(dialog, "Cashbalance.totalCashText"), reward.cashStr());
    TapChild(dialog, "okBtn");
    EXPECT_FALSE(dialog.isOpen());
    // Checked before FinishClosing: the payment does not wait for the dialog to be gone.
    EXPECT_EQ(reward.cash() - before, due);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(online().curRoundIndex(), 2);
    // The second round has to gather its own play time first.
    EXPECT_FALSE(online().canOpenReward());
    // The statistic carries the count after the claim.
    EXPECT_EQ(Statics("online_bouns_close"), std::vector<std::string>{"eb_key1,1#"});
    FinishClosing();
    Player::RemoveAllGameListener(this);
}

TEST_F(OnlineRewardDialogTest, ClosingOrARefusedClaimPaysNothing) {
    ReachRound();
    const int64_t before = Player::reward().cash();
    auto& dialog = Open<OnlineRewardDialog>();
    TapChild(dialog, "node.closeBtn");
    FinishClosing();
    EXPECT_FALSE(IsOpen<OnlineRewardDialog>());
    EXPECT_EQ(Player::reward().cash(), before);
    EXPECT_TRUE(online().canOpenReward()) << "the round still waits";

    // The round is gone by the time the button is tapped: the dialog stays as it is.
    auto& again = Open<OnlineRewardDialog>();
    // Claiming through the presenter uses up the round behind the open dialog, so the tap below
    // has nothing left to claim.
    ASSERT_TRUE(online().DoClaimOnlineReward());
    // Taken after the direct claim, so that its payment is not mistaken for one by the tap.
    const int64_t afterClaim = Player::reward().cash();
    TapChild(again, "okBtn");
    // Leaves time for a closing or an advert to show up, if the refused tap had started one.
    RunSeconds(0.5);
    EXPECT_TRUE(again.isOpen());
    EXPECT_EQ(Player::reward().cash(), afterClaim);
    EXPECT_TRUE(Statics("online_bouns_close").empty());
    EXPECT_TRUE(sdk_->interstitialRequests.empty());
}

TEST_F(OnlineRewardDialogTest, EveryFourthClaimTriesAnInterstitial) {
    // Three claims stay below the interval; the fourth makes the one request expected below.
    for (int i = 0; i < 3; ++i)
        Claim();
    EXPECT_TRUE(sdk_->interstitialRequests.empty());
    Claim();
    EXPECT_EQ(sdk_->interstitialRequests, std::vector<int>{AdPointId::Full_Online.position});
}

TEST_F(OnlineRewardDialogTest, TheLastRoundEndsTheDay) {
    // After this a single claim uses up the day.
    online().FinishLastRound_Test();
    Claim();
    EXPECT_FALSE(online().canShowIcon());
    // With no round left the reward is zero and a claim is refused; the rounds do not start over.
    EXPECT_EQ(online().GetCurrentReward(), 0);
    EXPECT_FALSE(online().DoClaimOnlineReward());
}

}  // namespace
