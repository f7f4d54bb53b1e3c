#include "ui/dialogs/AutoMergeDialog.h"

#include "economy/GamePresenter.h"
#include "sdk/AdPointId.h"
#include "shell/GameConst.h"
#include "shell/Player.h"

namespace Dialogs {

const AdPointId& AutoMergeDialog::_adVideo() const {
    return AdPointId::Video_Auto_Merge;
}

void AutoMergeDialog::OnInit() {
    SetContentWith("main", "弹窗-自动合成", FixMode::Center);
}

void AutoMergeDialog::OnEnter2() {
    OnVideoBtnShow();
}

void AutoMergeDialog::InitTouchListener() {
    AddButtonClick("node.closeBtn", [this] { Close(); });
    AddVideoButton();
}

void AutoMergeDialog::OnVideoReward() {
    Player::game().RewardBuffDuration(Presenter::GamePresenter::BUFF_AUTO_MERGE,
                                      GameConst::buff_duration_auto_merge);
    Close();
}

}  // namespace Dialogs
