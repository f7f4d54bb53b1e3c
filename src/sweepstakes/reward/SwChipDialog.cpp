/*
 * Shows one chip offer with the progress of its prize and of all configured prizes, and grants the
 * chip. InitData takes the prize id, OnEnter2 fills the view and decides whether the claim is
 * free, and the button leads either straight to OnVideoReward or into the video flow. The _claimed
 * flag is shared by the button and the reward step, so one dialog pays out once. The free-use
 * count read on entry is raised on each claim.
 */
#include "sweepstakes/reward/SwChipDialog.h"

#include "framework/SNameTree.h"
#include "framework/SUIExtend.h"
#include "framework/Util.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GProgressBar.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/mgr/SwPrizeMgr.h"
#include "sweepstakes/reward/SwRewardAnimMgr.h"

namespace Real::reward {

namespace {

// A bar whose label child is "text".
void ShowProgress(Toolkit::GObject* bar, const data::PrizeInfoBean& info) {
    // A missing bar, or an object that is not a progress bar, is skipped.
    if (auto* progress = bar ? bar->asProgress() : nullptr) {
        progress->SetValue(info.curProgress);
        if (auto* label = progress->GetChild("text")) label->SetText(info.curProgressStr);
    }
}

}  // namespace

const AdPointId& SwChipDialog::_adVideo() const {
    return AdPointId::Video_Nest_SwChip;
}

void SwChipDialog::InitData(const Args& args) {
    // Without an argument the chip is a random one, resolved only when it is claimed.
    _prizeId = TryGetArgs<int>(args, 0, SwMgr::PrizeId_Random);
}

void SwChipDialog::OnInit() {
    SetContentWith(SwMgr::UiPkgName, ResName, FixMode::Full);
}

void SwChipDialog::OnEnter2() {
    auto& sw = SwMgr::instance();
    const data::PrizeInfoBean info = sw.GetPrizeInfoById(_prizeId);
    auto& ui = names();
    if (auto* icon = ui["icon"].asObject()) icon->SetIcon(info.iconUrl);
    if (auto* chip = ui["iconChip"].asObject()) chip->SetIcon(info.chipIconUrl);
    ui["name"].SetText(info.name);
    ShowProgress(ui["bar"].asObject(), info);
    FillList();

    _videoBtn = ui["videoBtn"].asObject();
    // Decided once on entry and kept for the claim. If kFreeClaims were 2, use counts 0 and 1
    // would be free and 2 would need the video.
    _isFree = Player::ad().GetUseFreeCount(AdPointId::Video_Nest_SwChip) < kFreeClaims;
    Master::SUIExtend::ApplyControllerPage(_videoBtn ? _videoBtn->asCom() : nullptr, "isFree",
                                           _isFree ? "free" : "no");
    if (!_isFree) OnVideoBtnShow();
}

void SwChipDialog::FillList() {
    auto* list = names()["list"].asList();
    if (!list) return;
    // Rows go back to the pool first; otherwise filling again would add to the old ones.
    list->RemoveChildrenToPool();
    auto& sw = SwMgr::instance();
    const int count = sw.PrizeMgr->prizeCount();
    // Refreshed once for the whole list.
    const auto& infos = sw.GetPrizeInfos();
    for (int id = 1; id <= count; ++id) {
        auto* item = list->AddItemFromPool(ListItemUrl);
        auto* row = item ? item->asCom() : nullptr;
        if (!row) continue;
        auto found = infos.find(id);
        // A prize without info gets default values, so a reused row does not keep the content of
        // an earlier prize.
        const data::PrizeInfoBean info =
            found == infos.end() ? data::PrizeInfoBean{} : found->second;
        if (auto* icon = row->GetChild("icon")) icon->SetIcon(info.iconUrl);
        ShowProgress(row->GetChild("bar"), info);
    }
    // The prize's own entry in view, towards the right of the visible ones.
    if (_prizeId > 4) list->ScrollToView(_prizeId - 4, false, true);
}

void SwChipDialog::InitTouchListener() {
    AddButtonClick("node.closeBtn", [this] { Close(); });
    AddButtonClick(
        "videoBtn", [this] { OnVideoBtn(); }, kVideoClickInterval);
}

void SwChipDialog::OnVideoBtn() {
    if (!isOpen() || _claimed) return;
    // A free claim goes directly to the reward and starts no video.
    if (_isFree) {
        OnVideoReward();
        return;
    }
    OnVideoBtnClick();
}

void SwChipDialog::OnVideoReward() {
    // One claim per chip, whichever way it was paid.
    if (!isOpen() || _claimed) return;
    // Set before the award, because RewardPrizeChip pushes an event whose handling could lead back
    // here.
    _claimed = true;
    auto& sw = SwMgr::instance();
    int prize = _prizeId;
    // The marker has no configuration, so RewardPrizeChip would give nothing for it; a real prize
    // is drawn first, without limiting the group.
    if (SwMgr::IsRandomPrize(prize)) prize = sw.PrizeMgr->GetRandomPrizeId(false, false, false);
    const float amount = sw.PrizeMgr->RewardPrizeChip(prize);
    Master::Util::LogDebug(logTag(), "claimed prizeId=" + std::to_string(prize),
                           "amount=" + std::to_string(amount), _isFree ? "free" : "video");
    // The animation gets the resolved prize, not _prizeId, and is left out when nothing was
    // awarded.
    if (amount > 0) SwRewardAnimMgr::Instance().ShowSwRewardFlyAnim({prize, amount});
    // Every claim counts towards the free ones, free or not.
    Player::ad().AddAdUseFreeCount(AdPointId::Video_Nest_SwChip, 1);
    Close();
}

}  // namespace Real::reward
