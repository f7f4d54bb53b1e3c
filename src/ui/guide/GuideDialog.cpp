/*
 * Leads the player through guide steps by framing an element, pointing a finger at it and waiting
 * until the player uses it. OnEnter schedules the first ShowGuide, which finds the target, hooks
 * its touch events and lays out frame, finger and tip. A tap on the target runs ClickToNextGuide,
 * which either schedules the following step or closes the dialog through ShowGuide(0); the first
 * step ends with a merge instead. Delays run on _timer, which moves only in Advance. The target's
 * handlers hold a raw pointer to the dialog, so ReleaseTarget must run before the dialog goes
 * away.
 */
#include "ui/guide/GuideDialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/GamePresenter.h"
#include "features/achievements/AchievementDialog.h"
#include "framework/LogValue.h"
#include "framework/SDialogManager.h"
#include "framework/Util.h"
#include "framework/tw.h"
#include "platform/engine/SceneManager.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GMovieClip.h"
#include "platform/toolkit/UIContext.h"
#include "sdk/GameStatisticsHelper.h"
#include "shell/Player.h"
#include "ui/CdCatBtn.h"
#include "ui/MainSceneUi.h"
#include "ui/MergeLayer.h"
#include "ui/NestNode.h"
#include "ui/QuickBuyBtn.h"
#include "ui/dialogs/UnlockCatDialog.h"

namespace Dialogs {

namespace tw = Master::tw;
using Master::Util;
using Platform::Vec2;

namespace {
constexpr const char* kNextTimer = "GotoNextGuide";
constexpr const char* kTipsTimer = "ShowTips";
constexpr const char* kTouchTimer = "AllowTouchToNextGuide";
// Factors on the size of nest 0 for the first step's frame. The left and top edges stay put, so a
// nest 100 wide gives a frame 230 wide that grows to the right.
constexpr float kFirstMergeWidth = 2.3f;
constexpr float kFirstMergeHeight = 1.1f;
// Counts twice for a quick buy tip placed above: the frame centre is already shifted up by 40, and
// PlaceTips takes off another 40.
constexpr float kQuickBuyRaise = 40.0f;
constexpr float kFingerPause = 0.2f;
constexpr float kFingerMove = 1.0f;
constexpr float kFingerFade = 0.2f;

// The margin is the total added to the element's size, so 30 leaves 15 on each side. The finger
// offset is measured from the frame centre after frameShift has been applied.
struct StepLook {
    Vec2 margin;
    Vec2 frameShift;
    Vec2 finger;
    bool tip;
};

StepLook LookOf(int step) {
    switch (step) {
        case GuideDialog::kFirstMerge:
            return {{0, 0}, {0, 0}, {0, 0}, true};
        case GuideDialog::kClaimUnlockReward:
            return {{30, 30}, {0, 0}, {100, -60}, false};
        case GuideDialog::kQuickBuy:
            return {{30, 100}, {0, -kQuickBuyRaise}, {30, 0}, true};
        case GuideDialog::kClaimAchievement:
            return {{30, 30}, {0, 0}, {30, 0}, false};
        case GuideDialog::kClosingMessage:
            return {{0, 0}, {0, 0}, {0, 0}, true};
        default:
            return {{30, 30}, {0, 0}, {30, 0}, true};
    }
}

std::string StepText(int id) {
    return std::to_string(id);
}
}  // namespace

GuideDialog::~GuideDialog() {
    ReleaseTarget();
}

bool GuideDialog::passesTouches() const {
    // Without a modal layer the answer is false.
    return modalLayer() != nullptr && !modalLayer()->touchable();
}

void GuideDialog::InitData(const Args& args) {
    _initGuideId = TryGetArgs<int>(args, 0, 0);
}

void GuideDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Full);
}

void GuideDialog::DoShowAnimation() {
    // The callback holds a weak pointer, so a fade neither keeps the dialog alive nor calls into
    // one that is already gone.
    std::weak_ptr<Toolkit::GObject> weak = weak_from_this();
    SetAlpha(0);
    tw::RunTween(*this,
                 tw::Sequence(tw::AlphaTo(kShowDuration, 1), tw::Callback([weak] {
                                  if (auto self = weak.lock())
                                      static_cast<GuideDialog&>(*self).OnShowAnimationFinish();
                              })));
}

void GuideDialog::DoHideAnimation() {
    std::weak_ptr<Toolkit::GObject> weak = weak_from_this();
    // A fade-in may still be running; left alone, it would pull the alpha up while this one pulls
    // it down.
    tw::StopAllTween(*this);
    tw::RunTween(*this,
                 tw::Sequence(tw::AlphaTo(kHideDuration, 0), tw::Callback([weak] {
                                  if (auto self = weak.lock())
                                      static_cast<GuideDialog&>(*self).OnCloseAnimationFinish();
                              })));
}

void GuideDialog::OnEnter() {
    auto* content = contentPane();
    if (!content) {
        Close();
        return;
    }
    // The page only shows; every touch belongs to the game or to the modal layer.
    content->SetTouchable(false);
    _maskLayer = content->GetChild("maskLayer");
    if (auto* layer = _maskLayer ? _maskLayer->asCom() : nullptr)
        _maskSprite = layer->GetChild("maskSprite");
    if (auto* finger = content->GetChild("finger")) _finger = finger->asMovieClip();
    if (auto* tips = content->GetChild("tips")) _tips = tips->asCom();
    // Missing parts are logged but do not stop the guide, so the later code checks each part for
    // null before using it.
    if (!_maskLayer || !_maskSprite || !_finger || !_tips)
        Util::LogErrorLine(std::string("GuideDialog is missing parts of ") + kResName);
    for (Toolkit::GObject* part : {_maskLayer, static_cast<Toolkit::GObject*>(_finger),
                                   static_cast<Toolkit::GObject*>(_tips)}) {
        if (part) part->SetVisible(false);
    }

    // The closing message shows at once; the other steps wait kStepDelay first.
    const int id = _initGuideId == 0 ? kFirstMerge : _initGuideId;
    const float delay = id == kClosingMessage ? 0.0f : kStepDelay;
    if (Util::IsLog)
        Util::LogDebug(Tag, "ShowGuide guideId=" + StepText(id),
                       "delayTime=" + Master::LogValue(delay).text());
    if (delay <= 0)
        ShowGuide(id);
    else
        _timer.SetTimer(
            delay, [this, id] { ShowGuide(id); }, kNextTimer, 1);
}

void GuideDialog::InitTouchListener() {
    // The closing message ends with a touch anywhere; the modal layer takes it.
    if (auto* layer = modalLayer()) {
        layer->On(
            Toolkit::EventType::TouchEnd,
            [this](Toolkit::EventContext&) {
                // The flag turns true only from the timer that the closing message starts, one
                // second after it shows. Earlier touches, and touches during other steps, change
                // nothing here.
                if (_allowTouchToNextGuide) ClickToNextGuide();
            },
            this);
    }
}

void GuideDialog::Advance(float dt) {
    SDialog::Advance(dt);
    // ClickToNextGuide sets this flag during a tap. Turning the layer touchable here, one Advance
    // later, lets that tap through and then keeps the game from taking touches until the next step
    // shows.
    if (_swallowNextFrame) {
        _swallowNextFrame = false;
        if (isOpen()) SetPassTouches(false);
    }
    _timer.Update(dt);
}

void GuideDialog::OnClose() {
    // Pending timers capture this dialog and would otherwise still try to show a step or a tip.
    _timer.Clear();
    ReleaseTarget();
    _allowTouchToNextGuide = false;
}

void GuideDialog::OnExit() {
    _timer.Clear();
    ReleaseTarget();
}

GameUi::MergeLayer* GuideDialog::FindMergeLayer() const {
    auto* scene = GameUi::MainSceneUi::instance();
    return scene ? scene->mergeLayer() : nullptr;
}

// Returns null when the scene, dialog or element for the step is not there, and ShowGuide then
// closes the guide. The closing message has no target and is not looked up.
Toolkit::GObject* GuideDialog::FindTarget(int step) const {
    auto* scene = GameUi::MainSceneUi::instance();
    switch (step) {
        case kFirstMerge: {
            auto* board = FindMergeLayer();
            return board ? board->GetNestNode(0) : nullptr;
        }
        case kClaimUnlockReward: {
            auto* unlock = Master::SDialogManager::instance().GetDialog<UnlockCatDialog>();
            return unlock ? unlock->claimBtn() : nullptr;
        }
        case kFreeCat:
            return scene ? scene->cdCatBtn() : nullptr;
        case kQuickBuy:
            return scene ? scene->quickBuyBtn() : nullptr;
        case kOpenAchievements:
            return scene ? scene->achieveBtn() : nullptr;
        case kClaimAchievement: {
            auto* achieve = Master::SDialogManager::instance().GetDialog<AchievementDialog>();
            Toolkit::GList* list = achieve ? achieve->list() : nullptr;
            if (!list) return nullptr;
            // The fifth entry, which is the fourth when the first one is left out.
            const int item = achieve->hideFirstItem() ? 3 : 4;
            // The list's item index is not its child index. An item without a child gives a
            // negative number here, which counts as no target.
            const int child = list->ItemIndexToChildIndex(item);
            Toolkit::GObject* node = child >= 0 ? list->GetChildAt(child) : nullptr;
            Toolkit::GComponent* com = node ? node->asCom() : nullptr;
            return com ? com->GetChild("claimBtn") : nullptr;
        }
        default:
            return nullptr;
    }
}

void GuideDialog::SetPassTouches(bool pass) {
    // The sense is reversed: passing touches to the game means making the modal layer untouchable.
    if (auto* layer = modalLayer()) layer->SetTouchable(!pass);
}

Master::Rect GuideDialog::ElementRect(const Toolkit::GObject& target) const {
    // The element's own box is converted to the content pane's coordinates, which the frame,
    // finger and tip calculations below share.
    const Platform::FRect r =
        target.TransformRect({0, 0, target.width(), target.height()}, contentPane());
    return {r.x, r.y, r.w, r.h};
}

void GuideDialog::PlaceInMaskLayer(Toolkit::GObject& obj, Vec2 contentPoint) {
    // The mask sprite is positioned in the mask layer's coordinates, so a point of the content
    // pane has to be converted first.
    const Vec2 p = contentPane()->TransformPoint(contentPoint, _maskLayer);
    obj.SetXY(p.x, p.y);
}

void GuideDialog::ShowGuide(int id) {
    // Step 0 is the request to close, and the other methods use it to end the guide.
    if (id == 0) {
        if (_maskLayer) _maskLayer->SetVisible(false);
        Close();
        return;
    }
    // Asking again for the step already on show is ignored, so its handlers are not added twice
    // and it is not reported twice.
    if (id == _guideId || !isOpen() || !contentPane()) return;
    if (Util::IsLog) Util::LogDebug(Tag, "ShowGuide guideId = " + StepText(id));
    ReleaseTarget();
    HideStep();
    _guideId = id;
    // The tap that ended the step before may have left this set. The next Advance would then make
    // the layer touchable and block the new target.
    _swallowNextFrame = false;
    // The closing message keeps the layer touchable, because the layer itself receives the touch
    // that ends it.
    SetPassTouches(id != kClosingMessage);
    // The first step's loop stops the clip and fades it out, so playback and alpha are restored
    // for whichever step comes next.
    if (_finger) {
        _finger->SetVisible(true);
        _finger->SetPlaying(true);
        _finger->SetAlpha(1);
    }
    _allowTouchToNextGuide = false;

    auto* content = contentPane();
    // The closing message keeps this empty rectangle, which puts its tip around the middle of the
    // page.
    Master::Rect rect{content->width() / 2, content->height() / 2, 0, 0};
    GameUi::MergeLayer* board = nullptr;
    if (id != kClosingMessage) {
        Toolkit::GObject* target = FindTarget(id);
        if (id == kFirstMerge) board = FindMergeLayer();
        // The finger code further down uses the board and nest 1 without null checks, so the first
        // step must stop here if either is missing.
        if (!target || !target->onStage() ||
            (id == kFirstMerge && (!board || !board->GetNestNode(1)))) {
            // Nothing to point at: waiting would leave an invisible dialog over the game.
            // The saved step stays, so the guide picks up again on the next start.
            Util::LogErrorLine("GuideDialog found no target for guideId=" + StepText(id));
            ShowGuide(0);
            return;
        }
        rect = ElementRect(*target);
        if (id == kFirstMerge) {
            rect.width = kFirstMergeWidth * rect.width;
            rect.height = kFirstMergeHeight * rect.height;
            // This step is stored as soon as it shows, and a merge rather than a tap completes it.
            Player::game().guideId(kFirstMerge);
            Player::gameListener().OnMergeFinish(this, [this] { OnMergeFinish(); });
            // Leaving the board ends the step as leaving any other target does.
            _target = target->weak_from_this();
            target->On(
                Toolkit::EventType::RemovedFromStage,
                [this](Toolkit::EventContext&) { ShowGuide(0); }, this);
        } else {
            WaitForTap(*target);
        }
    } else {
        if (_finger) _finger->SetVisible(false);
        _timer.SetTimer(
            kStepDelay, [this] { _allowTouchToNextGuide = true; }, kTouchTimer, 1);
    }

    GameStatisticsHelper::instance().ShowGuide(id);
    const StepLook look = LookOf(id);
    if (_maskLayer) _maskLayer->SetVisible(true);
    // The tip starts transparent; ShowTips fades it in from here.
    if (_tips) _tips->SetAlpha(0);
    // With the quick buy look, an element at (100, 500) sized 200 by 100 has its centre at (200,
    // 550), which the shift moves to (200, 510). The margins make the frame 230 by 200, so it
    // starts at (85, 410) and reaches down to 610: 90 above the element and 10 below it.
    _frameCentre = {rect.x + rect.width / 2 + look.frameShift.x,
                    rect.y + rect.height / 2 + look.frameShift.y};
    if (_maskSprite && _maskLayer) {
        const float w = rect.width + look.margin.x;
        const float h = rect.height + look.margin.y;
        _maskSprite->SetSize(w, h);
        PlaceInMaskLayer(*_maskSprite, {_frameCentre.x - w / 2, _frameCentre.y - h / 2});
        // The frame is placed now but appears later, together with the tip, or just below for
        // steps without one.
        _maskSprite->SetVisible(false);
    }

    const Vec2 area{content->width(), content->height()};
    if (_finger && id == kFirstMerge) {
        auto* nest0 = board->GetNestNode(0);
        auto* nest1 = board->GetNestNode(1);
        const Vec2 from = nest0->TransformPoint({nest0->width() / 2, nest0->height() / 2}, content);
        const Vec2 to = nest1->TransformPoint({nest1->width() / 2, nest1->height() / 2}, content);
        // Both ends are kept inside the page separately, so the hand stays whole at the start and
        // at the end of its path.
        StartFingerLoop(KeepFingerInside(*_finger, from, area),
                        KeepFingerInside(*_finger, to, area));
    } else if (_finger) {
        const Vec2 at = KeepFingerInside(
            *_finger, {_frameCentre.x + look.finger.x, _frameCentre.y + look.finger.y}, area);
        _finger->SetXY(at.x, at.y);
    }

    if (!look.tip) {
        if (_maskSprite) _maskSprite->SetVisible(true);
        return;
    }
    // The timer runs after this function has returned, so the height is copied for it. HideStep
    // removes the timer, which keeps this tip from turning up during a later step.
    const float elementHeight = rect.height;
    _timer.SetTimer(
        kTipDelay,
        [this, elementHeight] {
            if (_maskSprite && _guideId != kClosingMessage) _maskSprite->SetVisible(true);
            ShowTips(elementHeight);
        },
        kTipsTimer, 1);
}

void GuideDialog::ShowTips(float elementHeight) {
    auto* content = contentPane();
    if (!_tips || !content) return;
    _tips->SetVisible(true);
    tw::StopAllTween(*_tips);
    tw::RunTween(*_tips, tw::AlphaTo(kTipFade, 1));
    // The tip's text is a controller page, chosen by the step and by whether real money is shown.
    const std::string page = GuideSteps::TipPage(_guideId, Player::game().isShowRealMoney());
    if (auto* guide = _tips->GetController("guide"))
        guide->SetSelectedPage(page);
    else
        Util::LogErrorLine("GuideDialog tips have no controller guide");
    PlaceTips(*_tips, {content->width(), content->height()}, _frameCentre, elementHeight,
              _guideId == kQuickBuy ? kQuickBuyRaise : 0.0f, _guideId != kClosingMessage);
}

void GuideDialog::PlaceTips(Toolkit::GComponent& tips, Vec2 area, Vec2 pointAt, float elementHeight,
                            float raise, bool withTail) {
    // Example: a 400 by 200 tip for an element 100 high centred at (100, 600) wants left -100 and
    // top 600 - 50 - 50 - 200 = 300, so left becomes 0 and the tip sits above. With the centre at
    // y 250 the top would be -50, so the tip goes below, at 250 + 50 + 50 = 350.
    const float tipW = tips.width() * tips.scaleX();
    const float tipH = tips.height() * tips.scaleY();
    float left = pointAt.x - tipW / 2;
    float top = pointAt.y - kTipGap - elementHeight / 2 - tipH - raise;
    // The left edge is checked last, so a tip wider than the page starts at 0 and runs over on the
    // right.
    if (left + tipW > area.x) left = area.x - tipW;
    if (left < 0) left = 0;
    // Too close to the top to fit above: the tip goes under the element instead, so its text
    // is never cut off by the screen edge.
    const bool below = top < 0;
    if (below) top = pointAt.y + kTipGap + elementHeight / 2;
    // std::clamp needs an upper bound no lower than the lower one. The inner max provides that for
    // a tip taller than the page, which then starts at 0.
    top = std::clamp(top, 0.0f, std::max(0.0f, area.y - tipH));
    // The tip's own pivot decides what its position names.
    const Vec2 offset =
        tips.pivotAsAnchor() ? Vec2{tips.pivotX() * tipW, tips.pivotY() * tipH} : Vec2{0, 0};
    tips.SetXY(left + offset.x, top + offset.y);

    Toolkit::GObject* down = tips.GetChild("tailDown");
    Toolkit::GObject* up = tips.GetChild("tailUp");
    if (down) down->SetVisible(withTail && !below);
    if (up) up->SetVisible(withTail && below);
    Toolkit::GObject* tail = below ? up : down;
    if (!withTail || !tail) return;
    // Along the edge under (or over) the element's centre, as far as the corners allow; a
    // moved tip keeps pointing at its element.
    const float scaleX = tips.scaleX() != 0 ? tips.scaleX() : 1.0f;
    const float half = tail->width() / 2;
    const float lo = kTailCorner + half;
    // In a tip too narrow for both corners, hi falls back to lo, which keeps the clamp below
    // valid.
    const float hi = std::max(lo, tips.width() - kTailCorner - half);
    // Dividing by the scale turns the page distance into the tip's own units. In a 400 wide tip at
    // left 0 with a tail 40 wide, the limits are 48 and 352; an element centred at x 100 puts the
    // apex at 100 and the tail at 80.
    const float apex = std::clamp((pointAt.x - left) / scaleX, lo, hi);
    tail->SetX(apex - half);
}

Vec2 GuideDialog::KeepFingerInside(const Toolkit::GObject& finger, Vec2 at, Vec2 area) {
    // Its pulse only ever shrinks it, so its full size is the most it covers.
    const float w = finger.width() * std::max(1.0f, std::fabs(finger.scaleX()));
    // The absolute value keeps the size positive for a finger mirrored by a negative scale.
    const float h = finger.height() * std::max(1.0f, std::fabs(finger.scaleY()));
    const Vec2 anchor =
        finger.pivotAsAnchor() ? Vec2{finger.pivotX() * w, finger.pivotY() * h} : Vec2{0, 0};
    // Right and bottom edges first: on a page narrower than the hand, its tip stays on it.
    Vec2 p = at;
    // A finger 100 wide with its anchor at 20 reaches 80 to the right of its position. On a page
    // 720 wide, a wish for x 700 therefore becomes 640, and a wish for x 5 becomes 20.
    p.x = std::max(std::min(p.x, area.x - (w - anchor.x)), anchor.x);
    p.y = std::max(std::min(p.y, area.y - (h - anchor.y)), anchor.y);
    return p;
}

void GuideDialog::StartFingerLoop(Vec2 from, Vec2 to) {
    Toolkit::GMovieClip* finger = _finger;
    finger->SetPlaying(false);
    finger->SetXY(from.x, from.y);
    finger->SetAlpha(1);
    tw::StopAllTween(*finger);
    // One round takes 0.2 + 1.0 + 0.2 + 0.2 = 1.6 seconds and repeats until HideStep stops the
    // finger's tweens.
    tw::RunTween(*finger, tw::Sequence(tw::Delay(kFingerPause), tw::MoveTo(kFingerMove, to),
                                       tw::Delay(kFingerPause), tw::AlphaTo(kFingerFade, 0),
                                       tw::Callback([finger, from] {
                                           // The finger jumps back while still transparent, so the
                                           // return trip is not seen.
                                           finger->SetXY(from.x, from.y);
                                           finger->SetAlpha(1);
                                       }))
                              ->SetLoop(-1));
}

void GuideDialog::HideStep() {
    // A tap can come before kTipDelay is over; without this the tip would appear after its step
    // has ended. The target's handlers are left in place, so callers pair this with ReleaseTarget.
    _timer.RemoveTimer(kTipsTimer);
    if (_maskLayer) _maskLayer->SetVisible(false);
    if (_maskSprite) _maskSprite->SetVisible(false);
    if (_finger) {
        tw::StopAllTween(*_finger);
        _finger->SetVisible(false);
    }
    if (_tips) {
        tw::StopAllTween(*_tips);
        _tips->SetVisible(false);
    }
}

void GuideDialog::WaitForTap(Toolkit::GObject& target) {
    _target = target.weak_from_this();
    if (!target.touchable())
        Util::LogErrorLine("GuideDialog target takes no taps, guideId=" + StepText(_guideId));
    // -1 means that no touch is being followed. A touch that began before these handlers were
    // added has no matching id, so its end does not complete the step.
    _tapTouchId = -1;
    // The step ends at the end of the touch that is about to become the element's tap, before
    // the element's own tap handlers run: what they open (the achievement list opens the next
    // step) must find this step already done.
    target.On(
        Toolkit::EventType::TouchBegin,
        [this](Toolkit::EventContext& c) {
            // A later press replaces the earlier one, and lifting the first finger then no longer
            // counts.
            _tapTouchId = c.touchId;
            _tapDown = c.position;
            _tapMoved = false;
        },
        this);
    target.On(
        Toolkit::EventType::TouchMove,
        [this](Toolkit::EventContext& c) {
            if (c.touchId != _tapTouchId) return;
            // Moving past the threshold on either axis makes the touch a drag, and moving back
            // does not undo that.
            const float threshold = Toolkit::UIContext::dragThreshold();
            if (std::fabs(c.position.x - _tapDown.x) > threshold ||
                std::fabs(c.position.y - _tapDown.y) > threshold)
                _tapMoved = true;
        },
        this);
    // The handler is stored on the target itself, so a shared pointer captured in it would keep
    // the target alive.
    Toolkit::GObject* raw = &target;
    target.On(
        Toolkit::EventType::TouchEnd,
        [this, raw](Toolkit::EventContext& c) {
            if (c.touchId != _tapTouchId) return;
            // Cleared before the test, so a touch that fails it needs a fresh press.
            _tapTouchId = -1;
            if (_tapMoved || !raw->ContainsLocal(raw->GlobalToLocal(c.position))) return;
            ClickToNextGuide();
        },
        this);
    // A target that goes away (its dialog closed another way) can never be tapped.
    target.On(
        Toolkit::EventType::RemovedFromStage,
        [this](Toolkit::EventContext&) {
            // The whole scene ending (the app quits) takes the target with it: no fault.
            const auto* scenes = Platform::SceneManager::Current();
            if (scenes == nullptr || !scenes->activeSceneName().empty())
                Util::LogErrorLine("GuideDialog target left, guideId=" + StepText(_guideId));
            ShowGuide(0);
        },
        this);
}

void GuideDialog::ReleaseTarget() {
    // Can be called again at no cost: after the first call, or once the target is gone, the lock
    // yields nothing.
    if (auto target = _target.lock()) target->OffOwner(this);
    _target.reset();
    _tapTouchId = -1;
}

void GuideDialog::OnMergeFinish() {
    // The merge listener can also be called when another step is showing; such merges are ignored.
    if (!isOpen() || _guideId != kFirstMerge) return;
    HideStep();
    ReleaseTarget();
    // UnlockCatDialog compares this stored id on entry and opens a guide for its claim button
    // itself, which is why this dialog closes instead of going on to that step.
    Player::game().guideId(kClaimUnlockReward);
    ShowGuide(0);
}

void GuideDialog::ClickToNextGuide() {
    const int step = _guideId;
    if (!isOpen() || step == 0) return;
    _allowTouchToNextGuide = false;
    // The touch still has to reach the element; the layer swallows again from the next frame.
    _swallowNextFrame = true;
    HideStep();
    // These steps store the id that follows their own as progress. The other steps leave the
    // stored id as it was.
    if (step == kFreeCat || step == kQuickBuy || step == kClaimAchievement)
        Player::game().guideId(step + 1);
    // Must come before the event and the element's own handlers. If those take the target off the
    // stage, its removal handler would still be in place and would close the guide.
    ReleaseTarget();
    if (Util::IsLog) Util::LogDebug(Tag, "OnGuideFinish ClickToNextGuide = " + StepText(step));
    Player::gameListener().EmitEvent(GameEventType::OnGuideFinish, {step});
    // A listener may have closed the dialog during the event, and then no further step may be
    // scheduled.
    if (!isOpen()) return;
    // Steps from kQuickBuy on end the dialog, so the ones after it start only when a guide is
    // opened with their id.
    const int next = step >= kQuickBuy ? 0 : step + 1;
    if (next == 0) {
        ShowGuide(0);
        return;
    }
    if (Util::IsLog)
        Util::LogDebug(Tag, "GotoNextGuide =" + StepText(next),
                       "delayTime=" + Master::LogValue(kStepDelay).text());
    _timer.SetTimer(
        kStepDelay, [this, next] { ShowGuide(next); }, kNextTimer, 1);
}

}  // namespace Dialogs
