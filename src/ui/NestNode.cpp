/*
 * Turns one nest's state in the economy layer into pictures, idle gold and drag gestures. Init
 * binds the node to a nest id and its board, and from then on game events make RefreshInfo read
 * the nest again. A touch moves a hidden drag image, the phantom, and the release is handed to the
 * MergeLayer, which decides the outcome. Animations run on board children placed in board
 * coordinates, with short-lived ones kept in _transients so that Dispose can reach them. They
 * start or end at positions cached by RefreshPos, so that must run once the layout is set and
 * again whenever it changes.
 */
#include "ui/NestNode.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/NestDataItem.h"
#include "framework/RandomUtil.h"
#include "framework/SAudioManager.h"
#include "framework/SDisplayPrefs.h"
#include "framework/tw.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/EventContext.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GMovieClip.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/Transition.h"
#include "platform/toolkit/UIPackage.h"
#include "shell/AudioConfig.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "ui/BoardScene.h"
#include "ui/FlyText.h"
#include "ui/MergeLayer.h"

namespace GameUi {

namespace tw = Master::tw;
using Platform::Ease;
using Platform::Vec2;
using Toolkit::GComponent;
using Toolkit::GObject;

namespace {
constexpr float kBreatheUp = 0.2f;
constexpr float kBreatheDown = 0.1f;
constexpr float kFlyBackSpeed = 1500.0f;  // board pixels per second
constexpr float kMaxStartDelay = 3.0f;
constexpr const char* kStartRewardKey = "StartReward";

// Checks the types first because std::any_cast by value throws on a mismatch. Extra arguments
// after the first count are accepted.
bool HasInt(const Master::EventArgs& args, size_t count) {
    if (args.size() < count) return false;
    for (size_t i = 0; i < count; ++i)
        if (args[i].type() != typeid(int)) return false;
    return true;
}

// A null component or a missing controller is skipped, so callers can pass _node without checking
// it.
void SetPage(GComponent* component, const char* controller, std::string_view page) {
    if (!component) return;
    if (auto* c = component->GetController(controller)) c->SetSelectedPage(page);
}
}  // namespace

NestNode::NestNode() = default;

// Listeners are registered under this pointer and must go before the memory does. The Player is
// asked for only while it exists, since the node may outlive it.
NestNode::~NestNode() {
    if (Player::HasInstance()) Player::RemoveAllGameListener(this);
}

Vec2 NestNode::ToBoard(Vec2 stagePoint) const {
    return _mergeLayer ? _mergeLayer->GlobalToLocal(stagePoint) : stagePoint;
}

// Content is designed at the size of _node and shown at the size of this node, so both axes are
// scaled by the ratio of the widths. With a node 150 wide and content 300 wide the factor is 0.5,
// and a 200 by 180 icon becomes 100 by 90. A missing or zero content width gives a factor of 1.
Vec2 NestNode::SizeInBoard(Vec2 contentSize) const {
    const float contentWidth = _node && _node->width() > 0 ? _node->width() : width();
    const float factor = contentWidth > 0 ? width() / contentWidth : 1.0f;
    return {contentSize.x * factor, contentSize.y * factor};
}

// The board is stored first because RefreshInfo returns at once without it. Children that are not
// found stay null, and the code that uses them checks for that.
void NestNode::Init(int nestId, MergeLayer* mergeLayer) {
    NestId = nestId;
    _mergeLayer = mergeLayer;
    if (auto* loader = GetChild("loader") ? GetChild("loader")->asLoader() : nullptr)
        _node = loader->component();
    if (_node) {
        if (auto* icon = _node->GetChild("icon")) _iconLoader = icon->asLoader();
        if (auto* text = _node->GetChild("catIdText")) _catIdText = text->asTextField();
        if (auto* sw = _node->GetChildByPath("swIcon")) _swIcon = sw->asLoader();
    }
    SetPivot(0.5f, 0.5f);
    On(
        Toolkit::EventType::TouchBegin, [this](Toolkit::EventContext& c) { OnTouchBegin(c); },
        this);
    On(
        Toolkit::EventType::TouchMove, [this](Toolkit::EventContext& c) { OnTouchMove(c); }, this);
    On(
        Toolkit::EventType::TouchEnd, [this](Toolkit::EventContext& c) { OnTouchEnd(c); }, this);
    OnClick([this](Toolkit::EventContext&) { OnTap(); }, this);

    auto& events = Player::gameListener();
    // Each listener compares the id in the event with NestId, because every node on the board
    // receives the same event.
    events.RefreshNestNow(this, [this](const Master::EventArgs& args) {
        if (HasInt(args, 1) && std::any_cast<int>(args[0]) == NestId) RefreshInfo(false);
    });
    events.RefreshAllNestNow(this, [this] { RefreshInfo(false); });
    events.OnNestUnlock(this, [this](const Master::EventArgs& args) {
        if (HasInt(args, 1) && std::any_cast<int>(args[0]) == NestId) RefreshInfo(false);
    });
    // The level comes from the saved nest data. The second argument is only checked for its type.
    events.ShowQuickBuyEffect(this, [this](const Master::EventArgs& args) {
        if (!HasInt(args, 2) || std::any_cast<int>(args[0]) != NestId) return;
        ShowQuickBuyEffect(Player::nest().GetNestSaveData(NestId).catId);
    });
    RefreshInfo(false);
}

// Copies the nest's current state into the view. The page is set before the unlock test, so a
// locked nest still shows its own page, while CatId and _type keep their previous values.
void NestNode::RefreshInfo(bool showAppearEffect) {
    if (!_mergeLayer || disposed()) return;
    const auto info = Player::nest().GetShowInfoById(NestId);
    SetPage(_node, "type", info.typePageName);
    if (!info.isUnlock) return;
    CatId = info.catId;
    // Touch handling and the gold clock test this cached type, so it has to be stored before the
    // early return for nests without a cat. That is what stops dragging and paying once the cat is
    // gone.
    _type = info.type;
    if (!info.IsCat()) {
        if (info.IsSwChip() && _swIcon) ShowSwChip(info.swPrizeId);
        return;
    }
    UpdateIconAlpha();
    _initAutoGoldInterval = info.catInfo.autoGoldInterval;
    // The two flags let the random start delay be scheduled once per node. Later refreshes change
    // only the interval used after the next payment: with 3 seconds left and a new interval of 4,
    // the node pays after 3 seconds and then every 4.
    if (!_isStartReward && !_startScheduled) {
        _runAutoGoldInterval = _initAutoGoldInterval;
        _startScheduled = true;
        // Nests start paying at different moments so the fly texts do not all rise together.
        _timer.SetTimer(
            Master::RandomUtil::FromTo(0.0f, kMaxStartDelay), [this] { _isStartReward = true; },
            kStartRewardKey, 1);
    }
    if (_iconLoader) _iconLoader->SetURL(info.catInfo.IconCom);
    if (_catIdText) _catIdText->SetText(std::to_string(CatId));

    // The phantom is used without a null check below, which holds because CreatePhantom falls back
    // to an empty component.
    CreatePhantomOnce();
    if (auto* icon = _phantom->GetChild("icon")) icon->SetIcon(info.catInfo.IconCom);
    if (_iconLoader) {
        const Vec2 size = SizeInBoard({_iconLoader->width(), _iconLoader->height()});
        _phantom->SetSize(size.x, size.y);
    }

    // The cat pops in from nothing, overshoots to 1.2 and settles at 1.0. The two steps take 0.3 +
    // 0.2 seconds, the same 0.5 seconds for which dragging is locked, and the gold countdown
    // starts afresh.
    if (showAppearEffect && _iconLoader) {
        _runAutoGoldInterval = _initAutoGoldInterval;
        SetLockDrag(0.5f);
        tw::StopAllTween(*_iconLoader);
        _iconLoader->SetScale(0, 0);
        tw::RunTween(*_iconLoader, tw::Sequence(tw::ScaleTo(0.3f, 1.2f), tw::ScaleTo(0.2f, 1.0f)));
    }
}

// Caches the icon centre and the fly text origin in board coordinates. The animations read these
// cached values, so they go stale when the node is moved or resized without another call.
void NestNode::RefreshPos() {
    if (!_mergeLayer) return;
    if (_iconLoader)
        _iconPos = _iconLoader->TransformPoint(
            {_iconLoader->width() / 2, _iconLoader->height() / 2}, _mergeLayer);
    const Vec2 centre = TransformPoint({width() / 2, height() / 2}, _mergeLayer);
    // The text starts 0.3 of the node's height off the centre: for a centre y of 500 and a height
    // of 200 it starts at 440.
    _flyTextPos = {centre.x, centre.y - 0.3f * height()};
    // A visible phantom is being dragged or animated, so only a hidden one is moved to the new
    // place.
    if (_phantom && !_phantom->visible()) _phantom->SetXY(_iconPos.x, _iconPos.y);
}

// Asks the presenter instead of reading _type, so the answer is right even before RefreshInfo has
// caught up with a model change.
bool NestNode::IsFillWithCat() const {
    return Player::nest().GetShowInfoById(NestId).IsCat();
}

bool NestNode::IsUnlock() const {
    return Player::nest().GetShowInfoById(NestId).isUnlock;
}

// Dropping the last entry is correct only because CreatePhantom pushes its result as its final
// step. The phantom then belongs to _phantom and lives until Dispose.
void NestNode::CreatePhantomOnce() {
    if (_phantom) return;
    _phantom = CreatePhantom(CatId);
    // The drag image is the node's own: it is not a transient.
    _transients.pop_back();
}

std::shared_ptr<GComponent> NestNode::CreatePhantom(int catId) {
    auto object = Toolkit::UIPackage::CreateObjectFromURL(kPhantomUrl);
    auto phantom = std::dynamic_pointer_cast<GComponent>(object);
    // Callers dereference the result directly, so a failed load still has to give them an object.
    if (!phantom) phantom = std::make_shared<GComponent>();
    phantom->SetVisible(false);
    if (_iconLoader) {
        const Vec2 size = SizeInBoard({_iconLoader->width(), _iconLoader->height()});
        phantom->SetSize(size.x, size.y);
    }
    // The pivot also serves as the anchor, so SetXY places the centre of the image, which matches
    // _iconPos being the icon's centre.
    phantom->SetPivot(0.5f, 0.5f, true);
    phantom->SetXY(_iconPos.x, _iconPos.y);
    // Without this the image would take touches meant for the nests beneath it.
    phantom->SetTouchable(false);
    if (catId > 0) {
        if (auto* icon = phantom->GetChild("icon")) {
            icon->SetIcon(Player::cat().GetCatInfoById(catId).IconCom);
            // The drag image is a still picture, so the transitions of the loaded icon are
            // stopped.
            if (auto* loader = icon->asLoader(); loader && loader->component())
                for (int i = 0; i < loader->component()->numTransitions(); ++i)
                    loader->component()->GetTransitionAt(i)->Stop();
        }
    }
    if (_mergeLayer) _mergeLayer->AddChild(phantom);
    _transients.push_back(phantom);
    return phantom;
}

// Gives up the node's reference only. The object stays a child of the board until the RemoveSelf
// step that follows in the tween. A pointer that is not in the list changes nothing.
void NestNode::ReleaseTransient(GObject* object) {
    std::erase_if(_transients, [object](const auto& p) { return p.get() == object; });
}

int NestNode::transientCount() const {
    return static_cast<int>(_transients.size());
}

// Starts from the icon's place each time, because OnTouchMove adds finger movement to wherever the
// phantom stands.
void NestNode::ShowPhantom() {
    if (!_phantom) return;
    _phantom->SetXY(_iconPos.x, _iconPos.y);
    _phantom->SetVisible(true);
    // Above the nests while it is dragged.
    if (_mergeLayer) _mergeLayer->SetChildIndex(_phantom.get(), _mergeLayer->numChildren() - 1);
}

// Stops the tween before resetting scale and position, otherwise it would go on changing them. The
// next drag or animation then starts from a clean state.
void NestNode::HidePhantom() {
    if (!_phantom) return;
    tw::StopAllTween(*_phantom);
    _phantom->SetVisible(false);
    _phantom->SetScale(1, 1);
    _phantom->SetXY(_iconPos.x, _iconPos.y);
}

// Also returns the scale to 1, which matters when a pop or breathe effect was cut short.
void NestNode::UpdateIconAlpha() {
    if (!_iconLoader) return;
    _iconLoader->SetAlpha(_isDragging ? 0.5f : 1.0f);
    _iconLoader->SetScale(1, 1);
}

// Moves at a constant speed, so the duration grows with the distance: 750 pixels take 0.5 seconds.
// The phantom is hidden only on arrival, after the icon's alpha has been updated.
void NestNode::FlyBack() {
    if (!_phantom) return;
    const Vec2 from = _phantom->xy();
    const float distance = std::hypot(_iconPos.x - from.x, _iconPos.y - from.y);
    tw::StopAllTween(*_phantom);
    tw::RunTween(*_phantom,
                 tw::Sequence(tw::MoveTo(distance / kFlyBackSpeed, _iconPos), tw::Callback([this] {
                                  UpdateIconAlpha();
                                  HidePhantom();
                              })));
}

// Two copies of the given level part by 100 pixels and meet again at the icon. 0.2 seconds out and
// 0.1 back add up to the 0.3 second drag lock. The first copy sets off the bomb on meeting, and
// the second refreshes the node and reveals the icon.
void NestNode::ShowMergeAnim(int catId) {
    SetLockDrag(0.3f);
    if (_iconLoader) _iconLoader->SetVisible(false);
    if (_phantom) _phantom->SetVisible(false);
    auto first = CreatePhantom(catId);
    auto second = CreatePhantom(catId);
    first->SetVisible(true);
    second->SetVisible(true);
    // The raw pointers only tell ReleaseTransient which entry to drop; it compares addresses and
    // does not dereference them.
    GObject* firstRaw = first.get();
    GObject* secondRaw = second.get();
    tw::RunTween(*first, tw::Sequence(tw::MoveBy(0.2f, 100, 0), tw::MoveBy(0.1f, -100, 0),
                                      tw::Callback([this, firstRaw] {
                                          ShowBombEffect();
                                          ReleaseTransient(firstRaw);
                                      }),
                                      tw::RemoveSelf(0)));
    tw::RunTween(*second, tw::Sequence(tw::MoveBy(0.2f, -100, 0), tw::MoveBy(0.1f, 100, 0),
                                       tw::Callback([this, secondRaw] {
                                           RefreshInfo(false);
                                           if (_iconLoader) _iconLoader->SetVisible(true);
                                           ReleaseTransient(secondRaw);
                                       }),
                                       tw::RemoveSelf(0)));
}

// Plays this node's half of an exchange: a copy travels from the target's icon to this one. The
// move and the small bounce take 0.2 + 0.05 + 0.05 seconds, matching the drag lock, and the two
// scale steps cancel out. An empty finishListener is allowed.
void NestNode::ShowSwitchAnim(NestNode& targetNode, std::function<void()> finishListener) {
    SetLockDrag(0.3f);
    targetNode.HidePhantom();
    if (_iconLoader) _iconLoader->SetAlpha(0.5f);
    // CatId still names the level this node showed before the exchange.
    auto image = CreatePhantom(CatId);
    image->SetXY(targetNode.iconPos().x, targetNode.iconPos().y);
    image->SetVisible(true);
    GObject* raw = image.get();
    tw::RunTween(*image, tw::Sequence(tw::MoveTo(0.2f, _iconPos), tw::ScaleBy(0.05f, 0.1f),
                                      tw::ScaleBy(0.05f, -0.1f),
                                      tw::Callback([this, raw, finish = std::move(finishListener)] {
                                          // The caller's step runs before the icon returns to full
                                          // alpha and before the copy is removed, so the copy
                                          // still covers the icon while that step works.
                                          if (finish) finish();
                                          if (_iconLoader) _iconLoader->SetAlpha(1.0f);
                                          ReleaseTransient(raw);
                                      }),
                                      tw::RemoveSelf(0)));
}

// Uses the node's own phantom instead of a transient copy. That phantom is created at the first
// refresh that finds a cat, so a node which has not had one yet gets the lock but no animation.
void NestNode::ShowMoveToEmptyAnim(NestNode& fromNode) {
    SetLockDrag(0.2f);
    if (!_phantom) return;
    tw::StopAllTween(*_phantom);
    _phantom->SetXY(fromNode.iconPos().x, fromNode.iconPos().y);
    _phantom->SetVisible(true);
    if (_iconLoader) {
        _iconLoader->SetVisible(true);
        _iconLoader->SetAlpha(0.5f);
    }
    tw::RunTween(*_phantom,
                 tw::Sequence(tw::MoveTo(0.2f, _iconPos, Ease::OutSine), tw::Callback([this] {
                                  HidePhantom();
                                  if (_iconLoader) _iconLoader->SetAlpha(1.0f);
                              })));
}

// Plays a one-shot clip over the icon. Without a board, or when the resource does not load as a
// movie clip, nothing is shown.
void NestNode::ShowBombEffect() {
    if (!_mergeLayer) return;
    auto object = Toolkit::UIPackage::CreateObjectFromURL(kBombUrl);
    auto* clip = object ? object->asMovieClip() : nullptr;
    if (!clip) return;
    clip->SetPivot(0.5f, 0.5f, true);
    clip->SetScale(3, 3);
    clip->SetTouchable(false);
    const Vec2 at = _iconLoader ? _iconLoader->TransformPoint({0, 0}, _mergeLayer) : _iconPos;
    clip->SetXY(at.x, at.y);
    clip->SetPlaySettings(1, 17, 1);
    clip->SetPlaying(true);
    GObject* raw = object.get();
    // Disposing inside its own event would pull the clip out from under the dispatch.
    clip->On(
        Toolkit::EventType::PlayEnd,
        [this, raw](Toolkit::EventContext&) {
            tw::RunTween(*raw, tw::Sequence(tw::Callback([this, raw] { ReleaseTransient(raw); }),
                                            tw::RemoveSelf(0)));
        },
        this);
    _mergeLayer->AddChild(object);
    // The list entry lets Dispose remove the clip even if the node goes away before PlayEnd
    // arrives.
    _transients.push_back(object);
}

// A level of -1 must be turned away before the icon is hidden, because only the end of the tween
// shows it again.
void NestNode::ShowQuickBuyEffect(int catId) {
    if (catId == -1 || !_mergeLayer) return;
    SetLockDrag(0.5f);
    if (_iconLoader) _iconLoader->SetVisible(false);
    auto image = CreatePhantom(catId);
    // Without a button the image stays at the icon's own place. The move then covers no distance,
    // but its callback still runs and reveals the icon.
    if (auto* scene = _mergeLayer->scene(); scene && scene->quickBuyButton()) {
        auto* button = scene->quickBuyButton();
        const Vec2 centre =
            button->TransformPoint({button->width() / 2, button->height() / 2}, _mergeLayer);
        image->SetXY(centre.x, centre.y);
    }
    image->SetVisible(true);
    GObject* raw = image.get();
    tw::RunTween(*image,
                 tw::Sequence(tw::MoveTo(0.5f, _iconPos, Ease::OutSine), tw::Callback([this, raw] {
                                  // Refreshing before the icon becomes visible means the new cat
                                  // is already loaded into it when it appears.
                                  RefreshInfo(false);
                                  if (_iconLoader) _iconLoader->SetVisible(true);
                                  ReleaseTransient(raw);
                              }),
                              tw::RemoveSelf(0)));
}

// Both paths end by hiding the tip and taking the nest off the lock list. Without the direct path
// a nest lacking this transition would stay on that list.
void NestNode::ShowUnlockEffect() {
    SetPage(_node, "unlockTips", "show");
    auto* transition = _node ? _node->GetTransition("unlockTips") : nullptr;
    if (!transition) {
        SetPage(_node, "unlockTips", "hide");
        Player::nest().RemoveFromLockList(NestId);
        return;
    }
    transition->Play([this] {
        SetPage(_node, "unlockTips", "hide");
        Player::nest().RemoveFromLockList(NestId);
    });
}

void NestNode::ShowMergeTips() {
    SetPage(_node, "mergeTips", "show");
}

void NestNode::HideMergeTips() {
    SetPage(_node, "mergeTips", "hide");
}

// One label per node is created on first use and then reused, which is why it is played with
// End::Hide.
void NestNode::ShowFlyText(Vec2 point, const std::string& text) {
    if (!_mergeLayer) return;
    if (!_flyText) _flyText = FlyText::Create(*_mergeLayer);
    if (_flyText) FlyText::Play(*_flyText, point, text, FlyText::End::Hide);
}

void NestNode::ShowIconBreatheEffect() {
    // A calm screen: the payment shows in its flying text only.
    if (!_iconLoader || Master::SDisplayPrefs::isReduceMotion()) return;
    // Two scale tweens on the same icon would fight each other, so the earlier one is dropped.
    tw::StopAllTween(*_iconLoader);
    tw::RunTween(*_iconLoader, tw::Sequence(tw::ScaleTo(kBreatheUp, 1.1f, Ease::OutSine),
                                            tw::ScaleTo(kBreatheDown, 1.0f, Ease::InSine)));
}

// lockDragTime is the time still left, since Advance counts it down. After 0.2 of a 0.5 second
// lock, 0.3 remains: a request for 0.2 is ignored, while one for 0.4 takes over.
void NestNode::SetLockDrag(float delayTime) {
    // A shorter lock never shortens a running one.
    if (delayTime <= 0 || delayTime < lockDragTime) return;
    IsLockDrag = true;
    lockDragTime = delayTime;
    // The old timer has to go first, or its callback would release the longer lock too early.
    _timer.RemoveTimer(kLockDragKey);
    _timer.SetTimer(
        delayTime, [this] { IsLockDrag = false; }, kLockDragKey, 1);
}

// Runs the gold clock and then the timers. The order means the frame in which the start delay ends
// does not yet count towards the first payment.
void NestNode::Advance(float dt) {
    Toolkit::GButton::Advance(dt);
    if (!_mergeLayer || disposed()) return;
    if (_runAutoGoldInterval > 0 && _isStartReward) _runAutoGoldInterval -= dt;
    // The countdown may pass zero while the nest holds no cat; the payment waits for the type to
    // match.
    if (_runAutoGoldInterval <= 0 && _isStartReward &&
        _type == Presenter::NestPresenter::Nest_Type_Cat) {
        const BigInt gold = Player::cat().GetAutoGold(CatId);
        Player::reward().AddGold(gold, false, false);
        // Restarts from the full interval and drops any overshoot. With 0.1 left and a frame of
        // 0.25 the node pays once, and a long frame never pays twice.
        _runAutoGoldInterval = _initAutoGoldInterval;
        ShowFlyText(_flyTextPos, "+" + BigIntUtil::ToShowStr(gold));
        ShowIconBreatheEffect();
    }
    _timer.Update(dt);
    lockDragTime = std::max(0.0f, lockDragTime - dt);
}

// The touch id is stored even when dragging is refused, so that OnTouchEnd recognises the same
// finger. The nest joins the lock list for the length of the drag.
void NestNode::OnTouchBegin(Toolkit::EventContext& context) {
    __touchId = context.touchId;
    _lastTouchPoint = ToBoard(context.position);
    _allowDrag = _type == Presenter::NestPresenter::Nest_Type_Cat && !IsLockDrag;
    if (!_allowDrag) return;
    Player::nest().Add2LockList(NestId);
    // Set before UpdateIconAlpha, which reads this flag to dim the icon to 0.5.
    _isDragging = true;
    ShowPhantom();
    UpdateIconAlpha();
    if (_mergeLayer) _mergeLayer->OnNestNodeDragBegin(*this);
}

void NestNode::OnTouchMove(Toolkit::EventContext& context) {
    if (context.touchId != __touchId || !_allowDrag || !_isDragging || !_phantom) return;
    const Vec2 point = ToBoard(context.position);
    // A NaN stored in _lastTouchPoint would spread to every later position, so such a point is
    // skipped.
    if (std::isnan(point.x) || std::isnan(point.y)) return;
    // Moves by the difference to the last point, so the image keeps its offset from the finger. A
    // phantom at (300, 400) with the finger going from (310, 420) to (330, 450) lands at (320,
    // 430).
    _phantom->SetXY(_phantom->x() + point.x - _lastTouchPoint.x,
                    _phantom->y() + point.y - _lastTouchPoint.y);
    _lastTouchPoint = point;
}

// Ends the drag for the finger that started it and ignores others. The lock list entry is removed
// before the layer handles the drop.
void NestNode::OnTouchEnd(Toolkit::EventContext& context) {
    if (context.touchId != __touchId) return;
    Player::nest().RemoveFromLockList(NestId);
    const bool wasDragging = _isDragging;
    // Cleared before the layer is called, so an UpdateIconAlpha during the drop handling restores
    // full alpha. The old value is kept in wasDragging for the test below.
    _isDragging = false;
    if (_allowDrag && wasDragging && _mergeLayer && _phantom)
        _mergeLayer->OnNestNodeDragEnd(*this, *_phantom);
    _allowDrag = false;
    context.StopPropagation();
    __touchId = -1;
}

// Needs _swIcon to be set, which RefreshInfo checks before calling.
void NestNode::ShowSwChip(int prizeId) {
    const std::string url = Real::SwMgr::instance().GetPrizeInfoById(prizeId).chipIconUrl;
    _swIcon->SetURL(!url.empty() && Toolkit::UIPackage::GetItemByURL(url) ? url : kPlainChipUrl);
}

void NestNode::OnTap() {
    auto& nest = Player::nest();
    const auto info = nest.GetShowInfoById(NestId);
    BoardScene* scene = _mergeLayer ? _mergeLayer->scene() : nullptr;
    // Comes before the unlock test, which would end the tap early for a nest that is still locked.
    if (info.isPlusSign && !nest.IsAllNestUnlock()) {
        if (scene) scene->OpenBuyNestDialog(1);
        return;
    }
    if (!info.isUnlock) return;
    if (info.IsBox()) {
        if (!scene) return;
        // The dialog may call back after this node has gone. The weak pointer avoids keeping the
        // node alive, and the disposed check covers one that is still referenced elsewhere.
        std::weak_ptr<GObject> weak = shared_from_this();
        scene->OpenFreeUpgradeDialog(NestId, Player::cat().GetBoxCatId(), [weak] {
            auto self = std::static_pointer_cast<NestNode>(weak.lock());
            if (!self || self->disposed()) return;
            self->ShowBombEffect();
            self->RefreshInfo(false);
        });
    } else if (info.IsSwChip()) {
        Master::SAudioManager::PlayUISound(AudioConfig::clickSwBubble());
        // The chip goes to the dialog; it stays on the nest if the dialog cannot open.
        if (!scene || !scene->OpenSwChipDialog(info.swPrizeId)) return;
        nest.SetNestEmpty(NestId);
        RefreshInfo(false);
    }
}

// May be called more than once; the first call does the work. Events and timers are cut off first,
// so neither can reach the node while its objects are taken apart.
void NestNode::Dispose() {
    if (disposed()) return;
    if (Player::HasInstance()) Player::RemoveAllGameListener(this);
    _timer.Clear();
    // Everything the node animates in the board goes with it, tweens included.
    auto transients = std::move(_transients);
    // Works on a list moved out of the member, so a ReleaseTransient during disposal cannot erase
    // entries under this loop.
    for (auto& object : transients)
        if (object && !object->disposed()) object->Dispose();
    // The drag image and the fly text are not in _transients and need their own disposal.
    if (_phantom && !_phantom->disposed()) _phantom->Dispose();
    if (_flyText && !_flyText->disposed()) _flyText->Dispose();
    _phantom.reset();
    _flyText.reset();
    // With the board gone, methods such as RefreshInfo, RefreshPos and Advance return early if
    // they are still called.
    _mergeLayer = nullptr;
    Toolkit::GButton::Dispose();
}

}  // namespace GameUi
