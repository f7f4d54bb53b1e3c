/*
 * Offers the UFO's cash reward, either free or through the video button. OnEnter2 fixes the amount
 * and the kind of claim for as long as the dialog stays open; both kinds end in OnVideoReward,
 * which pays and closes.
 */
#include "features/ufo/UfoDialog.h"

#include "economy/RewardPresenter.h"
#include "features/ufo/UfoPresenter.h"
#include "framework/SNameTree.h"
#include "framework/SUIExtend.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GTextField.h"
#include "sdk/AdPointId.h"
#include "shell/Player.h"

namespace Dialogs {

const AdPointId& UfoDialog::_adVideo() const {
    return AdPointId::Video_UFO;
}

void UfoDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Center);
}

void UfoDialog::OnEnter2() {
    auto& reward = Player::reward();
    auto& ufo = Player::ufo();
    // Kept in a member so that the sum paid by OnVideoReward is the one shown here.
    _reward = ufo.GetUfoRewardCash();
    auto& ui = names();
    if (auto* text = ui["rewardText"].asTextField())
        text->SetVar("cashStr", reward.ToCashStringAuto(_reward, true)).FlushVars();
    ui["Cashbalance"]["totalCashText"].SetText(reward.cashStr());
    _videoBtn = contentPane() ? contentPane()->GetChild("videoBtn") : nullptr;
    // Remembered for the click, so the button acts as it was drawn.
    _isFree = ufo.IsFreeClaim();
    if (_isFree) {
        Master::SUIExtend::ApplyControllerPage(_videoBtn ? _videoBtn->asCom() : nullptr, "isFree",
                                               "free");
    } else {
        OnVideoBtnShow();
    }
}

void UfoDialog::InitTouchListener() {
    AddButtonClick("node.closeBtn", [this] { Close(); });
    AddButtonClick(
        "videoBtn", [this] { OnVideoBtn(); }, kVideoClickInterval);
}

void UfoDialog::OnVideoBtn() {
    if (!isOpen()) return;
    if (_isFree) {
        // The free claim is used up before the payout, and the video step is skipped.
        Player::ufo().UseFreeClaim();
        OnVideoReward();
        return;
    }
    OnVideoBtnClick();
}

void UfoDialog::OnVideoReward() {
    // One claim per dialog, whichever way it was paid.
    if (!isOpen()) return;
    Player::ufo().ClaimReward(_reward);
    Close();
}

}  // namespace Dialogs
