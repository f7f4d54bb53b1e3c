#include "ui/dialogs/RewardChoiceDialog.h"

#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "shell/Player.h"
#include "ui/dialogs/FreeUpgradeDialog.h"
#include "ui/dialogs/UnlockCatDialog.h"

namespace Dialogs {

// What one dialog has of its own.
struct RewardChoiceDialog::Row {
    const char* content;  // item of package "main"
    const AdPointId& placement;
    const char* plainButton;  // path of the button of the plain reward
    int plainCloseType;       // also the close type until the dialog ends
    int videoCloseType;
    void (*afterPlain)();  // once the plain reward has closed the dialog; may be null
};

// In the order of Kind.
const RewardChoiceDialog::Row RewardChoiceDialog::kRows[] = {
    {"弹窗-解锁猫", AdPointId::Video_Unlock_Cat, "claimBtn", UnlockCatDialog::Claim,
     UnlockCatDialog::Video, nullptr},
    {"弹窗-免费升级", AdPointId::Video_FreeUpgrade, "node.closeBtn", FreeUpgradeDialog::Closed,
     FreeUpgradeDialog::Video, [] { Player::ad().CloseFreeUpgradeDialog(); }},
};

RewardChoiceDialog::RewardChoiceDialog(Kind kind)
    : _row(kRows[static_cast<int>(kind)]), _closeType(_row.plainCloseType) {}

const AdPointId& RewardChoiceDialog::_adVideo() const {
    return _row.placement;
}

void RewardChoiceDialog::OnInit() {
    SetContentWith("main", _row.content, FixMode::Center);
}

void RewardChoiceDialog::InitTouchListener() {
    AddButtonClick(_row.plainButton, [this] {
        if (End(_row.plainCloseType, false) && _row.afterPlain) _row.afterPlain();
    });
    AddButtonClick(
        "videoBtn", [this] { OnClickVideo(); }, 1.0f);
}

void RewardChoiceDialog::OnClickVideo() {
    OnVideoBtnClick();
}

void RewardChoiceDialog::OnVideoReward() {
    End(_row.videoCloseType, true);
}

bool RewardChoiceDialog::End(int closeType, bool better) {
    // One reward per dialog, whatever reaches it after the first.
    if (!isOpen()) return false;
    _closeType = closeType;
    if (better)
        GrantBetter();
    else
        GrantPlain();
    Close();
    return true;
}

void RewardChoiceDialog::OnExit() {
    // Disposed with the app after the game is gone: nothing left to report to.
    if (Player::HasInstance()) ReportClose();
}

}  // namespace Dialogs
