/*
 * Turns an absence into gold on entering and pays it once through the offline presenter. Both the
 * claim button and the finished video end in the same payment step, which notes the multiplier
 * before closing, because the statistics sent on exit read it.
 */
#include "features/offline/OfflineDialog.h"

#include "economy/BigIntUtil.h"
#include "features/offline/OfflinePresenter.h"
#include "framework/SUIExtend.h"
#include "sdk/AdPointId.h"
#include "sdk/GameStatisticsHelper.h"
#include "shell/Player.h"

namespace Dialogs {

const AdPointId& OfflineDialog::_adVideo() const {
    return AdPointId::Video_Offline;
}

void OfflineDialog::InitData(const Args& args) {
    _offlineTime = TryGetArgs<int64_t>(args, 0, 0);
}

void OfflineDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Center);
}

void OfflineDialog::OnEnter2() {
    auto& offline = Player::offline();
    // Worked out once, so the amount shown is also the amount paid, even if production changes
    // while the dialog is open.
    _rewardGold = offline.GetOfflineReward(_offlineTime);
    // The absence is now this dialog's: the presenter stops asking for it.
    offline.ClearOfflineTime();

    _from = Presenter::OfflinePresenter::GetOfferType(_offlineTime);
    Master::SUIExtend::ApplyControllerPage(contentPane(), "type", _from == 2 ? "x2" : "x1");
    if (_from == 2) OnVideoBtnShow();
    if (auto* text = contentPane() ? contentPane()->GetChild("rewardText") : nullptr) {
        text->SetText(BigIntUtil::ToShowStr(_rewardGold));
    }
}

void OfflineDialog::InitTouchListener() {
    AddButtonClick("claimBtn", [this] { Reward(1); });
    AddVideoButton();
}

void OfflineDialog::OnVideoReward() {
    Reward(2);
}

void OfflineDialog::Reward(int32_t mul) {
    // Either button pays once; the other cannot pay again while the dialog closes.
    if (!isOpen()) return;
    // A refused payment leaves the dialog open and _closeType as it was.
    if (!Player::offline().PayDialogReward(_rewardGold, mul)) return;
    _closeType = mul;
    Close();
}

void OfflineDialog::OnExit() {
    SVideoDialog::OnExit();
    GameStatisticsHelper::instance().CloseOfflineDialog(_from, _closeType);
}

}  // namespace Dialogs
