#include "ui/redeem/UnlockRedeemBtn.h"

#include "economy/CatPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/UnlockRedeemPresenter.h"
#include "framework/SUIExtend.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GTextField.h"
#include "sdk/GameStatisticsHelper.h"
#include "shell/Player.h"

namespace Dialogs {

using Presenter::UnlockState;

UnlockRedeemBtn::~UnlockRedeemBtn() {
    RemoveListeners();
}

void UnlockRedeemBtn::RemoveListeners() {
    if (_listening && Player::HasInstance()) Player::unlockRedeem().listener.Remove(this);
    _listening = false;
}

void UnlockRedeemBtn::Dispose() {
    RemoveListeners();
    GComponent::Dispose();
}

void UnlockRedeemBtn::OnConstruct() {
    GComponent::OnConstruct();
    if (auto* node = GetChild("node")) _node = node->asCom();
    _claimBtn = _node ? _node->GetChild("claimBtn") : nullptr;
    if (_claimBtn) Master::SUIExtend::AddButtonClick(_claimBtn, [this] { OnClaim(); });
}

void UnlockRedeemBtn::Init(const Presenter::UnlockItemShowEntry& entry) {
    _entry = entry;
    if (!_listening) {
        Player::unlockRedeem().listener.OnUnlockStateChange(this, [this] { Refresh(); });
        _listening = true;
    }
    if (_node) {
        const auto info = Player::cat().GetCatInfoById(entry.catId);
        if (auto* t = _node->GetChild("rewardText"))
            t->SetText(Player::reward().ToCashStringAuto(entry.rewardCash, true));
        if (auto* icon = _node->GetChild("unlockIcon"); icon && icon->asLoader())
            icon->asLoader()->SetURL(info.IconCom);
        if (auto* t = _node->GetChild("levelText")) t->SetText(info.lvStr);
        if (auto* t = _node->GetChild("unlockMsgText"); t && t->asTextField())
            t->asTextField()->SetVar("level", info.lvStr).FlushVars();
    }
    Refresh();
}

void UnlockRedeemBtn::Refresh() {
    _entry.state = Player::unlockRedeem().GetUnlockState(_entry.catId);
    const char* page = "undo";
    switch (_entry.state) {
        case UnlockState::FINISH:
            page = "finish";
            Master::SUIExtend::ApplyControllerPage(this, "itemstate", "finish");
            break;
        case UnlockState::CLAIM:
            page = "claim";
            break;
        case UnlockState::NOTFOUND:
            Master::SUIExtend::ApplyControllerPage(this, "itemstate", "normal");
            break;
        case UnlockState::UNDO:
            break;
    }
    Master::SUIExtend::ApplyControllerPage(_node, "state", page);
    if (_claimBtn) {
        const bool enabled = _entry.state == UnlockState::CLAIM;
        _claimBtn->SetGrayed(!enabled);
        _claimBtn->SetTouchable(enabled);
    }
}

void UnlockRedeemBtn::OnClaim() {
    if (Player::unlockRedeem().DoClaim(_entry.catId))
        GameStatisticsHelper::instance().ClickUnlockItemClaim(_entry.catId);
}

}  // namespace Dialogs
