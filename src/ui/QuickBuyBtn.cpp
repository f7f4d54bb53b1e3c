/*
 * Offers the suggested cat and keeps the button in one of three states: buy with gold, watch a
 * video, or get a nest. RefreshInfo derives the state from the nests, the gold and the ad rules,
 * and runs again on each related event. OnTap acts on the state stored by that last refresh. Gold
 * and video purchases both go through the nest presenter's BuyCat, and a success is announced as
 * an event that the matching NestNode animates.
 */
#include "ui/QuickBuyBtn.h"

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "framework/ResultCode.h"
#include "framework/SAudioManager.h"
#include "framework/SUIExtend.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GLoader.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "sdk/GameTagHelper.h"
#include "shell/AudioConfig.h"
#include "shell/Player.h"
#include "ui/BigTips.h"
#include "ui/MainSceneUi.h"
#include "ui/MergeLayer.h"
#include "ui/NestNode.h"

namespace GameUi {

using Master::ResultCodes;
using Master::SAudioManager;

// The address of the returned object identifies the ad point, so this must keep returning the same
// object and not a copy.
const AdPointId& QuickBuyBtn::adVideo() {
    return AdPointId::Video_Qucik_Buy;
}

QuickBuyBtn::~QuickBuyBtn() {
    RemoveListeners();
}

// Called from both Dispose and the destructor, so a button destroyed without being disposed still
// unregisters.
void QuickBuyBtn::RemoveListeners() {
    if (Player::HasInstance()) Player::RemoveAllGameListener(this);
}

void QuickBuyBtn::Dispose() {
    RemoveListeners();
    GButton::Dispose();
}

void QuickBuyBtn::OnConstruct() {
    GButton::OnConstruct();
    if (auto* icon = GetChild("icon")) _iconLoader = icon->asLoader();
    if (auto* offer = GetChild("nestOffer")) _nestOffer = offer->asCom();
    auto& events = Player::gameListener();
    events.OnNestUnlock(this, [this] { RefreshInfo(); });
    events.OnNestChanged(this, [this] { RefreshInfo(); });
    events.OnGoldChanged(this, [this] { RefreshInfo(); });
    Player::ad().listener.OnVideoAdReward(this, [this](const AdPointId& point) {
        // Rewards for other ad points arrive here too and are told apart by address.
        if (&point == &adVideo()) OnVideoReward();
    });
    Master::SUIExtend::AddButtonClick(this, [this] { OnTap(); });
    RefreshInfo();
}

void QuickBuyBtn::HandleAddedToStage() {
    GButton::HandleAddedToStage();
    // Settings applied by the screen may have replaced the title or the page, so both are derived
    // again here.
    RefreshInfo();
}

void QuickBuyBtn::RefreshInfo() {
    auto& cat = Player::cat();
    _catId = Player::game().quickBuyCatId();
    if (_iconLoader) {
        _iconLoader->SetURL(cat.GetCatIconImgUrl(_catId));
        if (auto* com = _iconLoader->component()) Master::SUIExtend::StopAllTransitions(*com);
    }
    SetTitle(BigIntUtil::ToShowStr(cat.GetGoldPrice(_catId)));

    // Video is the default, and a full board overrides everything. When the cat is too expensive
    // but no ad is allowed, the state stays normal, and a tap then shows the reason BuyCat
    // returns.
    const char* state = state_ad;
    if (Player::nest().IsAllNestFull())
        state = state_buyNest;
    else if (cat.CanBuyCat(_catId) || !Player::ad().AllowShowQuickBuyCatAd())
        state = state_normal;
    // With every nest open there is no nest to get: the full board says so instead.
    if (_nestOffer)
        Master::SUIExtend::ApplyControllerPage(
            _nestOffer, "nest", Player::nest().IsAllNestUnlock() ? nest_none : nest_more);
    auto* controller = GetController("state");
    // Compares with the page actually showing, not with _state, so a page changed from outside is
    // put right as well.
    const bool changed = controller ? controller->selectedPage() != state : _state != state;
    _state = state;
    // Gold changes cause frequent refreshes. Leaving here means the ad page is reported and its
    // video loaded only on a change to the ad state.
    if (!changed) return;
    if (controller) controller->SetSelectedPage(state);
    if (_state == state_ad) OnNestVideoBtnShow();
}

void QuickBuyBtn::OnNestVideoBtnShow() {
    GameTagHelper::instance().AdPageShow(adVideo());
    GameTagHelper::instance().LoadVideo(adVideo());
}

void QuickBuyBtn::OnTap() {
    if (auto* scene = MainSceneUi::instance()) scene->ReportClick(kClickIndex);
    auto& nest = Player::nest();
    if (_state == state_buyNest) {
        if (nest.IsAllNestUnlock()) {
            SAudioManager::PlayUISound(AudioConfig::errorTips());
            BigTips::ShowTips(Master::ResultCode::LackEmptyNest);
        } else {
            SAudioManager::PlayUISound(AudioConfig::normalClick());
            if (auto* scene = MainSceneUi::instance()) scene->OpenBuyNestDialog(kBuyNestFrom);
        }
        return;
    }
    if (_state == state_normal) {
        // The last argument is false for a gold purchase; OnVideoReward passes true.
        const auto result = nest.BuyCat(_catId, Presenter::NestPresenter::BuyWayQuick, false);
        if (ResultCodes::IsOk(result.Code)) {
            SAudioManager::PlayUISound(AudioConfig::normalClick());
            ShowQuickBuyEffect(result.NestId, result.CatId);
        } else {
            SAudioManager::PlayUISound(AudioConfig::errorTips());
            BigTips::ShowTips(result.Code);
        }
        // Refreshes after a failure too, since the stored state may no longer match the nests or
        // the gold.
        RefreshInfo();
        return;
    }
    // A second video tap within the interval is a double tap, not a new offer.
    const double now = Master::SUIExtend::ClickClock();
    // Dropped taps do not move the stored time. After a tap at 10.0, one at 10.6 is ignored and
    // one at 11.0 counts. The very low initial value lets the first tap through.
    if (now - _lastAdClickTime < kAdClickInterval) return;
    _lastAdClickTime = now;
    SAudioManager::PlayUISound(AudioConfig::normalClick());
    _videoBtnStatics.CheckClickStatics([] { GameTagHelper::instance().AdPageClick(adVideo()); });
    GameTagHelper::instance().ClickVideoButton(adVideo());
}

// Buys the level in _catId as the latest refresh left it, and resets the click statistics for the
// next offer.
void QuickBuyBtn::OnVideoReward() {
    _videoBtnStatics.ResetAll();
    const auto result = Player::nest().BuyCat(_catId, Presenter::NestPresenter::BuyWayQuick, true);
    if (ResultCodes::IsOk(result.Code)) ShowQuickBuyEffect(result.NestId, result.CatId);
    RefreshInfo();
}

// Locks the target nest before the event goes out, so the new cat cannot be dragged before its
// arrival animation starts. Both event values must be plain ints, because NestNode ignores the
// event otherwise.
void QuickBuyBtn::ShowQuickBuyEffect(int nestId, int catId) {
    if (auto* scene = MainSceneUi::instance())
        if (auto* board = scene->mergeLayer())
            if (auto* node = board->GetNestNode(nestId)) node->SetLockDrag(kLockDragSeconds);
    Player::gameListener().EmitEvent(GameEventType::ShowQuickBuyEffect, {nestId, catId});
}

}  // namespace GameUi
