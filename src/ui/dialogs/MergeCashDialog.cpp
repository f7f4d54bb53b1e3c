/*
 * Offers a cash amount, pays it on claim and handles what follows the closing. The amount is read
 * once on entering and kept in _reward, which both the text and the payment use. OnClaim pays and
 * closes; OnExit then deals with the rating prompt, the ad presenter and the statistics.
 */
#include "ui/dialogs/MergeCashDialog.h"

#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "features/rating/EvaluateDialog.h"
#include "features/rating/EvaluatePresenter.h"
#include "framework/SDialogManager.h"
#include "framework/SNameTree.h"
#include "platform/toolkit/GTextField.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/GameTagHelper.h"
#include "shell/Player.h"

namespace Dialogs {

namespace {
constexpr int kEvaluateEnterMergeCash = 2;
}

void MergeCashDialog::InitData(const Args& args) {
    _catId = TryGetArgs<int>(args, 0, 1);
}

void MergeCashDialog::OnInit() {
    SetContentWith("main", "弹窗-合成现金", FixMode::Center);
}

void MergeCashDialog::OnEnter() {
    auto& reward = Player::reward();
    // Fixed here so the player receives the amount displayed, even if the game would offer another
    // by the time of the claim.
    _reward = Player::game().GetMergeCashCoin();
    auto& ui = names();
    if (auto* text = ui["rewardText"].asTextField())
        text->SetVar("cashStr", reward.ToCashStringAuto(_reward, true)).FlushVars();
    ui["Cashbalance"]["totalCashText"].SetText(reward.cashStr());
    GameTagHelper::instance().LoadFullAd(AdPointId::Full_MergeCash);
}

void MergeCashDialog::InitTouchListener() {
    AddButtonClick("claimBtn", [this] { OnClaim(); });
}

void MergeCashDialog::OnClaim() {
    // A second tap after Close has taken effect neither counts nor pays again.
    if (!isOpen()) return;
    Player::game().AddMergeCashRewardCount();
    Player::reward().AddCash(_reward, true, false);
    Close();
}

// Nothing is paid here, so a dialog that ends without a claim leaves the balance and the bonus
// count unchanged.
void MergeCashDialog::OnExit() {
    // Disposed with the app after the game is gone: nothing left to report to.
    if (!Player::HasInstance()) return;
    // Opened first, so no interstitial follows this closing over the prompt.
    if (Player::evaluate().AllShowEvaluate(kEvaluateEnterMergeCash, 1))
        Master::SDialogManager::instance().OpenDialog<EvaluateDialog>(kEvaluateEnterMergeCash);
    Player::ad().CloseMergeCashDialog();
    Player::RemoveAllGameListener(this);
    GameStatisticsHelper::instance().CloseMergeCashDialog();
}

}  // namespace Dialogs
