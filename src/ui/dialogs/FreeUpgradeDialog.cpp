/*
 * Shows the boxed cat beside its upgraded form and opens the box with one of the two. OnEnter2
 * works out the upgraded level, then RewardChoiceDialog picks GrantPlain or GrantBetter and closes
 * the dialog. Its close type is reported on exit.
 */
#include "ui/dialogs/FreeUpgradeDialog.h"

#include <algorithm>
#include <string>

#include "economy/CatPresenter.h"
#include "economy/NestPresenter.h"
#include "economy/records/NumConfig.h"
#include "framework/SNameTree.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GTextField.h"
#include "sdk/AdPointId.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/GameTagHelper.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"

namespace Dialogs {

FreeUpgradeDialog::FreeUpgradeDialog() : RewardChoiceDialog(Kind::FreeUpgrade) {}

// Both arguments or neither: with fewer than two, the nest stays -1 and the level 1.
void FreeUpgradeDialog::InitData(const Args& args) {
    if (args.size() < 2) return;
    _nestId = TryGetArgs<int>(args, 0, -1);
    _oldCatId = TryGetArgs<int>(args, 1, 1);
}

void FreeUpgradeDialog::OnEnter2() {
    // A level past the last one cannot be placed; the box would stay shut after the video.
    _newCatId = std::min(_oldCatId + JsonMeta::numConfig().box_catLv_deltaLv, GameConst::max_catId);
    auto& ui = names();
    ShowCat(ui["label1"].asCom(), _oldCatId);
    ShowCat(ui["label2"].asCom(), _newCatId);
    if (auto* text = ui["text"].asTextField())
        text->SetVar("catId", std::to_string(_newCatId)).FlushVars();
    GameTagHelper::instance().LoadFullAd(AdPointId::Full_FreeUpgrade);
    OnVideoBtnShow();
}

// A missing label or child is skipped, so a layout may leave any of them out.
void FreeUpgradeDialog::ShowCat(Toolkit::GComponent* label, int catId) {
    if (!label) return;
    const auto info = Player::cat().GetCatInfoById(catId);
    if (auto* icon = label->GetChild("icon")) icon->SetIcon(info.IconCom);
    if (auto* lv = label->GetChild("lvText")) lv->SetText(info.lvStr);
    if (auto* name = label->GetChild("nameText")) name->SetText(info.name);
}

void FreeUpgradeDialog::GrantPlain() {
    Player::nest().OpenBox(_nestId, _oldCatId);
}

void FreeUpgradeDialog::GrantBetter() {
    // Uses the level computed on entering, so the cat granted is the one shown.
    Player::nest().OpenBox(_nestId, _newCatId);
}

void FreeUpgradeDialog::ReportClose() {
    GameStatisticsHelper::instance().CloseBoxFreeUpgradeDialog(closeType());
}

}  // namespace Dialogs
