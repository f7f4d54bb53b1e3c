/*
 * Runs the loading screen as a small state machine fed by Update. A one-second timer counts the
 * waiting time and, on some ticks, checks whether time and agreement allow the switch; the main
 * scene loads separately with its activation held back. CheckLoadingFinish only raises
 * _allowSwitchScene, and Update performs the switch once the background load is ready as well.
 * Start must run before Update, because it looks up the controls and starts the timers that the
 * rest relies on.
 */
#include "shell/LoadingSceneUI.h"

#include <algorithm>
#include <climits>
#include <string>

#include "framework/LanguageMgr.h"
#include "framework/SDialogManager.h"
#include "framework/Util.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/PackageError.h"
#include "platform/toolkit/Relations.h"
#include "platform/toolkit/UIPackage.h"
#include "platform/tween/TweenManager.h"
#include "sdk/AdPointId.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/GameTagHelper.h"
#include "shell/LoadingPrivacyDialog.h"
#include "shell/Player.h"

namespace GameUi {

namespace {

using Master::Util;

constexpr const char* kPackage = "loading";
constexpr const char* kLoadTag = "GetItemAsset";
constexpr float kLoadDelay = 0.2f;
constexpr const char* kCheckTimer = "CheckSkipLoading";
// Waiting times in whole seconds, compared with the count of one-second ticks.
constexpr int kFirstStartLoadTime = 15;
constexpr int kLaterStartLoadTime = 3;
// Once the SDK is ready, at most this many seconds are left to wait.
constexpr int kLoadTimeAfterSdkReady = 3;
// The animation stops at 99; Update sets the full 100 only when the scene is really about to
// switch.
constexpr float kBarEnd = 99;
constexpr float kBarFull = 100;

// Finds a control by path and converts it with the given member function, such as asButton. A
// missing object and one of another kind both end in the same PackageError, so callers can use the
// reference without a check.
template <class T>
T& Child(Toolkit::GComponent& parent, std::string_view path, T* (Toolkit::GObject::*as)()) {
    Toolkit::GObject* object = parent.GetChildByPath(path);
    T* typed = object != nullptr ? (object->*as)() : nullptr;
    if (typed == nullptr) {
        throw Toolkit::PackageError(kPackage, parent.name(), std::string(path),
                                    "missing or of another kind");
    }
    return *typed;
}

// Unlike Child, this does nothing when the component or the controller is absent, so a layout
// without that controller still works.
void SetPage(Toolkit::GComponent* component, std::string_view controller, std::string_view page) {
    if (component == nullptr) return;
    if (Toolkit::Controller* c = component->GetController(controller)) c->SetSelectedPage(page);
}

Platform::PrefsStore& Prefs() {
    return Platform::Engine::Prefs();
}

}  // namespace

LoadingSceneUI::LoadingSceneUI(Toolkit::GRoot& stage) {
    // The player is started before the view exists, so an exception from it leaves nothing on the
    // stage.
    Player::instance().CheckInit();
    _view = std::dynamic_pointer_cast<Toolkit::GComponent>(
        Toolkit::UIPackage::CreateObject(kPackage, "LoadingScene"));
    // The cast gives null both when no object was created and when it is not a component.
    if (_view == nullptr)
        throw Toolkit::PackageError(kPackage, "LoadingScene", "", "not a component");
    _view->SetSize(stage.width(), stage.height());
    _view->relations().Add(Toolkit::RelationKind::Size);
    stage.AddChild(_view);
    Master::LanguageMgr::AddObserver(_view.get());
}

LoadingSceneUI::~LoadingSceneUI() {
    // The timer callbacks use this screen and the tween writes to the progress bar, so both are
    // stopped before the view is disposed.
    _timer.Clear();
    if (auto* tweens = Platform::TweenManager::Current()) tweens->Kill(_progress);
    DropPrivacyDialogCallbacks();
    _view->Dispose();
}

void LoadingSceneUI::Start() {
    // The final 1 makes this timer fire once; the check timer below passes 0 and keeps repeating.
    _timer.SetTimer(
        kLoadDelay, [this] { StartLoadMainScene(); }, {}, 1);

    Toolkit::GComponent& view = *_view;
    Child(view, "gText", &Toolkit::GObject::asTextField)
        .SetVar("AppName", GameTagHelper::instance().GetAppName())
        .FlushVars();

    _agreeNode = &Child(view, "mTextBtnNode", &Toolkit::GObject::asCom);
    _agreeBtn = &Child(*_agreeNode, "m_btn", &Toolkit::GObject::asButton);
    _progress = &Child(view, "m_proBar", &Toolkit::GObject::asProgress);
    _progress->SetValue(0);

    GameStatisticsHelper::instance().ShowLoading();

    // Written at once: a start counts even if the app ends on this screen.
    // A stored count out of range (edited, or after two billion starts) still counts as a
    // later start, never overflowing.
    _enterGameCount = std::clamp(Master::Settings::EnterGameCount.GetInt(), 0, INT_MAX - 1) + 1;
    Master::Settings::EnterGameCount.SetInt(_enterGameCount);
    Prefs().Flush();
    Util::LogDebug(TAG, "进入次数", _enterGameCount);
    // A stored 0 becomes 1, a first start, and a stored 1 becomes 2, a later one. A negative value
    // is raised to 0 and so is also handled as a first start.
    const bool firstStart = _enterGameCount <= 1;
    // Update shows this advert under the same condition, a count above 1; the two tests must stay
    // in step.
    if (!firstStart) GameTagHelper::instance().LoadAd(AdPointId::OPEN_AD);

    SetPage(_view.get(), "platform", Util::IsIOS() ? "ios" : "android");
    SetPage(_view.get(), "isFirstOpen", firstStart ? "yes" : "no");

    _timeNeedForLoad = firstStart ? kFirstStartLoadTime : kLaterStartLoadTime;
    Util::LogDebug(TAG, "m_loadTime = " + std::to_string(_timeNeedForLoad));
    if (firstStart) Util::LogDebug(TAG, "首次登录");
    ShowBarAction(static_cast<float>(_timeNeedForLoad));

    // Matches the initial _agreeTicked = true: the box starts ticked.
    SetPage(_agreeBtn, "state", "ok");
    // With the agreement already stored no click handler is bound, so _agreeTicked stays true and
    // the privacy dialog is never needed.
    if (Master::Settings::EnterAgree.GetInt() == 1) {
        HideAgreeGroup();
    } else {
        SetPage(_agreeNode, "tab", "no");
        _agreeBtn->OnClick([this](Toolkit::EventContext&) { OnClickAgree(); }, this);
    }
    Child(*_agreeNode, "policyBtn", &Toolkit::GObject::asCom)
        .OnClick([](Toolkit::EventContext&) { GameTagHelper::instance().Jump2PrivacyCenter(); },
                 this);
    Child(*_agreeNode, "termsBtn", &Toolkit::GObject::asCom)
        .OnClick([](Toolkit::EventContext&) { GameTagHelper::instance().Jump2TermsUseCenter(); },
                 this);

    // One tick per second drives both the waiting time and the check for the switch.
    _timer.SetTimer(
        1.0f, [this] { OnCheckTick(); }, kCheckTimer, 0);

    GameTagHelper::instance().EnterLoadingScene();
    Master::LanguageMgr::RefreshDefaultFont();
}

void LoadingSceneUI::StartLoadMainScene() {
    Util::LogDebug(kLoadTag, "LoadMainResource");
    _startLoadTick = Platform::Engine::Clock().unscaledTime();
    // If no load starts, _load stays null, Update never sees a finished load and this screen
    // remains.
    _load = Platform::SceneManager::Instance().LoadSceneAsync(kMainSceneName);
    if (_load == nullptr) {
        Util::LogErrorLine(Util::ToLogMessage(TAG, "cannot load", kMainSceneName));
        return;
    }
    // Holds the loaded scene back until Update releases it; otherwise it could replace this screen
    // before the wait and the agreement are done.
    _load->SetAllowSceneActivation(false);
}

void LoadingSceneUI::ShowBarAction(float time) {
    _hasFinishProgress = false;
    auto& tweens = Platform::TweenManager::Instance();
    // A restart replaces the running animation, whose end must not count.
    tweens.Kill(_progress);
    // The tween reads its start from the bar, so a restart continues from the value shown instead
    // of jumping back to 0. The bar is also the tween's target, which is how Kill(_progress) finds
    // it.
    Toolkit::GProgressBar* bar = _progress;
    tweens.To([bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v); }, kBarEnd, time)
        .SetEase(Platform::Ease::OutQuad)
        .SetTarget(bar)
        .OnComplete([this] { _hasFinishProgress = true; });
}

void LoadingSceneUI::OnCheckTick() {
    ++_timeRunFromStart;
    if (!_hasSDKLoadingReady && GameTagHelper::instance().isLoadingReady()) {
        _hasSDKLoadingReady = true;
        // Shortens the wait but never extends it. On a first start of 15 seconds, an SDK ready at
        // tick 4 leaves 11, so the limit becomes 4 + 3 = 7 and the bar finishes over 3 seconds.
        // Ready at tick 12 leaves exactly 3 and changes nothing, and a later start with its 3
        // seconds is never shortened.
        if (_timeNeedForLoad - _timeRunFromStart > kLoadTimeAfterSdkReady) {
            _timeNeedForLoad = _timeRunFromStart + kLoadTimeAfterSdkReady;
            Util::LogDebug(TAG,
                           "CheckSkipLoading m_loadTime = " + std::to_string(_timeNeedForLoad));
            ShowBarAction(static_cast<float>(kLoadTimeAfterSdkReady));
        }
    }
    // With an interval of 2 only even ticks check, so a limit of 3 is acted on at tick 4 unless a
    // click on the agreement triggers a check sooner.
    if (_timeRunFromStart % _checkInterval == 0) CheckLoadingFinish();
}

void LoadingSceneUI::CheckLoadingFinish() {
    if (_hasSwitchScene) {
        Util::LogDebug(TAG, "已切换场景");
        return;
    }
    // Either the finished bar or the elapsed count is enough, so a slow animation cannot hold the
    // player beyond the limit.
    if (!_hasFinishProgress && _timeRunFromStart < _timeNeedForLoad) {
        Util::LogDebug(TAG, "倒计时没走完", _timeRunFromStart, _timeNeedForLoad);
        return;
    }
    // On iOS the tick is not required: passing the wait stores the agreement and allows the
    // switch. Elsewhere an unticked box leads to the dialog.
    if (Util::IsIOS() || _agreeTicked) {
        _hasSwitchScene = true;
        StoreAgree();
        _allowSwitchScene = true;
        Util::LogDebug(TAG, "进入游戏", _timeRunFromStart);
        return;
    }
    Util::LogDebug(TAG, "没点勾");
    // The check comes back every other tick while the box is unticked, so an open dialog must stop
    // it from opening another.
    if (Master::SDialogManager::instance().HasDialog<Dialogs::LoadingPrivacyDialog>()) {
        Util::LogDebug(TAG, "窗口显示中");
        return;
    }
    OpenPrivacyDialog();
}

void LoadingSceneUI::OpenPrivacyDialog() {
    auto dialog = Master::SDialogManager::instance().OpenDialog<Dialogs::LoadingPrivacyDialog>();
    // Kept as a weak pointer, so this screen does not prolong the dialog's life.
    _privacyDialog = dialog;
    dialog->onCancelEnter = [] {
        // Only Android apps end themselves; elsewhere the screen stays and asks again.
        if (Util::IsAndroid()) Platform::Application::Quit();
    };
    dialog->onConfirmEnter = [this] {
        _agreeTicked = true;
        SetPage(_agreeBtn, "state", "ok");
        StoreAgree();
        HideAgreeGroup();
        // The dialog is still open here, as it closes after this callback, but _agreeTicked is
        // already true and the check takes the switching branch before it looks for a dialog.
        CheckLoadingFinish();
    };
}

void LoadingSceneUI::DropPrivacyDialogCallbacks() {
    // They point at this screen; the dialog itself goes with the stage.
    if (auto dialog = _privacyDialog.lock()) {
        dialog->onCancelEnter = nullptr;
        dialog->onConfirmEnter = nullptr;
    }
}

// Removing the tick only records it; the dialog follows at a later check. Setting it again hides
// the button, so it cannot be removed a second time, and checks at once instead of waiting for the
// next tick. The agreement is stored by CheckLoadingFinish when the switch is allowed.
void LoadingSceneUI::OnClickAgree() {
    if (_agreeTicked) {
        _agreeTicked = false;
        SetPage(_agreeBtn, "state", "no");
        return;
    }
    _agreeTicked = true;
    SetPage(_agreeBtn, "state", "ok");
    HideAgreeGroup();
    CheckLoadingFinish();
}

void LoadingSceneUI::HideAgreeGroup() {
    SetPage(_agreeNode, "tab", "yes");
    _agreeBtn->SetVisible(false);
}

void LoadingSceneUI::StoreAgree() {
    Master::Settings::EnterAgree.SetInt(1);
    Prefs().Flush();
}

void LoadingSceneUI::Update(float dt) {
    // The timer runs first, so a tick that allows the switch can take effect in this same frame.
    _timer.Update(dt);
    if (!_isLoadSceneFinish && _load != nullptr &&
        _load->progress() >= Platform::SceneLoad::kReady) {
        _isLoadSceneFinish = true;
        const double seconds = Platform::Engine::Clock().unscaledTime() - _startLoadTick;
        Util::LogDebug(kLoadTag, "finish:" + std::to_string(seconds));
    }
    // _isLoadSceneFinish is set only with a valid _load, so the pointer needs no further test
    // here. _switchSceneFinish keeps the advert and the activation from repeating on later frames.
    if (_allowSwitchScene && _isLoadSceneFinish && !_switchSceneFinish) {
        if (_enterGameCount > 1) GameTagHelper::instance().ShowOpenAd(AdPointId::OPEN_AD);
        // The tween is stopped before the value is set, or its next step would overwrite the full
        // bar.
        if (auto* tweens = Platform::TweenManager::Current()) tweens->Kill(_progress);
        _progress->SetValue(kBarFull);
        _load->SetAllowSceneActivation(true);
        _switchSceneFinish = true;
    }
}

}  // namespace GameUi
