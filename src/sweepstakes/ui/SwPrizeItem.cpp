/*
 * Shows one prize as a row and opens the matching dialog when its picture is pressed. OnConstruct
 * wires the controls, InitData binds the row to a prize and subscribes to progress changes, and
 * RefreshBar then pulls the current figures from SwMgr on each matching event. Leaving the stage,
 * Dispose and the destructor all go through RemoveListeners.
 */
#include "sweepstakes/ui/SwPrizeItem.h"

#include <any>
#include <string>

#include "framework/SDialogManager.h"
#include "framework/SUIExtend.h"
#include "platform/toolkit/EventContext.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GProgressBar.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwStatisHelper.h"
#include "sweepstakes/com/SwUtil.h"
#include "sweepstakes/mgr/SwPrizeMgr.h"
#include "sweepstakes/reward/SwPrizeInfoDialog.h"
#include "sweepstakes/reward/SwRedeemDialog.h"

namespace Real::ui {

SwPrizeItem::~SwPrizeItem() {
    RemoveListeners();
}

void SwPrizeItem::Dispose() {
    RemoveListeners();
    GComponent::Dispose();
}

// May run several times for one row, so _listening turns repeats into no-ops. Clearing it also
// lets the next InitData subscribe again when a pooled row is reused.
void SwPrizeItem::RemoveListeners() {
    if (_listening && SwMgr::HasInstance()) SwMgr::instance().RemoveListener(this);
    _listening = false;
}

void SwPrizeItem::OnConstruct() {
    GComponent::OnConstruct();
    if (auto* bar = GetChild("bar")) _bar = bar->asProgress();
    if (auto* btn = GetChild("iconBtn"))
        Master::SUIExtend::AddButtonClick(btn, [this] { OnClickIcon(); });
    On(
        Toolkit::EventType::RemovedFromStage, [this](Toolkit::EventContext&) { RemoveListeners(); },
        this);
}

void SwPrizeItem::InitData(int prizeId) {
    _prizeId = prizeId;
    auto& sw = SwMgr::instance();
    const auto info = sw.GetPrizeInfoById(prizeId);
    if (auto* title = GetChild("title")) title->SetText(info.name);
    if (auto* icon = GetChildByPath("iconBtn.icon"); icon && icon->asLoader())
        icon->asLoader()->SetURL(info.iconUrl);
    // A second InitData on a live row must not add a second handler. The handler compares with
    // _prizeId when the event arrives, so the one subscription follows the row to its new prize.
    if (!_listening) {
        sw.AddListener(this, com::SwEventType::OnProgressChanged,
                       com::RealCallBackArgs([this](const Master::EventArgs& args) {
                           // An event without an int id in first place matches no row and is
                           // dropped.
                           const int* id = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
                           if (id && *id == _prizeId) RefreshBar();
                       }));
        _listening = true;
    }
    RefreshBar();
}

void SwPrizeItem::RefreshBar() {
    if (!_bar) return;
    const auto info = SwMgr::instance().GetPrizeInfoById(_prizeId);
    _bar->SetValue(info.curProgress);
    if (auto* title = _bar->GetChild("title")) title->SetText(info.curProgressStr);
}

SwPrizeItem::Target SwPrizeItem::TargetOf(int prizeId) {
    return SwMgr::instance().AllowRedeemPrize(prizeId) ? Target::Redeem : Target::PrizeInfo;
}

void SwPrizeItem::OnClickIcon() {
    auto& sw = SwMgr::instance();
    com::SwStatisHelper::instance().OnClickPrizeItem(_prizeId,
                                                     sw.PrizeMgr->GetCurPrizeCount(_prizeId));
    if (TargetOf(_prizeId) == Target::Redeem) {
        Master::SDialogManager::instance().OpenDialog<reward::SwRedeemDialog>(_prizeId);
    } else {
        Master::SDialogManager::instance().OpenDialog<reward::SwPrizeInfoDialog>(_prizeId);
    }
}

}  // namespace Real::ui
