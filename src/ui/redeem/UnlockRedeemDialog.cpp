#include "ui/redeem/UnlockRedeemDialog.h"

#include <string>

#include "economy/PayApp.h"
#include "economy/RewardPresenter.h"
#include "economy/UnlockRedeemPresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/SAudioManager.h"
#include "framework/SDialogManager.h"
#include "framework/SUIExtend.h"
#include "framework/SVibrationManager.h"
#include "framework/Util.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "sdk/GameStatisticsHelper.h"
#include "shell/AudioConfig.h"
#include "shell/Player.h"
#include "ui/BigTips.h"
#include "ui/redeem/RedeemInputDialog.h"
#include "ui/redeem/RedeemSuccessDialog.h"
#include "ui/redeem/UnlockRedeemBtn.h"

namespace Dialogs {

using Master::ResultCode;

void UnlockRedeemDialog::OnInit() {
    Toolkit::UIObjectFactory::Bind<UnlockRedeemBtn>(UnlockRedeemBtn::kUrl);
    SetContentWith(PkgName, kResName, FixMode::Center);
    Toolkit::GComponent* pane = contentPane();
    if (!pane) return;
    if (auto* list = pane->GetChild("list")) _list = list->asList();
    if (auto* bottom = pane->GetChild("bottomCom")) _bottom = bottom->asCom();
    if (auto* bar = _bottom ? _bottom->GetChild("bar") : nullptr) _bar = bar->asProgress();
    if (!_list || !_bar) Master::Util::LogErrorLine("UnlockRedeemDialog: no list or bar");
}

void UnlockRedeemDialog::OnEnter() {
    auto& unlock = Player::unlockRedeem();
    if (!unlock.openSwitch()) {
        Close();
        return;
    }
    FillList();
    UpdateView();
    unlock.listener.OnRedeemChange(this, [this] { UpdateView(); });
    unlock.listener.OnUnlockStateChange(this, [this] { OnClaimed(); });
}

void UnlockRedeemDialog::OnExit() {
    if (Player::HasInstance()) Player::unlockRedeem().listener.Remove(this);
}

void UnlockRedeemDialog::FillList() {
    if (!_list) return;
    _list->RemoveChildrenToPool();
    for (const auto& entry : Player::unlockRedeem().GetUnlockItemShowList()) {
        auto* row = dynamic_cast<UnlockRedeemBtn*>(_list->AddItemFromPool());
        if (!row) {
            Master::Util::LogErrorLine("UnlockRedeemDialog: the rows are not UnlockRedeemBtn");
            return;
        }
        Master::LanguageMgr::AddObserver(row);
        row->Init(entry);
    }
}

void UnlockRedeemDialog::UpdateView() {
    auto& unlock = Player::unlockRedeem();
    auto& reward = Player::reward();
    const int64_t target = unlock.targetReward();
    const int64_t current = unlock.currentReward();
    if (_bar) {
        _bar->SetMax(static_cast<float>(target));
        _bar->TweenValue(static_cast<float>(current), 0.5f);
    }
    if (!_bottom) return;
    if (auto* t = _bottom->GetChild("redeemRewardText"))
        t->SetText(reward.ToCashStringAuto(target, true));
    if (auto* t = _bottom->GetChild("proText"))
        t->SetText(reward.ToCashStringAuto(current, false) + "/" +
                   reward.ToCashStringAuto(target, false));
    const char* state = unlock.HasFinishRedeem() ? "finish"
                        : unlock.CanRedeem()     ? "enough"
                                                 : "notEnough";
    Toolkit::GObject* btn = _bottom->GetChild("redeemBtn");
    Master::SUIExtend::ApplyControllerPage(btn ? btn->asCom() : nullptr, "state", state);
}

void UnlockRedeemDialog::OnClaimed() {
    Master::SVibrationManager::ShortVibrate();
    Master::SAudioManager::PlaySound(AudioConfig::rewardAmazon());
    UpdateView();
}

void UnlockRedeemDialog::OnRedeemTap() {
    auto& unlock = Player::unlockRedeem();
    if (unlock.HasFinishRedeem()) {
        GameUi::BigTips::ShowTips(ResultCode::UnderReview);
        return;
    }
    const bool state = unlock.CanRedeem();
    GameStatisticsHelper::instance().ClickUnlockRedeem(state);
    if (!state) {
        GameUi::BigTips::ShowTips(ResultCode::NotEnoughAmazon);
        return;
    }
    auto input = Master::SDialogManager::instance().OpenDialog<RedeemInputDialog>(
        currency::PayApp::PayPal.Name, std::string(kFrom));
    if (!input) return;
    // The typed account is only checked; the milestone redemption stores none.
    input->onSubmit = [](int, const std::string&) {
        if (Player::unlockRedeem().DoRedeem())
            Master::SDialogManager::instance().OpenDialog<RedeemSuccessDialog>(std::string(kFrom));
    };
}

void UnlockRedeemDialog::InitTouchListener() {
    AddButtonClick("bg.closeBtn", [this] { Close(); });
    AddButtonClick("bottomCom.redeemBtn", [this] { OnRedeemTap(); });
}

}  // namespace Dialogs
