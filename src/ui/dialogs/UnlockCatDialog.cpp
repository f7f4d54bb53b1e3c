/*
 * Shows the reward for one cat level and hands out its cash. InitData keeps the level, OnEnter2
 * turns it into an amount and picks the button page, and the two grant methods pay from that
 * stored amount. They count on OnEnter2 having run, because the amount is 0 until then.
 */
#include "ui/dialogs/UnlockCatDialog.h"

#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "framework/SDialogManager.h"
#include "framework/SNameTree.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GTextField.h"
#include "sdk/GameStatisticsHelper.h"
#include "shell/Player.h"
#include "ui/guide/GuideDialog.h"

namespace Dialogs {

UnlockCatDialog::UnlockCatDialog() : RewardChoiceDialog(Kind::UnlockCat) {}

void UnlockCatDialog::InitData(const Args& args) {
    _catId = TryGetArgs<int>(args, 0, 1);
}

void UnlockCatDialog::OnEnter2() {
    auto& ui = names();
    _claimBtn = ui["claimBtn"].asObject();
    _videoBtn = ui["videoBtn"].asObject();

    auto& cat = Player::cat();
    auto& reward = Player::reward();
    _reward = cat.GetCashByUnlockCat(_catId);
    const auto info = cat.GetCatInfoById(_catId);
    if (auto* icon = ui["icon"].asObject()) icon->SetIcon(info.IconCom);
    ui["lvText"].SetText(info.lvStr);
    if (auto* text = ui["rewardText"].asTextField())
        text->SetVar("cashStr", reward.ToCashString(_reward, true)).FlushVars();
    ui["Cashbalance"]["totalCashText"].SetText(reward.cashStr());

    const bool showMoney = Player::game().isShowRealMoney();
    std::string page = "off";
    if (showMoney) {
        // The offer depends on the highest level unlocked so far, not on _catId, which decides the
        // icon, the level text and the amount.
        const int maxLevel = cat.maxUnlockCatId();
        if (maxLevel == 2) {
            page = "onCat2";
            _isFree = true;
        } else if (maxLevel == 3) {
            page = "onCat3";
            _isFreeX2 = true;
            if (auto* video = _videoBtn ? _videoBtn->asCom() : nullptr) {
                if (auto* c = video->GetController("isFree")) c->SetSelectedPage("claimx2");
            }
        } else {
            page = "on";
        }
    }
    if (auto* c = contentPane()->GetController("zzSwitch")) c->SetSelectedPage(page);
    // Reached only when money is shown and neither free flag was set above, so the plain claim and
    // the free double both skip it.
    if (showMoney && !_isFree && !_isFreeX2) OnVideoBtnShow();

    // The guide's claim step points at this dialog's claim button.
    if (Player::game().guideId() == GuideDialog::kClaimUnlockReward)
        Master::SDialogManager::instance().OpenDialog<GuideDialog>(GuideDialog::kClaimUnlockReward);
}

void UnlockCatDialog::OnClickVideo() {
    // The free double ends the dialog at once under its own close type; otherwise the base class
    // handles the click.
    if (_isFreeX2)
        End(FreeDouble, true);
    else
        RewardChoiceDialog::OnClickVideo();
}

void UnlockCatDialog::GrantPlain() {
    if (Player::game().isShowRealMoney()) Player::reward().AddCash(_reward, true, false);
}

void UnlockCatDialog::GrantBetter() {
    // A stored reward of 500 pays 1000 here and 500 in GrantPlain.
    if (Player::game().isShowRealMoney()) Player::reward().AddCash(_reward * 2, true, true);
}

void UnlockCatDialog::ReportClose() {
    GameStatisticsHelper::instance().CloseUnlockCatDialog(_catId, closeType());
}

}  // namespace Dialogs
