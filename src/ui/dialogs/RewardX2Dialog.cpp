#include "ui/dialogs/RewardX2Dialog.h"

#include "economy/GamePresenter.h"
#include "sdk/AdPointId.h"
#include "shell/GameConst.h"
#include "shell/Player.h"

namespace Dialogs {

const AdPointId& RewardX2Dialog::_adVideo() const {
    return AdPointId::Video_X2;
}

void RewardX2Dialog::OnInit() {
    SetContentWith("main", "弹窗-X2", FixMode::Center);
}

void RewardX2Dialog::OnEnter2() {
    OnVideoBtnShow();
}

void RewardX2Dialog::InitTouchListener() {
    AddButtonClick("node.closeBtn", [this] { Close(); });
    AddVideoButton();
}

void RewardX2Dialog::OnVideoReward() {
    Player::game().RewardBuffDuration(Presenter::GamePresenter::BUFF_GOLD_X2,
                                      GameConst::buff_duration_gold_X2);
    Close();
}

}  // namespace Dialogs
