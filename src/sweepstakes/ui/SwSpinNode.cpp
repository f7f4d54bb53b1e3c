/*
 * Runs the lucky wheel from the button press to the closed reward dialog. A press asks for the
 * video, the video's reward draws an index from SwSpinMgr, the highlight steps from slot to slot
 * until it lands there, and RewardSpin passes the win to the manager before the claim text and the
 * dialog appear. _running blocks new presses from the draw until the dialog opens. Tweens,
 * listeners and the dialog callback can fire late, so OnDispose stops or disarms them.
 */
#include "sweepstakes/ui/SwSpinNode.h"

#include <algorithm>
#include <string>

#include "framework/SDialogManager.h"
#include "framework/STopUILayer.h"
#include "framework/SUIExtend.h"
#include "framework/tw.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLoader.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwFormat.h"
#include "sweepstakes/com/SwSdkHelper.h"
#include "sweepstakes/com/SwUtil.h"
#include "sweepstakes/data/PrizeRewardBean.h"
#include "sweepstakes/mgr/SwSpinMgr.h"
#include "sweepstakes/reward/SwRewardDialog.h"

namespace Real::ui {

using com::SwSdkHelper;
using com::SwUtil;
using Platform::Ease;
namespace tw = Master::tw;

namespace {

constexpr const char* kAnimTag = "Spin Animation";

std::string ListText(const std::vector<int>& list) {
    std::string text = "[";
    for (size_t i = 0; i < list.size(); ++i)
        text += (i ? ", " : "") + std::to_string(list[i]);
    return text + "]";
}

}  // namespace

// The slots are collected and the manager's data is checked before the first RefreshSpinUi draws
// them. A slot absent from the layout is kept as a null item, so that positions in _itemList still
// equal spin indexes.
SwSpinNode::SwSpinNode(Toolkit::GComponent* node, Toolkit::GObject* maskLayer)
    : _node(node), _manager(SwMgr::instance().SpinMgr), _maskLayer(maskLayer) {
    for (int i = 0; i < mgr::SwSpinMgr::SlotCount; ++i) {
        Toolkit::GObject* child = _node ? _node->GetChild("item" + std::to_string(i)) : nullptr;
        _itemList.push_back({i, child ? child->asCom() : nullptr});
    }
    _manager->CheckRefreshSpinData();
    if (_maskLayer) _maskLayer->SetTouchable(false);
    _btnSpin = _node ? _node->GetChild("m_btnSpin") : nullptr;
    if (auto* refresh = _node ? _node->GetChild("m_btnRefresh") : nullptr)
        _btnRefresh = refresh->asCom();
    // Presses of a second or more apart: one video, one draw.
    Master::SUIExtend::AddButtonClick(_btnSpin, [this] { OnSpinBtn(); });
    Master::SUIExtend::AddButtonClick(_btnRefresh, [this] { OnRefreshBtn(); });
    auto& sw = SwMgr::instance();
    sw.AddListener(this, com::SwEventType::RefreshSpin,
                   com::RealCallBack([this] { RefreshSpinUi(); }));
    sw.AddListener(this, com::SwEventType::OnSecondTick,
                   com::RealCallBack([this] { UpdateRefreshBtn(); }));
    RefreshSpinUi();
    UpdateRefreshBtn();
    SwSdkHelper::OnAdPageShow(SwSdkHelper::VIDEO_REAL_SPIN());
    // The placement is matched by address, which relies on VIDEO_REAL_SPIN() returning a reference
    // to one lasting object.
    Player::ad().listener.OnVideoAdReward(this, [this](const AdPointId& point) {
        if (!_disposed && &point == &SwSdkHelper::VIDEO_REAL_SPIN()) OnVideoReward();
    });
}

SwSpinNode::~SwSpinNode() {
    OnDispose();
}

// Called from the main dialog's OnExit and again by the destructor; the first call does the work.
// Stopping the slots' tweens ends the highlight run, as each next step waits in a tween on the
// current slot. The mask is not part of this panel's node, so it has to be opened again here.
void SwSpinNode::OnDispose() {
    if (_disposed) return;
    _disposed = true;
    *_alive = false;
    if (SwMgr::HasInstance()) SwMgr::instance().RemoveListener(this);
    if (Player::HasInstance()) Player::ad().listener.Remove(this);
    for (auto& slot : _itemList)
        if (slot.item) tw::StopAllTween(*slot.item);
    ReturnClaimText();
    SetMaskSwallowTouch(false);
    _running = false;
}

// The dialog can outlive the panel. After OnDispose the shared flag reads false, and after
// destruction the weak pointer no longer locks, so this is left alone in both cases.
std::function<void()> SwSpinNode::RewardDialogClosedCallback() {
    std::weak_ptr<bool> alive = _alive;
    return [this, alive] {
        if (auto a = alive.lock(); a && *a) OnRewardDialogClosed();
    };
}

// Maps a position in the highlight run to a slot: position 1 in a run of {1, 4, 3} is slot 4. A
// position out of range gives null, which ends the run in RunSpinItemAnim.
Toolkit::GComponent* SwSpinNode::SlotAt(int place) const {
    if (place < 0 || place >= static_cast<int>(_animItemList.size())) return nullptr;
    const int index = _animItemList[static_cast<size_t>(place)];
    return index >= 0 && index < static_cast<int>(_itemList.size())
               ? _itemList[static_cast<size_t>(index)].item
               : nullptr;
}

void SwSpinNode::OnSpinBtn() {
    if (_disposed || _running) return;
    // The click is reported once until a video pays out: further presses before that don't count
    // again, and OnVideoReward clears the flag.
    if (!hadClickAd) {
        SwSdkHelper::OnAdPageClick(SwSdkHelper::VIDEO_REAL_SPIN());
        hadClickAd = true;
    }
    SwSdkHelper::Load2ShowRewardAd(SwSdkHelper::VIDEO_REAL_SPIN());
}

void SwSpinNode::OnRefreshBtn() {
    if (_disposed || _running || !_manager->AllowClickRefreshBtn()) return;
    _manager->OnClickRefreshBtn();
    UpdateRefreshBtn();
}

void SwSpinNode::OnVideoReward() {
    // A video that ends while the highlight still runs has nothing left to draw for.
    if (_running) return;
    hadClickAd = false;
    const int index = _manager->RandomSpinRewardIndex();
    ShowRewardAnimation(index);
}

void SwSpinNode::RefreshSpinUi() {
    if (_disposed) return;
    for (auto& slot : _itemList) {
        if (!slot.item) continue;
        const auto info = _manager->GetSpinShowInfo(slot.spinIndex);
        Master::SUIExtend::ApplyControllerPage(slot.item, "type", info.typePageName);
        Master::SUIExtend::ApplyControllerPage(slot.item, "isClaimed", info.isClaimPageName);
        Master::SUIExtend::ApplyControllerPage(slot.item, "color", info.colorPageName);
        if (info.isRandomChip) continue;
        if (auto* title = slot.item->GetChild("title")) title->SetText(info.prizeInfo.name);
        if (auto* icon = slot.item->GetChild("icon"); icon && icon->asLoader())
            icon->asLoader()->SetURL(info.prizeInfo.iconUrl);
        if (auto* chip = slot.item->GetChild("iconChip"); chip && chip->asLoader())
            chip->asLoader()->SetURL(info.prizeInfo.chipIconUrl);
    }
}

void SwSpinNode::UpdateRefreshBtn() {
    if (_disposed || !_btnRefresh) return;
    if (_manager->AllowClickRefreshBtn()) {
        Master::SUIExtend::ApplyControllerPage(_btnRefresh, "isInCd", "no");
        _btnRefresh->SetTouchable(true);
    } else {
        Master::SUIExtend::ApplyControllerPage(_btnRefresh, "isInCd", "yes");
        if (auto* title = _btnRefresh->GetChild("title"))
            title->SetText(_manager->GetRefreshCdStr());
        _btnRefresh->SetTouchable(false);
    }
}

void SwSpinNode::SetMaskSwallowTouch(bool swallow) {
    if (_maskLayer) _maskLayer->SetTouchable(swallow);
}

// Claims directly when fewer than two slots are open, as there is nothing to run between.
// Otherwise the open slots are put in kRunOrder, so the light goes round the ring: with {1, 3, 4}
// open the run is {1, 4, 3}, and a drawn index of 3 stops at position 2.
void SwSpinNode::ShowRewardAnimation(int rewardIndex) {
    if (_disposed || rewardIndex < 0) return;
    SetMaskSwallowTouch(true);
    _running = true;
    const std::vector<int> notClaimed = _manager->GetNotClaimedSpinIndexList();
    if (notClaimed.size() < 2) {
        RewardSpin(rewardIndex);
        return;
    }
    _animItemList.clear();
    for (int place : kRunOrder)
        if (std::find(notClaimed.begin(), notClaimed.end(), place) != notClaimed.end())
            _animItemList.push_back(place);
    // The drawn index has to be one of the open slots, since the run stops on its position and
    // nowhere else.
    const auto end = std::find(_animItemList.begin(), _animItemList.end(), rewardIndex);
    _animEndIndex = static_cast<int>(end - _animItemList.begin());
    SwUtil::Log(kAnimTag, "notClaimedLlist=" + ListText(notClaimed),
                "_animItemList=" + ListText(_animItemList),
                "_animEndIndex=" + std::to_string(_animEndIndex));
    _animStepTime = kStepTime;
    _animTotalTime = kTotalTime;
    _animRunCount = kRunCount;
    RunSpinItemAnim(0);
}

void SwSpinNode::RunSpinItemAnim(int animIndex) {
    Toolkit::GComponent* slot = SlotAt(animIndex);
    if (_disposed || !slot) return;
    SwUtil::PlayPackageSound(SwMgr::UiPkgName, "转动声音_1");
    _animTotalTime -= _animStepTime;
    _animRunCount -= 1;
    if (_animRunCount <= kSlowFrom) _animStepTime += kSlowDown;
    Master::SUIExtend::ApplyControllerPage(slot, "color", "yellow");
    if (_animTotalTime <= 0 && animIndex == _animEndIndex) {
        RewardSpin(_animItemList[static_cast<size_t>(animIndex)]);
        return;
    }
    const int next = (animIndex + 1) % static_cast<int>(_animItemList.size());
    tw::RunTween(*slot, tw::Sequence(tw::Delay(_animStepTime), tw::Callback([this, slot, next] {
                                         Master::SUIExtend::ApplyControllerPage(slot, "color",
                                                                                "white");
                                         RunSpinItemAnim(next);
                                     })));
}

void SwSpinNode::RewardSpin(int rewardIndex) {
    // The manager is told of the win before the redraw, so that RefreshSpinUi reads the slot's
    // state after it.
    const float chips = _manager->RewardSpin(rewardIndex);
    if (_disposed) return;
    RefreshSpinUi();
    ShowClaimText(rewardIndex, chips);
}

void SwSpinNode::ShowClaimText(int rewardIndex, float rewardCount) {
    Toolkit::GComponent* slot = rewardIndex >= 0 && rewardIndex < static_cast<int>(_itemList.size())
                                    ? _itemList[static_cast<size_t>(rewardIndex)].item
                                    : nullptr;
    Toolkit::GObject* text = slot ? slot->GetChild("claimText") : nullptr;
    // Without the text or a top layer the growing effect is left out and the dialog opens
    // directly; the mask is then opened by OnRewardDialogClosed.
    if (!text || !Master::STopUILayer::HasInstance()) {
        ShowRewardDialog(rewardIndex, rewardCount);
        return;
    }
    // Lifted to the top layer so it grows over the neighbouring slots.
    _claimSlot = slot;
    _claimIndex = slot->GetChildIndex(text);
    _claimX = text->x();
    _claimY = text->y();
    // The global position is taken while the text is still a child of the slot and converted to
    // the top layer's space below, so the text doesn't jump when it changes parent.
    const Platform::Vec2 global = slot->LocalToGlobal({text->x(), text->y()});
    auto& top = Master::STopUILayer::instance();
    _claimText = slot->RemoveChild(text);
    top.AddChild(_claimText);
    const Platform::Vec2 local = top.GlobalToLocal(global);
    _claimText->SetXY(local.x, local.y);
    _claimText->SetVisible(false);
    _claimText->SetScale(0, 0);
    Toolkit::GObject* lifted = _claimText.get();
    tw::RunTween(*lifted,
                 tw::Sequence(tw::Delay(0.5f), tw::Callback([lifted] { lifted->SetVisible(true); }),
                              tw::ScaleTo(0.25f, 3.0f, Ease::OutQuart),
                              tw::ScaleTo(0.3f, 1.0f, Ease::InQuart), tw::Delay(0.3f),
                              tw::Callback([this, rewardIndex, rewardCount] {
                                  ShowRewardDialog(rewardIndex, rewardCount);
                                  SetMaskSwallowTouch(false);
                                  ReturnClaimText();
                              })));
}

// Also called from OnDispose in the middle of the effect. The local pointer keeps the text alive
// until it is back in its slot with its old place and depth, or disposed when the slot is gone.
// The index is clamped in case the slot has fewer children by then.
void SwSpinNode::ReturnClaimText() {
    if (!_claimText) return;
    tw::StopAllTween(*_claimText);
    auto text = _claimText;
    _claimText.reset();
    if (auto* parent = text->parent()) parent->RemoveChild(text.get());
    text->SetScale(1, 1);
    text->SetVisible(true);
    text->SetXY(_claimX, _claimY);
    if (_claimSlot && !_claimSlot->disposed()) {
        _claimSlot->AddChildAt(text, std::min(_claimIndex, _claimSlot->numChildren()));
    } else {
        text->Dispose();
    }
    _claimSlot = nullptr;
}

void SwSpinNode::ShowRewardDialog(int spinIndex, float rewardCount) {
    _running = false;
    const data::PrizeRewardBean bean{_manager->GetSpinShowInfo(spinIndex).prizeId, rewardCount};
    SwUtil::Log(SwMgr::Tag, "spin reward, index=" + std::to_string(spinIndex),
                "prizeId=" + std::to_string(bean.prizeId),
                "count=" + com::SwFormat::Count(bean.rewardCount));
    // The wheel moves on once the player has seen the reward.
    Master::SDialogManager::instance().OpenDialog<reward::SwRewardDialog>(bean)->onClose(
        RewardDialogClosedCallback());
}

void SwSpinNode::OnRewardDialogClosed() {
    SetMaskSwallowTouch(false);
    _manager->CheckRefreshSpinData();
    SwSdkHelper::OnAdPageShow(SwSdkHelper::VIDEO_REAL_SPIN());
}

}  // namespace Real::ui
