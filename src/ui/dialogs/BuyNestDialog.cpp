#include "ui/dialogs/BuyNestDialog.h"

#include "economy/NestPresenter.h"
#include "economy/records/NestDataItem.h"
#include "framework/SDialogManager.h"
#include "sdk/AdPointId.h"
#include "shell/Player.h"

namespace Dialogs {

const AdPointId& BuyNestDialog::_adVideo() const {
    return AdPointId::Video_Buy_Nest;
}

void BuyNestDialog::InitData(const Args& args) {
    _from = TryGetArgs<int>(args, 0, 0);
}

void BuyNestDialog::OnInit() {
    SetContentWith("main", "弹窗-买猫窝", FixMode::Center);
}

void BuyNestDialog::OnEnter2() {
    _nestId = Player::nest().GetNextUnlockNestId();
    OnVideoBtnShow();
}

void BuyNestDialog::InitTouchListener() {
    AddButtonClick("node.closeBtn", [this] { Close(); });
    AddVideoButton();
}

void BuyNestDialog::OnVideoReward() {
    auto& nest = Player::nest();
    // Merges may have opened the offered nest while the dialog was up; the video then pays
    // for the nest that is next now.
    if (_nestId != -1 && nest.GetNestSaveData(_nestId).isUnlock)
        _nestId = nest.GetNextUnlockNestId();
    if (_nestId == -1) return;
    nest.UnlockNest(_nestId, true);
    if (_from == kFromShop) {
        if (auto* shop = Master::SDialogManager::instance().GetDialog(kShopDialogName))
            shop->Close();
    }
    Close();
}

}  // namespace Dialogs
