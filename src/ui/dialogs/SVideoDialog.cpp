/*
 * Links a dialog to its placement: showing the button preloads, tapping asks for the video, and
 * the reward event ends in OnVideoReward.
 */
#include "ui/dialogs/SVideoDialog.h"

#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "sdk/GameTagHelper.h"
#include "shell/Player.h"

namespace Dialogs {

void SVideoDialog::OnEnter() {
    // Runs before subscribing, so what a subclass prepares here is ready when a reward arrives.
    OnEnter2();
    Player::ad().listener.OnVideoAdReward(this, [this](const AdPointId& point) {
        if (isOpen() && &point == &_adVideo()) OnVideoReward();
    });
}

void SVideoDialog::OnVideoBtnShow() {
    _videoBtnStatics.CheckShowStatics([this] {
        auto& helper = GameTagHelper::instance();
        helper.AdPageShow(_adVideo());
        helper.LoadVideo(_adVideo());
    });
}

void SVideoDialog::OnVideoBtnClick() {
    _videoBtnStatics.CheckClickStatics(
        [this] { GameTagHelper::instance().AdPageClick(_adVideo()); });
    // Outside the click check, so a repeated tap still asks for the video though its click is
    // reported once.
    GameTagHelper::instance().ClickVideoButton(_adVideo());
}

void SVideoDialog::AddVideoButton(std::string_view path) {
    AddButtonClick(
        path, [this] { OnVideoBtnClick(); }, 1.0f);
}

}  // namespace Dialogs
