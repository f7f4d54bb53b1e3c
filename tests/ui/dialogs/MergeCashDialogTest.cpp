/*
 * Checks the merge bonus dialog from its opening to what follows its closing: the payment, the
 * count of claimed bonuses, the statistics event, the interstitial and the rating prompt. Claim
 * runs the whole path in one call, so tests about later effects can simply repeat it. The balance
 * and the count change with the tap, while the closing event arrives only once the closing
 * animation has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "features/rating/EvaluateDialog.h"
#include "features/rating/EvaluatePresenter.h"
#include "sdk/GameSdkData.h"
#include "ui/dialogs/DialogTestWorld.h"
#include "ui/dialogs/MergeCashDialog.h"

namespace {

using Dialogs::MergeCashDialog;
using Mewvale::Testing::DialogTestWorld;

class MergeCashDialogTest : public DialogTestWorld {
  protected:
    // The current data is copied and only this switch changed, so the other settings stay as they
    // were.
    static void RatingSwitch(bool on) {
        Sdk::GameSdkData data = Player::gameSdkData();
        data.openRate = on;
        Player::UpdateGameSDKData(data);
    }
    void Claim() {
        TapChild(Open<MergeCashDialog>(4), "claimBtn");
        FinishClosing();
    }
    // The open rating prompt's occasion, or 0.
    static int RatingPrompt() {
        // No open prompt gives a null pointer, which becomes 0.
        auto* prompt = Master::SDialogManager::instance().GetDialog<Dialogs::EvaluateDialog>();
        return prompt ? prompt->enterType() : 0;
    }
};

TEST_F(MergeCashDialogTest, ClaimingPaysTheBonusCountsItAndReportsTheClose) {
    ShowRealMoney(true);
    auto& game = Player::game();
    auto& reward = Player::reward();
    // Read before the dialog opens, so the amount shown and the amount paid are both held against
    // a figure the dialog had no part in.
    const int64_t bonus = game.GetMergeCashCoin();
    ASSERT_GT(bonus, 0);
    const int64_t before = reward.cash();
    const int countBefore = game.mergeCashRewardCount();

    auto& dialog = Open<MergeCashDialog>(4);
    EXPECT_EQ(dialog.reward(), bonus);
    auto* pane = dialog.contentPane();
    EXPECT_NE(Shown(dialog, "rewardText").find(reward.ToCashStringAuto(bonus, true)),
              std::string::npos)
        << Shown(dialog, "rewardText");
    EXPECT_EQ(pane->GetChildByPath("Cashbalance.totalCashText")->text(), reward.cashStr());

    TapChild(dialog, "claimBtn");
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(reward.cash() - before, bonus);
    EXPECT_EQ(game.mergeCashRewardCount(), countBefore + 1);
    // The money is already paid here, but the closing animation has not run, so the event must
    // still be missing.
    EXPECT_TRUE(Statics("merge_bouns_close").empty());
    FinishClosing();
    EXPECT_EQ(Statics("merge_bouns_close").size(), 1u);
}

// The list is empty after one claim and holds a single request after two.
TEST_F(MergeCashDialogTest, EverySecondClosingTriesAnInterstitial) {
    Claim();
    EXPECT_TRUE(sdk_->interstitialRequests.empty());
    Claim();
    EXPECT_EQ(sdk_->interstitialRequests, std::vector<int>{AdPointId::Full_MergeCash.position});
}

struct RatingCase {
    bool rateSwitch;
    bool rated;
    bool asked;
};

class MergeCashRatingTest : public MergeCashDialogTest,
                            public ::testing::WithParamInterface<RatingCase> {};

TEST_P(MergeCashRatingTest, OnlyTheFirstClaimedBonusAsksForARatingWhenTheSwitchIsOn) {
    const auto c = GetParam();
    RatingSwitch(c.rateSwitch);
    if (c.rated) Player::evaluate().SetFinishEvaluate();
    Claim();
    EXPECT_EQ(RatingPrompt(), c.asked ? 2 : 0);
    // A prompt left open would still be found after the second claim and fail the last check.
    if (auto* prompt = Master::SDialogManager::instance().GetDialog<Dialogs::EvaluateDialog>())
        prompt->Close();
    FinishClosing();
    Claim();
    EXPECT_EQ(RatingPrompt(), 0);
}

// The rows cover the switch on and not yet rated, which asks, then the switch off, and the switch
// on with a rating already given, neither of which asks.
INSTANTIATE_TEST_SUITE_P(Switches, MergeCashRatingTest,
                         ::testing::Values(RatingCase{true, false, true},
                                           RatingCase{false, false, false},
                                           RatingCase{true, true, false}));

}  // namespace
