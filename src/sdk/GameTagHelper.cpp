/*
 * Connects the game to the SDK facade. CheckInit starts the SDK, sets the log switches, reads the
 * remote values into the player's record and then registers listeners that read them again on a
 * change. Rewarded videos go out through ClickVideoButton and come back through
 * OnSDKVideoAdFinish, which needs CheckInit to have run and hands the placement to AdPresenter.
 * Statistics are logged and forwarded, and most of the remaining methods pass straight through to
 * the facade. The destructor takes the listeners off again, since they point at this object.
 */
#include "sdk/GameTagHelper.h"

#include "economy/Currency.h"
#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "framework/SPlayer.h"
#include "framework/STimer.h"
#include "framework/Util.h"
#include "framework/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "sdk/DebugUtils.h"
#include "sdk/GameSdkData.h"
#include "sdk/RemoteKeys.h"
#include "shell/GameConst.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/mgr/SwFuncController.h"

#if defined(__ANDROID__) || MEWVALE_WITH_JNI
#include "sdk/imp/AndroidCrashReporter.h"
#endif
#ifndef __ANDROID__
#include "sdk/imp/DesktopCrashReporter.h"
#endif

namespace {
std::unique_ptr<GameTagHelper> g_instance;

Sdk::SdkMgr& Facade() {
    return Sdk::SdkMgr::Instance();
}

// A remote switch: 2 on, 1 off; anything else leaves the default.
bool RemoteSwitch(const char* group, const char* member, bool fallback) {
    using K = Sdk::RemoteKeys;
    // The default is handed over in the remote encoding, so a missing value decodes back to it.
    // With a fallback of false the call asks with SWITCH_OFF; a remote 3 matches neither constant
    // and also ends as false.
    const int v = Facade().GetAB<int>(group, member, fallback ? K::SWITCH_ON : K::SWITCH_OFF);
    if (v == K::SWITCH_ON) return true;
    if (v == K::SWITCH_OFF) return false;
    return fallback;
}

// A remote value in [min, max]; one outside is logged and the default stays.
template <class T>
T RemoteInRange(const char* group, const char* member, T fallback, T min, T max) {
    // Both bounds are allowed. For a range of 0 to 1, a remote 1.5 is logged and the fallback
    // returned; a NaN fails both comparisons and ends the same way.
    const T v = Facade().GetAB<T>(group, member, fallback);
    if (v >= min && v <= max) return v;
    Master::Util::LogErrorLine(Master::Util::ToLogMessage(
        "GameSyncData", std::string("ignored ") + group + "." + member, v));
    return fallback;
}

// The remote switches and tuning values from the A/B groups; what a group does not give keeps
// the record's default, so the desktop stub's fixed record yields the defaults.
Sdk::GameSdkData ReadRemoteRecord() {
    using K = Sdk::RemoteKeys;
    // Starts from a fresh record and not from the player's current one, so a value that a group no
    // longer gives returns to its default. The three fullInterval members are not read here and
    // keep their default of 2.
    Sdk::GameSdkData d;
    d.openMoney = RemoteSwitch(K::GROUP_EID, K::MONEY, d.openMoney);
    d.openRate = RemoteSwitch(K::GROUP_EVALUATE, K::RATE, d.openRate);
    d.openOnline = RemoteSwitch(K::GROUP_FUNC_CTRL, K::ONLINE, d.openOnline);
    d.openAmazon = RemoteSwitch(K::GROUP_FUNC_CTRL, K::AMAZON, d.openAmazon);
    d.openAuditMode = RemoteSwitch(K::GROUP_AUDIT_MODE, K::AUDIT_MODE, d.openAuditMode);
    // Taken without a range check: whatever integer the group gives reaches the record.
    d.unlockCatCash_gameValue =
        Facade().GetAB<int>(K::GROUP_FUNC_CTRL, K::UNLOCK_CAT_CASH, d.unlockCatCash_gameValue);
    d.boxShowRatio =
        RemoteInRange(K::GROUP_FUNC_CTRL, K::BOX_SHOW_RATIO, d.boxShowRatio, 0.0f, 1.0f);
    d.mergeCashShowRatio = RemoteInRange(K::GROUP_FUNC_CTRL, K::MERGE_CASH_SHOW_RATIO,
                                         d.mergeCashShowRatio, 0.0f, 1.0f);
    d.sw_puzzle_show_ratio = RemoteInRange(K::GROUP_FUNC_CTRL, K::SW_PUZZLE_SHOW_RATIO,
                                           d.sw_puzzle_show_ratio, 0.0f, 1.0f);
    // The limits are in seconds, from no cool-down up to one day (24 * 3600 = 86400).
    d.ufoCd = RemoteInRange(K::GROUP_FUNC_CTRL, K::UFO_CD, d.ufoCd, 0, 86400);
    return d;
}

// The platform is chosen at compile time by __ANDROID__ alone. A build with MEWVALE_WITH_JNI off
// Android includes the Android reporter's header as well, but still creates the desktop one.
std::unique_ptr<Sdk::interf::ICrashReporter> CreateCrashReporter() {
#ifdef __ANDROID__
    return std::make_unique<Sdk::imp::AndroidCrashReporter>();
#else
    return std::make_unique<Sdk::imp::DesktopCrashReporter>();
#endif
}
}  // namespace

GameTagHelper& GameTagHelper::instance() {
    if (!g_instance) {
        g_instance.reset(new GameTagHelper());
        // Ties the helper to the world and not to the end of the process. A helper created after
        // that starts with _isInit false and needs its own CheckInit.
        Master::World::AtDestroy([] { g_instance.reset(); });
    }
    return *g_instance;
}

// The two actions capture this and are kept as members, so that CheckInit and the destructor can
// pass the same objects when adding and removing listeners.
GameTagHelper::GameTagHelper()
    : _syncAction([this](bool isCache) { SyncSDKGameData(isCache); }),
      _swAction([this](bool isCache) { OnSwAbChange(isCache); }) {}

GameTagHelper::~GameTagHelper() {
    // With the facade already gone there is nothing to unregister from, and Instance() must not be
    // asked for it. While it exists, the actions have to come off, or a later change would call
    // into a destroyed helper.
    if (!Sdk::SdkMgr::HasInstance()) return;
    auto& sdk = Sdk::SdkMgr::Instance();
    for (const char* name : {AB_KEY_EID, AB_KEY_EVALUATE, AB_KEY_FUNC_CTRL, AB_AUDIT_MODE})
        sdk.RemoveAbListener(name, _syncAction);
    sdk.RemoveAbListener(AB_KEY_SHIWU, _swAction);
}

// Repeated calls return at once. The flag is set before the work, so a call made from inside the
// start-up does not run it twice. The facade's OnGameInit comes before its log switch, crash id
// and remote values are read.
void GameTagHelper::CheckInit() {
    if (_isInit) return;
    _isInit = true;
    Facade().OnGameInit();

    const bool needLog = Facade().NeedLog();
    // Debug lines are also made when the log is asked for everything (--verbose).
    const bool debugLines = needLog || !Platform::Log::IsQuiet();
    Master::Util::IsLog = debugLines;
    // Test mode follows the SDK's switch alone: with the switch off and --verbose on, IsLog is
    // true but IsTestMode stays false.
    Master::Util::IsTestMode = needLog;
    currency::Currency::IsLog = debugLines;

    StartCrashReporter();
    // Fills the record before the listeners are added below, so the player has remote values, or
    // the defaults, without waiting for a change.
    SyncSDKGameData(false);

    // This list of groups must match the one in the destructor; a group added here alone would
    // keep its listener after the helper is gone.
    for (const char* name : {AB_KEY_EID, AB_KEY_EVALUATE, AB_KEY_FUNC_CTRL, AB_AUDIT_MODE})
        Facade().AddAbListener(name, _syncAction);
    Facade().AddAbListener(AB_KEY_SHIWU, _swAction);

    InitIdfaCallback();
}

void GameTagHelper::StartCrashReporter() {
    const std::string appId = Facade().GetCrashReportId();
    // Without an id no reporter is made and _crashReporter stays null, so code that uses it later
    // has to check.
    if (appId.empty()) return;
    _crashReporter = CreateCrashReporter();
    _crashReporter->Start(appId);
    _crashReporter->EnableUncaughtHandler();
    Master::Util::LogDebug("TagHelper",
                           "Game Init " + _crashReporter->kind() + " Success id = " + appId);
}

// IDFACallback is reached in three ways: after the SDK has given cash, through the SDK's own
// callback and through a timer set to 1 second. The lambdas capture nothing and look the player's
// parts up when they run.
void GameTagHelper::InitIdfaCallback() {
    Facade().SetAddGoldCallback([](int cash) {
        if (Master::Util::IsLog) {
            Master::Util::LogInfoLine(Master::Util::ToLogMessage(
                "ShowCoinFlyIcon", "Sdk Callback:" + std::to_string(cash)));
        }
        // The SDK may only give: a negative amount would take the player's cash.
        if (cash < 0) {
            Master::Util::LogErrorLine(Master::Util::ToLogMessage(
                "ShowCoinFlyIcon", "refused a negative amount from the SDK", cash));
            return;
        }
        // Converts whole units from the SDK to the stored scale, the reverse of the division in
        // UnlockNewCat. The cast comes before the multiplication, so the product is not limited to
        // the range of int. An amount of 0 passes the check above and still leads to IDFACallback.
        Player::reward().AddCash(static_cast<int64_t>(cash) * GameConst::CashSaveRatio, true, true);
        Player::game().IDFACallback();
    });
    Facade().SetIDFACallback([] { Player::game().IDFACallback(); });
    Master::SPlayer::timer().SetTimer(1.0f, [] { Player::game().IDFACallback(); });
    // Asked by the SDK when it needs the answer, so it follows the current cash: a cashPercent of
    // 0.95 gives true, 0.5 gives false.
    Facade().SetWithDrawDollarHideIDFA([] { return Player::reward().cashPercent() >= 0.9; });
}

// Cached and fresh values are treated alike: the whole record is read again whichever group
// changed. The log line is made from the player's record after the update and so shows what the
// game now uses.
void GameTagHelper::SyncSDKGameData(bool /*isCache*/) {
    Player::gameSdkData();
    Player::UpdateGameSDKData(ReadRemoteRecord());
    if (Master::Util::IsLog) {
        Master::Util::LogInfoLine(
            Master::Util::ToLogMessage("GameSyncData", Player::gameSdkData().GetDataStr()));
    }
}

// Asks HasInstance first, so a change of the group does not bring up the sweepstakes module by
// itself.
void GameTagHelper::OnSwAbChange(bool /*isCache*/) {
    if (Real::SwMgr::HasInstance())
        Real::SwMgr::instance().FuncController->CheckRefreshFuncSwitch();
}

bool GameTagHelper::isAuditModeOpen() {
    const Master::Setting& state = Master::Settings::AuditModeState;
    // IsUpdateUser is asked only while nothing is stored, and the answer is flushed at once so
    // that later runs find the same decision.
    if (!state.IsStored()) {
        state.SetInt(Facade().IsUpdateUser() ? kAuditStateUpdatingUser : kAuditStateNewUser);
        Platform::Engine::Prefs().Flush();
    }
    // A stored 5 gives false whatever the remote switch says; a stored 6 follows openAuditMode,
    // which is true by default.
    return state.GetInt() != kAuditStateUpdatingUser && Player::gameSdkData().openAuditMode;
}

void GameTagHelper::LogStatics(const char* kind, const std::string& eventName,
                               const std::string& ebk1, const std::string& ebk2) const {
    // Returns before any text is built, so events cost no string work here while logging is off.
    // Empty keys are left out of the line, and the extra parameters do not appear in it.
    if (!Master::Util::IsLog) return;
    std::string line = Master::Util::ToLogMessage("GameTagHelper", std::string(kind) + eventName);
    if (!ebk1.empty()) line += ",  key1=" + ebk1;
    if (!ebk2.empty()) line += ",  key2=" + ebk2;
    Master::Util::LogInfoLine(line);
}

// The log line depends on IsLog, the forwarding does not: the event goes to the facade either way.
void GameTagHelper::Statics512(const std::string& eventName, const std::string& ebk1,
                               const std::string& ebk2, const Sdk::StaticsParams& expands) {
    LogStatics("Statics512:", eventName, ebk1, ebk2);
    Facade().Statics512(eventName, ebk1, ebk2, expands);
}

void GameTagHelper::Statics513(const std::string& eventName, const std::string& ebk1,
                               const std::string& ebk2, const Sdk::StaticsParams& expands) {
    LogStatics("Statics513:", eventName, ebk1, ebk2);
    Facade().Statics513(eventName, ebk1, ebk2, expands);
}

void GameTagHelper::OnSDKVideoAdFinish(const AdPointId& pointId) {
    // A video that finishes before CheckInit is only logged: it is not counted and no reward is
    // announced.
    if (!_isInit) {
        Sdk::DebugUtils::Log(std::string(Sdk::SdkMgr::LOG_TAG) + "-- has no init");
        return;
    }
    Player::ad().OnVideoAdFinish(pointId);
}

void GameTagHelper::ClickVideoButton(const AdPointId& pointId) {
    // Comes before the ad request, because the reward may already be granted inside that call.
    Player::game().OnClickVideoBtn();
    // The SDK grants the reward: the desktop stub at once, inside this call; the native SDK when
    // the video has played to its end (a video closed early pays nothing). Placements live for
    // the process, so the callback may hold one.
    Facade().Load2ShowRewardAd(pointId.position, &pointId.staticsBean, [&pointId] {
        // Looks the helper up again instead of capturing this. If the callback came after the
        // helper was destroyed, it would reach a new one with _isInit false, and the reward would
        // be dropped.
        GameTagHelper::instance().OnSDKVideoAdFinish(pointId);
    });
}

void GameTagHelper::EnterLoadingScene() {}

// Asks for a rewarded video on entry, under the common video position, ahead of the first press of
// a video button.
void GameTagHelper::EnterMainScene() {
    Facade().OnGameEnter();
    LoadVideo();
}

int64_t GameTagHelper::GetCurrentNtpTime() {
    return Facade().HadInitNtpTime() ? Facade().GetCurrentNtpTime() : 0;
}

bool GameTagHelper::IsNetworkOk() {
    return Facade().IsNetworkOk();
}

bool GameTagHelper::isLoadingReady() {
    return Facade().IsLoadingReady();
}
void GameTagHelper::Jump2PrivacyCenter() {
    Facade().Jump2PrivacyCenter();
}
void GameTagHelper::Jump2TermsUseCenter() {
    Facade().Jump2TermsUseCenter();
}
int GameTagHelper::GetNotchScreen() {
    return Facade().GetNotchScreen();
}
void GameTagHelper::Jump2Email() {
    Facade().Jump2Email();
}
void GameTagHelper::Jump2GpMark() {
    Facade().Jump2GpMark();
}
void GameTagHelper::Jump2EmailForReal() {
    Facade().Jump2EmailForReal();
}
std::string GameTagHelper::GetEmail() {
    return Facade().GetEmail();
}
std::string GameTagHelper::GetAppName() {
    return Facade().GetAppName();
}
std::string GameTagHelper::SysLanguageCode() {
    return Facade().GetSysLanguageCode();
}
std::string GameTagHelper::SysCountryCode() {
    return Facade().GetSysCountryCode();
}
int GameTagHelper::GetRewardAdTimes() {
    return Facade().GetRewardAdTimes();
}
int GameTagHelper::GetFullAdTimes() {
    return Facade().GetFullAdTimes();
}
float GameTagHelper::idfaShowRewardCount() {
    // The number is the facade's CanShowIdfaIcon result, passed on as it is.
    return Facade().CanShowIdfaIcon();
}
void GameTagHelper::LoadAd(const AdPointId& pointId) {
    Facade().LoadAd(pointId.position);
}

// Hands over a pointer into the placement, not a copy, so pointId must outlive the facade's use of
// it. ShowFullAd, AdPageShow and AdPageClick do the same.
void GameTagHelper::ShowOpenAd(const AdPointId& pointId) {
    Facade().ShowOpenAd(pointId.position, &pointId.staticsBean);
}

// No gate is applied here: neither skipAd_test nor an interval filter is looked at, so a caller
// that needs them checks first.
void GameTagHelper::ShowFullAd(const AdPointId& pointId) {
    Facade().Load2ShowAd(pointId.position, &pointId.staticsBean);
}

// The three overloads end in the one taking a position; without an argument the common video
// position is used.
void GameTagHelper::LoadVideo() {
    LoadVideo(AdPointId::COM_VIDEO_PID);
}
void GameTagHelper::LoadVideo(int position) {
    Facade().LoadRewardAd(position);
}
void GameTagHelper::LoadVideo(const AdPointId& pointId) {
    LoadVideo(pointId.position);
}
void GameTagHelper::LoadFullAd() {
    Facade().LoadAd(AdPointId::COM_FULL_PID);
}
void GameTagHelper::LoadFullAd(const AdPointId& pointId) {
    Facade().LoadAd(pointId.position);
}

void GameTagHelper::AdPageShow(const AdPointId& pointId) {
    Facade().AdPageShow(pointId.position, &pointId.staticsBean);
}

void GameTagHelper::AdPageClick(const AdPointId& pointId) {
    Facade().AdPageClick(pointId.position, &pointId.staticsBean);
}

// One press makes two facade calls, the click first and the jump second. JumpIdfaOnGame goes
// through a different jump and makes no click call.
void GameTagHelper::ClickIdfaButton() {
    if (Master::Util::IsLog)
        Master::Util::LogInfoLine(Master::Util::ToLogMessage("TagHelper", "ClickIdfaButton"));
    Facade().ClickIdfaButton();
    Facade().JumpIdfaOnClickIcon();
}

void GameTagHelper::IdfaButtonShow() {
    if (Master::Util::IsLog)
        Master::Util::LogInfoLine(Master::Util::ToLogMessage("TagHelper", "IdfaButtonShow"));
    Facade().IdfaButtonShow();
}

void GameTagHelper::JumpIdfaOnGame() {
    if (Master::Util::IsLog)
        Master::Util::LogInfoLine(Master::Util::ToLogMessage("TagHelper", "JumpIdfaOnGame"));
    Facade().JumpIdfaOnGame();
}
