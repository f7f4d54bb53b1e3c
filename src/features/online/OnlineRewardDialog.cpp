/*
 * Shows the cash of the waiting online round and claims it on request. The amount is only
 * displayed here: the online presenter works it out again when claiming and alone decides whether
 * it pays.
 */
#include "features/online/OnlineRewardDialog.h"

#include "economy/RewardPresenter.h"
#include "features/online/OnlinePresenter.h"
#include "framework/SNameTree.h"
#include "platform/toolkit/GTextField.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/GameTagHelper.h"
#include "shell/Player.h"

namespace Dialogs {

void OnlineRewardDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Center);
}

void OnlineRewardDialog::OnEnter() {
    auto& reward = Player::reward();
    auto& ui = names();
    if (auto* text = ui["rewardText"].asTextField()) {
        text->SetVar("cashStr", reward.ToCashStringAuto(Player::Online().GetCurrentReward(), true))
            .FlushVars();
    }
    ui["Cashbalance"]["totalCashText"].SetText(reward.cashStr());
    // Requested on entering, so that loading can go on while the dialog is open.
    GameTagHelper::instance().LoadFullAd(AdPointId::Full_Online);
}

void OnlineRewardDialog::InitTouchListener() {
    AddButtonClick("node.closeBtn", [this] { Close(); });
    AddButtonClick("okBtn", [this] { OnClaim(); });
}

void OnlineRewardDialog::OnClaim() {
    if (!isOpen()) return;
    auto& online = Player::Online();
    // Refused (nothing waits any more): the dialog stays open as it is.
    if (!online.DoClaimOnlineReward()) return;
    // The claim has already raised the count, so the day's first round is reported as 1.
    GameStatisticsHelper::instance().RewardCloseOnlineDialog(online.dailyCurrentRewardCount());
    Close();
    Player::ad().CloseOnlineRewardDialog();
}

}  // namespace Dialogs
