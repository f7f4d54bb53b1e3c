/*
 * Presents an award that is already booked, so the claim button only closes it. InitData keeps the
 * award bean, OnEnter draws its prize and plays the sound, and OnExit passes the same bean on as
 * an event.
 */
#include "sweepstakes/reward/SwRewardDialog.h"

#include "framework/SNameTree.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwUtil.h"

namespace Real::reward {

void SwRewardDialog::InitData(const Args& args) {
    _bean = TryGetArgs<data::PrizeRewardBean>(args, 0, {});
}

void SwRewardDialog::OnInit() {
    SetContentWith(SwMgr::UiPkgName, ResName, FixMode::Center);
}

void SwRewardDialog::OnEnter() {
    const data::PrizeInfoBean info = SwMgr::instance().GetPrizeInfoById(_bean.prizeId);
    auto& ui = names();
    ui["title"].SetText(info.name);
    if (auto* icon = ui["icon"].asObject()) icon->SetIcon(info.iconUrl);
    if (auto* chip = ui["iconChip"].asObject()) chip->SetIcon(info.chipIconUrl);
    com::SwUtil::PlayPackageSound(SwMgr::UiPkgName, Sound);
}

void SwRewardDialog::InitTouchListener() {
    AddButtonClick("m_btnClaim", [this] { Close(); });
}

Toolkit::GObject* SwRewardDialog::closeButton() const {
    // Back claims too: the chips are already the player's.
    return contentPane() ? contentPane()->GetChild("m_btnClaim") : nullptr;
}

void SwRewardDialog::OnExit() {
    // Sent from OnExit rather than from the button, so other ways of closing trigger it too. The
    // check avoids reaching for the manager once it is gone.
    if (SwMgr::HasInstance())
        SwMgr::instance().PushEvent(com::SwEventType::RewardFlyAnimation, {_bean});
}

}  // namespace Real::reward
