/*
 * Runs start-up, the frame loop and the reactions to the clock. CheckInit prepares language, data,
 * config and clock, creates the persistent object whose component drives Update, and then starts
 * the presenters. Update spreads each frame and derives second ticks from it, while SDateManager
 * calls back with time updates and new days. Presenters, listeners and the current time are
 * static, so they outlive a player until ResetStatics.
 */
#include "framework/SPlayer.h"

#include <algorithm>

#include "framework/ISRemoveAbleContainer.h"
#include "framework/LanguageMgr.h"
#include "framework/SAudioManager.h"
#include "framework/SDataManager.h"
#include "framework/SDateManager.h"
#include "framework/SDisplayPrefs.h"
#include "framework/SJsonMeta.h"
#include "framework/SPlayerComponent.h"
#include "framework/SPresenter.h"
#include "framework/SVibrationManager.h"
#include "framework/Util.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/toolkit/GRoot.h"
#include "platform/tween/TweenManager.h"

namespace Master {

SPlayer* SPlayer::s_player = nullptr;
std::vector<std::unique_ptr<SPresenter>> SPlayer::s_presenters;
// Not owned: each pointer comes from a presenter in s_presenters and must not be used after that
// presenter is gone.
std::vector<ISRemoveAbleContainer*> SPlayer::s_presenterListeners;
SPlayer::Listener SPlayer::s_listener;
int64_t SPlayer::s_curTime = 0;
bool SPlayer::s_isRunning = true;

namespace {
// Start-up settings of the UI toolkit and the tween engine.
constexpr Platform::Color kModalLayerColor{0, 0, 0, 153};
constexpr int kTweenCapacity = 750;
constexpr int kSequenceCapacity = 300;

// Update advances only a player's own _timer, so work scheduled here does not move over when a
// player appears.
STimer& FallbackTimer() {
    // Used only while no player exists, so callers never see a dangling timer.
    static STimer timer;
    return timer;
}
}  // namespace

SPlayer::SPlayer() {
    s_player = this;
}

SPlayer::~SPlayer() {
    if (Platform::Engine::IsRunning()) {
        // The driver sits on a persistent object that can outlive this player; Detach clears its
        // pointer so that later frames do nothing.
        if (auto* root = Platform::Engine::Loop().Find("[GPlayer]")) {
            if (auto* driver = root->GetComponent<SPlayerComponent>()) driver->Detach();
        }
    }
    if (SDateManager::HasInstance()) {
        // The clock's callbacks capture this, so they have to go before the object does.
        auto& clock = SDateManager::instance();
        clock.RemoveNewDayCallback(this);
        clock.RemoveTimeUpdateCallback(this);
        clock.RemoveRequestServerTimeImpl(this);
    }
    // A player built later has already taken the pointer and keeps it.
    if (s_player == this) s_player = nullptr;
}

STimer& SPlayer::timer() {
    return s_player ? s_player->_timer : FallbackTimer();
}

// Separate from the constructor because the factories and OnInit are virtual, and a call from the
// base constructor would not reach the subclass. The flag is set before the work, so a nested call
// returns at once.
void SPlayer::CheckInit() {
    if (_isInit) return;
    _isInit = true;

    // Platform settings: 60 frames per second, the toolkit's modal layer black at alpha 0.6
    // (a stage made later starts with that colour), and room for the tweens of a busy screen.
    if (Platform::Engine::IsRunning()) {
        Platform::Engine::Loop().SetTargetFrameRate(60);
        Platform::TweenManager::Instance().SetCapacity(kTweenCapacity, kSequenceCapacity);
    }
    if (auto* stage = Toolkit::GRoot::instance()) stage->SetModalLayerColor(kModalLayerColor);
    // The stored language and its font, before any screen shows a text.
    LanguageMgr::InitLanguageKey();
    LanguageMgr::RefreshDefaultFont();

    _dataManager = CreateDataManager();
    // The factory may return null or a manager that is already initialised; the config registry
    // below is treated alike.
    if (_dataManager && !_dataManager->isInit()) _dataManager->CheckInit();

    _jsonMeta = CreateJsonMeta();
    if (_jsonMeta && !_jsonMeta->isInit()) _jsonMeta->CheckInit();

    auto& clock = SDateManager::instance();
    clock.CheckInit();
    // Registered under this, the same key the destructor removes them by.
    clock.AddNewDayCallback(this, [this] { OnNewDay(); });
    clock.AddTimeUpdateCallback(this, [this](int64_t t) { OnTimeUpdate(t); });
    clock.AddRequestServerTimeImpl(this, [this] { RequestServerTime(); });

    auto& root = Platform::Engine::Loop().CreatePersistentObject("[GPlayer]");
    root.AddComponent<SPlayerComponent>(this);
    root.AddComponent<SAudioManager>();
    root.AddComponent<SVibrationManager>();
    SDisplayPrefs::Load();

    OnInit();
    // Index loops: a presenter's hook may add presenters.
    for (size_t i = 0; i < s_presenters.size(); ++i)
        s_presenters[i]->OnInit();
    // A second pass, so that the presenters' OnEnter can rely on the OnInit work of those added
    // after them.
    for (size_t i = 0; i < s_presenters.size(); ++i)
        s_presenters[i]->OnEnter();
    // Opens the per-frame and per-second hooks in Update; OnTimeUpdate and OnNewDay do not test
    // this flag.
    _isInitAllPresenter = true;
}

void SPlayer::Update() {
    if (!_isInit) return;
    float dt = Platform::Engine::Clock().deltaTime();
    _secondTickInterval += dt;
    _timer.Update(dt);
    if (!_updateCallback.empty()) {
        // Works on a copy because a callback may call AddUpdate or RemoveUpdate. One added now
        // first runs next frame, and one removed now may still run in this frame.
        auto callbacks = _updateCallback;
        for (auto& [id, cb] : callbacks) {
            if (cb) cb();
        }
    }
    if (_isInitAllPresenter) {
        for (size_t i = 0; i < s_presenters.size(); ++i)
            s_presenters[i]->Update(dt);
    }
    // With 2.5 seconds collected, this frame ticks and leaves 1.5; a next frame of 0.1 makes 1.6,
    // ticks again and leaves 0.6.
    if (_secondTickInterval >= 1.0f) {
        // At most one second per frame: a stall is worked off one second per frame.
        _secondTickInterval -= 1.0f;
        // The clock ticks first, then the presenters, then the outside listeners.
        SDateManager::instance().OnSecondTick();
        if (_isInitAllPresenter) {
            for (size_t i = 0; i < s_presenters.size(); ++i)
                s_presenters[i]->OnSecondTick();
        }
        s_listener.EmitEvent(EventType::OnSecondTick);
    }
    SDataManager::Update();
}

void SPlayer::OnTimeUpdate(int64_t time) {
    // Set before the hooks run, so curTime() already gives them the new time.
    s_curTime = time;
    int64_t offline = SDateManager::instance().offlineTime();
    // With the limit at 11, an offline time of 10 is ignored and 11 is passed on.
    if (offline >= kMinOfflineTick) {
        for (size_t i = 0; i < s_presenters.size(); ++i)
            s_presenters[i]->OnOfflineTimeTick(offline);
    }
}

void SPlayer::OnNewDay() {
    if (Util::IsLog) Util::LogInfoLine("Player:on new day:" + std::to_string(s_curTime));
    for (size_t i = 0; i < s_presenters.size(); ++i)
        s_presenters[i]->OnNewDay();
}

void SPlayer::OnGameInitFinish() {
    _isGameInitFinish = true;
    s_listener.EmitEvent(EventType::OnGameInitFinish);
}

// Answers on the spot with the device clock. An override can get the time elsewhere and hand it to
// ResponseServerTime when it arrives.
void SPlayer::RequestServerTime() {
    ResponseServerTime(Util::localTimeStamp());
}

void SPlayer::ResponseServerTime(int64_t time) {
    SDateManager::instance().OnTimeResponse(time);
}

void SPlayer::OnEnterForeground() {
    // The manager is null until CheckInit creates it, so a return to the foreground before then is
    // ignored.
    if (!_dataManager) return;
    SDataManager::SaveAllDataOnFrame();
    SDateManager::instance().EnterForeground();
    s_listener.EmitEvent(EventType::OnEnterForeground);
}

void SPlayer::AddPresenterBase(std::unique_ptr<SPresenter> presenter) {
    // Asked before the move below, which leaves presenter null.
    if (auto* container = presenter->listenerContainer()) s_presenterListeners.push_back(container);
    s_presenters.push_back(std::move(presenter));
}

// A second call with the same id replaces the first callback and moves it to the end; an empty
// callback changes nothing.
void SPlayer::AddUpdate(const void* id, std::function<void()> cb) {
    if (!s_player || !cb) return;
    RemoveUpdate(id);
    s_player->_updateCallback.emplace_back(id, std::move(cb));
}

void SPlayer::RemoveUpdate(const void* id) {
    if (!s_player) return;
    auto& list = s_player->_updateCallback;
    list.erase(
        std::remove_if(list.begin(), list.end(), [id](const auto& e) { return e.first == id; }),
        list.end());
}

// Covers the presenters' dispatchers and the player's own, but not AddUpdate callbacks, which need
// RemoveUpdate.
void SPlayer::RemoveAllListener(const void* objKey) {
    for (auto* container : s_presenterListeners)
        container->Remove(objKey);
    s_listener.Remove(objKey);
}

void SPlayer::SetRunning(bool running) {
    if (running == s_isRunning) return;
    s_isRunning = running;
    // The engine has no physics simulation to switch; listeners (audio) follow the event.
    s_listener.EmitEvent(EventType::OnRunningChange);
}

void SPlayer::ResetStatics() {
    // Cleared before the presenters, so a presenter's destructor that calls RemoveAllListener
    // cannot reach a container already destroyed. s_player is left to the player's destructor.
    s_presenterListeners.clear();
    s_presenters.clear();
    s_listener = Listener();
    s_curTime = 0;
    s_isRunning = true;
}

}  // namespace Master
