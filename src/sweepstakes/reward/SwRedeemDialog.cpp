/*
 * Shows what trading the in-game prize's chips pays and carries the trade out on a press. OnEnter
 * fills in the prize and the gold amount, and OnClickClaim passes the trade to SwMgr, whose answer
 * decides whether the dialog closes.
 */
#include "sweepstakes/reward/SwRedeemDialog.h"

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "framework/SNameTree.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"

namespace Real::reward {

void SwRedeemDialog::InitData(const Args& args) {
    _prizeId = TryGetArgs<int>(args, 0, SwMgr::PrizeId_GamePrize);
}

void SwRedeemDialog::OnInit() {
    SetContentWith(SwMgr::UiPkgName, ResName, FixMode::Center);
}

// The amount is worked out once on entry and does not follow later income changes: 5 gold a second
// shows as 5 * 86400 = 432000.
void SwRedeemDialog::OnEnter() {
    const data::PrizeInfoBean info = SwMgr::instance().GetPrizeInfoById(_prizeId);
    auto& ui = names();
    ui["title"].SetText(info.name);
    if (auto* icon = ui["icon"].asObject()) icon->SetIcon(info.iconUrl);
    // What the trade pays now: a day of the board's idle gold.
    ui["goldText"].SetText(
        BigIntUtil::ToShowStr(Player::cat().GetTotalSecondAutoGold() * BigInt(kRewardSeconds)));
}

void SwRedeemDialog::InitTouchListener() {
    AddButtonClick("m_btnClose", [this] { Close(); });
    AddButtonClick(
        "m_btnClaim", [this] { OnClickClaim(); }, 1.0f);
}

Toolkit::GObject* SwRedeemDialog::closeButton() const {
    return contentPane() ? contentPane()->GetChild("m_btnClose") : nullptr;
}

void SwRedeemDialog::OnClickClaim() {
    if (!isOpen()) return;
    if (SwMgr::instance().OnClickRedeem(SwMgr::PrizeId_GamePrize)) Close();
}

}  // namespace Real::reward
