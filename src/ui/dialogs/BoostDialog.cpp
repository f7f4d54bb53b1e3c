/*
 * Runs a boost dialog from one table row, which supplies the content, ad placement, buff and
 * duration. The base class reports a finished video through OnVideoReward, which extends the buff
 * and closes.
 */
#include "ui/dialogs/BoostDialog.h"

#include <cstdint>

#include "economy/GamePresenter.h"
#include "sdk/AdPointId.h"
#include "shell/GameConst.h"
#include "shell/Player.h"

namespace Dialogs {

// What one boost has of its own.
struct BoostDialog::Row {
    const char* content;  // item of package "main"
    // A reference, because SVideoDialog compares placements by address and a copy would never
    // match.
    const AdPointId& placement;
    const char* buffKey;
    int32_t duration;  // seconds granted by one video
};

// In the order of Boost.
const BoostDialog::Row BoostDialog::kRows[] = {
    {"弹窗-自动合成", AdPointId::Video_Auto_Merge, Presenter::GamePresenter::BUFF_AUTO_MERGE,
     GameConst::buff_duration_auto_merge},
    {"弹窗-X2", AdPointId::Video_X2, Presenter::GamePresenter::BUFF_GOLD_X2,
     GameConst::buff_duration_gold_X2},
};

// The enum value is the index: AutoMerge is 0, RewardX2 is 1. Reordering either side alone swaps
// the boosts.
BoostDialog::BoostDialog(Boost boost) : _row(kRows[static_cast<int>(boost)]) {}

const AdPointId& BoostDialog::_adVideo() const {
    return _row.placement;
}

void BoostDialog::OnInit() {
    SetContentWith("main", _row.content, FixMode::Center);
}

void BoostDialog::OnEnter2() {
    OnVideoBtnShow();
}

void BoostDialog::InitTouchListener() {
    AddButtonClick("node.closeBtn", [this] { Close(); });
    AddVideoButton();
}

void BoostDialog::OnVideoReward() {
    Player::game().RewardBuffDuration(_row.buffKey, _row.duration);
    Close();
}

}  // namespace Dialogs
