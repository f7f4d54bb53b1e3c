/*
 * Runs the floating bubbles that pay out chips for a watched video. A press remembers the bubble's
 * index and asks for the video; the ad listener then calls OnVideoReward, which takes the award
 * from SwBubbleMgr, bursts the bubble, opens the reward dialog and refreshes the contents. Closing
 * that dialog leads to ComeBack, which makes the bubble grow in again. The node and its bubbles
 * are held by raw pointer, so OnDispose has to run while they still exist.
 */
#include "sweepstakes/ui/SwBubbleNode.h"

#include <string>

#include "framework/RandomUtil.h"
#include "framework/SDialogManager.h"
#include "framework/SUIExtend.h"
#include "framework/tw.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GMovieClip.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwFormat.h"
#include "sweepstakes/com/SwSdkHelper.h"
#include "sweepstakes/com/SwUtil.h"
#include "sweepstakes/mgr/SwBubbleMgr.h"
#include "sweepstakes/reward/SwRewardDialog.h"

namespace Real::ui {

using com::SwSdkHelper;
using com::SwUtil;
using Platform::Ease;
namespace tw = Master::tw;

namespace {
// The burst's frames, 1 to 17.
constexpr int kBurstFirstFrame = 0;
constexpr int kBurstLastFrame = 16;
}  // namespace

SwBubbleNode::SwBubbleNode(Toolkit::GComponent* node)
    : _node(node), _manager(SwMgr::instance().BubbleMgr) {
    InitBubbles();
    RefreshBubbleUi();
    SwSdkHelper::OnAdPageShow(SwSdkHelper::VIDEO_REAL_BUBBLE());
    // The listener also hears of other ad points, so the point is matched by address; this relies
    // on VIDEO_REAL_BUBBLE() returning the same object on each call.
    Player::ad().listener.OnVideoAdReward(this, [this](const AdPointId& point) {
        if (!_disposed && &point == &SwSdkHelper::VIDEO_REAL_BUBBLE()) OnVideoReward();
    });
}

SwBubbleNode::~SwBubbleNode() {
    OnDispose();
}

void SwBubbleNode::OnDispose() {
    // Runs at most once, since it may be called directly and again by the destructor.
    if (_disposed) return;
    // Both flags are set before anything is torn down, so a late ad event or dialog callback finds
    // the node already closed.
    _disposed = true;
    *_alive = false;
    if (SwMgr::HasInstance()) SwMgr::instance().RemoveListener(this);
    if (Player::HasInstance()) Player::ad().listener.Remove(this);
    for (int i = 1; i <= kBubbleCount; ++i)
        if (auto* bubble = BubbleAt(i)) tw::StopAllTween(*bubble);
}

Toolkit::GComponent* SwBubbleNode::BubbleAt(int index) const {
    Toolkit::GObject* child = _node ? _node->GetChild("item" + std::to_string(index)) : nullptr;
    return child ? child->asCom() : nullptr;
}

void SwBubbleNode::InitBubbles() {
    for (int i = 1; i <= kBubbleCount; ++i) {
        Toolkit::GComponent* bubble = BubbleAt(i);
        if (!bubble) continue;
        Master::SUIExtend::AddButtonClick(bubble, [this, i] {
            if (_disposed) return;
            // One click is reported per reward: repeated presses without a finished video stay
            // silent until OnVideoReward clears the flag.
            if (!hadClickAd) {
                SwSdkHelper::OnAdPageClick(SwSdkHelper::VIDEO_REAL_BUBBLE());
                hadClickAd = true;
            }
            // Stored before the video is requested, because the reward callback carries only the
            // ad point and not which bubble was pressed.
            _clickBubbleIndex = i;
            SwSdkHelper::Load2ShowRewardAd(SwSdkHelper::VIDEO_REAL_BUBBLE());
        });
        Float(*bubble);
    }
}

// Swings the bubble around its layout position for as long as its tweens live. With y = 100 and a
// range of 20 it first moves to 110, then alternates between 90 and 110. The random range and
// delay keep the bubbles from moving in step.
void SwBubbleNode::Float(Toolkit::GObject& bubble) {
    const float x = bubble.x();
    const float y = bubble.y();
    const float range = Master::RandomUtil::FromTo(10.0f, 30.0f);
    const float delay = Master::RandomUtil::FromTo(0.0f, 2.0f);
    const float low = y + range / 2;
    const float high = y - range / 2;
    Toolkit::GObject* target = &bubble;
    // The swing restarts itself; its tweens end with the bubble.
    auto swing = std::make_shared<std::function<void()>>();
    // The function holds itself only weakly, as a strong capture would be a cycle that is never
    // freed. The pending tween callback owns it instead, so dropping the tweens releases it too.
    std::weak_ptr<std::function<void()>> weakSwing = swing;
    *swing = [target, x, low, high, weakSwing] {
        auto again = weakSwing.lock();
        if (!again) return;
        tw::RunTween(*target,
                     tw::Sequence(tw::MoveTo(kSwingTime, x, high), tw::MoveTo(kSwingTime, x, low),
                                  tw::Callback([again] { (*again)(); })));
    };
    tw::RunTween(bubble, tw::Sequence(tw::Delay(delay), tw::MoveTo(kRiseTime, x, low),
                                      tw::Callback([swing] { (*swing)(); })));
}

void SwBubbleNode::RefreshBubbleUi() {
    if (_disposed) return;
    for (int i = 1; i <= kBubbleCount; ++i) {
        Toolkit::GComponent* bubble = BubbleAt(i);
        if (!bubble) continue;
        const auto info = _manager->GetBubbleShowInfo(i);
        Master::SUIExtend::ApplyControllerPage(bubble, "type", info.typePageName);
        // A random chip shows nothing but its controller page, so its picture loaders keep their
        // previous URLs.
        if (info.isRandomChip) continue;
        if (auto* icon = bubble->GetChild("icon"); icon && icon->asLoader())
            icon->asLoader()->SetURL(info.prizeInfo.iconUrl);
        if (auto* chip = bubble->GetChild("iconChip"); chip && chip->asLoader())
            chip->asLoader()->SetURL(info.prizeInfo.chipIconUrl);
    }
}

void SwBubbleNode::OnVideoReward() {
    const int index = _clickBubbleIndex;
    // The index is 0 until a first press, so a reward without one is ignored.
    if (index < 1 || index > kBubbleCount) return;
    _lastReward = _manager->RewardBubble(index);
    SwUtil::PlayPackageSound(SwMgr::UiPkgName, "气泡破碎_1");
    if (Toolkit::GComponent* bubble = BubbleAt(index)) Burst(*bubble);
    SwUtil::Log(SwMgr::Tag, "bubble reward, index=" + std::to_string(index),
                "prizeId=" + std::to_string(_lastReward.prizeId),
                "count=" + com::SwFormat::Count(_lastReward.rewardCount));
    Master::SDialogManager::instance()
        .OpenDialog<reward::SwRewardDialog>(_lastReward)
        ->onClose(RewardDialogClosedCallback(index));
    hadClickAd = false;
    RefreshBubbleUi();
}

void SwBubbleNode::Burst(Toolkit::GComponent& bubble) {
    if (auto* movie = bubble.GetChild("aMovie"); movie && movie->asMovieClip()) {
        Toolkit::GMovieClip* clip = movie->asMovieClip();
        clip->SetVisible(true);
        clip->SetFrame(kBurstFirstFrame);
        clip->SetPlaySettings(kBurstFirstFrame, kBurstLastFrame, 1, kBurstLastFrame);
        clip->SetPlaying(true);
        // The clip is reused by the next burst, so the handler removes itself at the end;
        // otherwise one more would pile up each time.
        clip->On(
            Toolkit::EventType::PlayEnd,
            [clip](Toolkit::EventContext&) {
                clip->SetVisible(false);
                clip->OffOwner(clip);
            },
            clip);
    }
    // Only alpha and scale are animated and no tween is stopped, so the floating goes on
    // underneath; stopping all tweens here would end it for good.
    tw::RunTween(bubble, tw::AlphaTo(kBurstTime, 0.0f));
    tw::RunTween(bubble, tw::ScaleTo(kBurstTime, 1.5f));
}

std::function<void()> SwBubbleNode::RewardDialogClosedCallback(int bubbleIndex) {
    // The dialog may outlive this node, so the flag is checked before this is touched: it has
    // expired after destruction and reads false after OnDispose.
    std::weak_ptr<bool> alive = _alive;
    return [this, alive, bubbleIndex] {
        if (auto a = alive.lock(); a && *a) ComeBack(bubbleIndex);
    };
}

void SwBubbleNode::ComeBack(int index) {
    SwSdkHelper::OnAdPageShow(SwSdkHelper::VIDEO_REAL_BUBBLE());
    Toolkit::GComponent* bubble = BubbleAt(index);
    if (!bubble) return;
    // Alpha returns in the same step that sets the scale to 0, so the bubble does not flash at its
    // burst size. It then overshoots to 1.3 and settles at 1, 0.5 + 0.3 + 0.35 = 1.15 s after the
    // dialog closed.
    tw::RunTween(*bubble, tw::Sequence(tw::Delay(kReturnDelay), tw::Callback([bubble] {
                                           bubble->SetAlpha(1);
                                           bubble->SetScale(0, 0);
                                       }),
                                       tw::ScaleTo(0.3f, 1.3f, Ease::InSine),
                                       tw::ScaleTo(0.35f, 1.0f, Ease::OutBounce)));
}

}  // namespace Real::ui
