/*
 * Shows a finger moving from one cat to a matching one once the player has been idle for a while.
 * Update drives a repeating check that compares the clock with the last touch on the stage, and
 * ShowMergeGuide adds the finger to the board if nothing rules it out. The hint ends after its
 * passes, or earlier on a merge or the start of a drag. OnDestroy detaches the timer, stage and
 * game events, whose callbacks hold a raw pointer to this object.
 */
#include "ui/guide/SoftGuideMgr.h"

#include <cmath>
#include <string>

#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "framework/ResultCode.h"
#include "framework/SDialogManager.h"
#include "framework/Util.h"
#include "framework/tw.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIPackage.h"
#include "shell/Player.h"
#include "ui/MergeLayer.h"
#include "ui/NestNode.h"

namespace GameUi {

namespace tw = Master::tw;
using Master::Util;
using Platform::Vec2;

namespace {
constexpr const char* kAutoMergeBuff = "auto_merge";

Vec2 NestCentre(MergeLayer& board, int nestId) {
    NestNode* node = board.GetNestNode(nestId);
    // NAN marks a nest that does not exist; the caller tests for it with isnan.
    if (!node) return {NAN, NAN};
    return node->TransformPoint({node->width() / 2, node->height() / 2}, &board);
}
}  // namespace

SoftGuideMgr::SoftGuideMgr(MergeLayer& board) : _board(board.weak_from_this()) {
    _lastHandleTime = Now();
    _timer.SetTimer(
        kCheckInterval, [this] { OnCheck(); }, kCheckTimer);
    auto& events = Player::gameListener();
    events.OnMergeFinish(this, [this] { StopFingerGuide(); });
    events.OnNestNodeDragBegin(this, [this] { StopFingerGuide(); });
    // Every touch reaches the stage on its way up, wherever it lands.
    if (auto* stage = Toolkit::GRoot::instance()) {
        _stage = stage->weak_from_this();
        // A touch restarts the idle time but leaves a running hint on screen.
        stage->On(
            Toolkit::EventType::TouchBegin,
            [this](Toolkit::EventContext&) { ClearLastHandleTime(); }, this);
    }
}

SoftGuideMgr::~SoftGuideMgr() {
    OnDestroy();
}

double SoftGuideMgr::Now() {
    return Platform::Engine::IsRunning() ? Platform::Engine::Clock().time() : 0.0;
}

void SoftGuideMgr::Update(float dt) {
    if (_destroyed) return;
    _timer.Update(dt);
}

void SoftGuideMgr::ClearLastHandleTime() {
    _lastHandleTime = Now();
}

void SoftGuideMgr::OnCheck() {
    if (_isShowingMergeGuide) return;
    // When ShowMergeGuide finds a reason not to show, the idle time is not reset, so the next
    // check tries again.
    if (Now() - _lastHandleTime < kIdleSeconds) return;
    ShowMergeGuide();
}

void SoftGuideMgr::ShowMergeGuide() {
    if (_destroyed || _isShowingMergeGuide) return;
    if (Master::SDialogManager::instance().hasAnyDialog()) return;
    if (Player::game().HasBuffDuration(kAutoMergeBuff)) return;
    const auto pair = Player::nest().Get2SameCatNests();
    if (!Master::ResultCodes::IsOk(pair.resultCode)) return;
    auto board = std::static_pointer_cast<MergeLayer>(_board.lock());
    if (!board || board->disposed()) return;
    const Vec2 from = NestCentre(*board, pair.nestId1);
    const Vec2 to = NestCentre(*board, pair.nestId2);
    if (std::isnan(from.x) || std::isnan(to.x)) return;
    auto finger = Toolkit::UIPackage::CreateObjectFromURL(kFingerUrl);
    if (!finger) {
        Util::LogErrorLine(std::string("SoftGuide could not create:") + kFingerUrl);
        return;
    }
    if (Util::IsLog)
        Util::LogDebug(Tag, "merge nestId1=" + std::to_string(pair.nestId1),
                       "nestId2=" + std::to_string(pair.nestId2));
    // Set only after the last early return; otherwise a failed attempt would block later hints.
    _isShowingMergeGuide = true;
    _finger = finger;
    // The hint points; it must not take the touch meant for the cats under it.
    finger->SetTouchable(false);
    finger->SetScale(kFingerScale, kFingerScale);
    finger->SetXY(from.x, from.y);
    board->AddChild(finger);

    // The time follows the distance, so the speed stays the same: nests 300 apart across and 400
    // down are 500 apart and take 500 / kFingerSpeed seconds.
    const float seconds = std::hypot(to.x - from.x, to.y - from.y) / kFingerSpeed;
    Toolkit::GObject* raw = finger.get();
    std::vector<tw::TWActionPtr> passes;
    for (int pass = 0; pass < kPasses; ++pass) {
        passes.push_back(tw::MoveTo(seconds, to));
        passes.push_back(tw::Delay(kPassPause));
        passes.push_back(tw::AlphaTo(kPassFade, 0));
        passes.push_back(tw::Callback([raw, from] {
            raw->SetXY(from.x, from.y);
            raw->SetAlpha(1);
        }));
    }
    passes.push_back(tw::Callback([this] { OnFingerPassesDone(); }));
    tw::RunTween(*finger, tw::Sequence(std::move(passes)));
}

void SoftGuideMgr::OnFingerPassesDone() {
    // The next hint has to wait the full idle time again.
    _lastHandleTime = Now();
    StopFingerGuide();
}

void SoftGuideMgr::StopFingerGuide() {
    // This can run from the finger's own tween callback. The local pointer keeps the finger alive
    // until Dispose returns, and the emptied member keeps a nested call from disposing it twice.
    if (auto finger = std::move(_finger)) {
        _finger.reset();
        if (!finger->disposed()) finger->Dispose();
    }
    _isShowingMergeGuide = false;
}

void SoftGuideMgr::OnDestroy() {
    // Both an explicit call and the destructor come through here, and the flag makes the second
    // one do nothing.
    if (_destroyed) return;
    _destroyed = true;
    StopFingerGuide();
    _timer.Clear();
    if (auto stage = _stage.lock()) stage->OffOwner(this);
    // The Player instance may already be gone by this time, so it is checked before use.
    if (Player::HasInstance()) Player::RemoveAllGameListener(this);
}

}  // namespace GameUi
