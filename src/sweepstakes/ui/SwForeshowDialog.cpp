/*
 * Shows how far the player's cash is from the threshold of the current save condition. OnEnter
 * gets the threshold, formats it as a cash target, fills the bar and both texts from it, and
 * reports the display to the statistics helper.
 */
#include "sweepstakes/ui/SwForeshowDialog.h"

#include <cstdint>

#include "economy/RewardPresenter.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/GTextField.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwStatisHelper.h"
#include "sweepstakes/mgr/SwFuncController.h"

namespace Real::ui {

namespace {
// Stored cash units per threshold unit: a threshold of 130 becomes a target of 1300000. Being
// int64_t, it also widens the product.
constexpr int64_t kCashSaveRatio = 10000;
}

// Conditions other than -1, 2 and 3 give 0, which OnEnter shows as a full bar instead of dividing
// by it.
int SwForeshowDialog::Threshold(int saveCondition) {
    if (saveCondition == -1 || saveCondition == 3) return 130;
    return saveCondition == 2 ? 90 : 0;
}

Toolkit::GObject* SwForeshowDialog::closeButton() const {
    return contentPane() ? contentPane()->GetChild("m_btnClose") : nullptr;
}

void SwForeshowDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Center);
}

void SwForeshowDialog::OnEnter() {
    auto& sw = SwMgr::instance();
    auto& reward = Player::reward();
    const int threshold = Threshold(sw.saveData().saveCondition);
    const std::string target = reward.ToCashStringAuto(threshold * kCashSaveRatio, true);
    if (Toolkit::GComponent* pane = contentPane()) {
        if (auto* bar = pane->GetChild("bar"); bar && bar->asProgress()) {
            // A threshold of 0 is reached at once.
            const float usd = sw.FuncController->GetGameUsd();
            // A percentage: 65 against a threshold of 130 gives 50. It is not capped here, so a
            // larger sum passes a value above 100.
            bar->asProgress()->SetValue(threshold > 0 ? usd / static_cast<float>(threshold) * 100
                                                      : 100);
            if (auto* title = bar->asCom()->GetChild("title"))
                title->SetText(reward.ToCashStringAuto(reward.cash(), true) + "/" + target);
        }
        if (auto* title = pane->GetChild("title"); title && title->asTextField())
            title->asTextField()->SetVar("count", target).FlushVars();
    }
    com::SwStatisHelper::instance().OnForeshowDialogShow();
}

void SwForeshowDialog::InitTouchListener() {
    AddButtonClick("m_btnClose", [this] { Close(); });
}

}  // namespace Real::ui
