/*
 * Stands in for the native SDK by answering from constants, a copy of the launch options and the
 * engine. The two launch setters write file-level variables that the default constructor copies,
 * so they have to run before create() to have an effect. A/B news travels from ChangeRemoteValue
 * or PostAbRequest through AnnounceAbContent to the main-thread queue and from there to SdkMgr,
 * which holds the listeners; this class keeps just the names of their groups. Callbacks given to
 * the advert show calls run inside the call, before the caller sees the return value.
 */
#include "sdk/imp/SdkDefaultProxy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/LanguageMgr.h"
#include "framework/Loom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/UrlOpener.h"
#include "sdk/SdkMgr.h"
#include "sdk/imp/DesktopLinks.h"
#include "sdk/imp/NetworkReachability.h"

namespace Sdk::imp {

namespace {
// An empty callback is allowed by ISdk, and calling an empty std::function would throw, hence the
// test.
void RunIfGiven(const interf::ISdk::Callback& callback) {
    if (callback) callback();
}

// Both launch values are only starting values: each default-constructed proxy takes its own copy,
// so setting them later leaves existing proxies as they are.
bool g_launchLogSwitch = false;
RemoteValues g_launchRemote;

// The local page of the player's language, in the desktop's browser.
void OpenPage(const char* kind) {
    // Without a running engine the request is dropped silently.
    if (!Platform::Engine::IsRunning()) return;
    const std::string url = DesktopLinks::PageUrl(Platform::Engine::ResourceDir(), kind,
                                                  Master::LanguageMgr::curLanguageKey());
    if (!url.empty()) Platform::Engine::Urls().Open(url);
}
}  // namespace

void SdkDefaultProxy::SetLaunchLogSwitch(bool on) {
    g_launchLogSwitch = on;
}

bool SdkDefaultProxy::LaunchLogSwitch() {
    return g_launchLogSwitch;
}

void SdkDefaultProxy::SetLaunchRemoteValues(RemoteValues values) {
    g_launchRemote = std::move(values);
}

std::unique_ptr<SdkDefaultProxy> SdkDefaultProxy::create() {
    return std::make_unique<SdkDefaultProxy>();
}

// The launch record is copied into the parameter and that copy is moved into the member, so
// g_launchRemote stays whole for the next proxy and ChangeRemoteValue alters this one alone.
SdkDefaultProxy::SdkDefaultProxy() : SdkDefaultProxy(g_launchLogSwitch, g_launchRemote) {}

SdkDefaultProxy::SdkDefaultProxy(bool logSwitch, RemoteValues remote)
    : _remote(std::move(remote)), _logSwitch(logSwitch) {}

// The value is applied before the announcement, so a listener that answers by calling GetAbContent
// reads the new content. A change with an empty group is applied but announced to nobody.
void SdkDefaultProxy::ChangeRemoteValue(const RemoteValues::Change& change) {
    _remote.Apply(change);
    if (!change.group.empty()) AnnounceAbContent(change.group);
}

// A group nobody registered is dropped, not remembered: a listener added afterwards hears nothing
// of earlier changes and has to read GetAbContent itself.
void SdkDefaultProxy::AnnounceAbContent(const std::string& group) const {
    if (std::find(_abGroups.begin(), _abGroups.end(), group) == _abGroups.end()) return;
    // The task holds its own copy of the group name and no pointer to this proxy, so the proxy may
    // be gone when it runs. The facade is looked up at that later moment for the same reason; the
    // false says the content is not from a cache.
    Master::Loom::QueueOnMainThread([group] {
        if (SdkMgr::HasInstance()) SdkMgr::Instance().PostAbListener(group, false);
    });
}

void SdkDefaultProxy::LoadAd(int) {}

// The callback runs although the result is false, so a flow that waits for it still goes on. A
// caller must not take false to mean that the callback was skipped.
bool SdkDefaultProxy::ShowOpenAd(int, const SdkStaticsBean*, Callback callback) {
    RunIfGiven(callback);
    return false;
}

bool SdkDefaultProxy::ShowAd(int, const SdkStaticsBean*, Callback callback) {
    RunIfGiven(callback);
    return false;
}

// Unlike ShowAd this reports true, which by the interface means the interstitial was shown.
bool SdkDefaultProxy::Load2ShowAd(int, const SdkStaticsBean*, Callback callback) {
    RunIfGiven(callback);
    return true;
}

void SdkDefaultProxy::LoadRewardAd(int) {}

// By the interface this callback grants the reward, so the player has it before the call returns.
void SdkDefaultProxy::Load2ShowRewardAd(int, const SdkStaticsBean*, Callback callback) {
    RunIfGiven(callback);
}

bool SdkDefaultProxy::ShowRewardAd(int, const SdkStaticsBean*, Callback callback) {
    RunIfGiven(callback);
    return true;
}

// Every position counts as loaded, in keeping with LoadAd and LoadRewardAd doing nothing.
bool SdkDefaultProxy::HadCache(int) {
    return true;
}
void SdkDefaultProxy::AdPageShow(int, const SdkStaticsBean*) {}
void SdkDefaultProxy::AdPageClick(int, const SdkStaticsBean*) {}
// The action is dropped, so ad listeners get no AdType events from this proxy; the callbacks of
// the show calls are the only signal.
void SdkDefaultProxy::AddAdListener(int, const interf::AdAction&) {}
void SdkDefaultProxy::OnGameInit() {}
void SdkDefaultProxy::OnGameEnter() {}
void SdkDefaultProxy::Jump2PrivacyCenter() {
    OpenPage(DesktopLinks::kPrivacy);
}
void SdkDefaultProxy::Jump2TermsUseCenter() {
    OpenPage(DesktopLinks::kTerms);
}
void SdkDefaultProxy::Jump2Email() {
    Platform::Engine::Urls().Open(DesktopLinks::MailUrl(DesktopLinks::ContactEmail()));
}
// No store on the desktop: a player who gives five stars is sent to the project's page.
void SdkDefaultProxy::Jump2GpMark() {
    Platform::Engine::Urls().Open(DesktopLinks::ProjectPageUrl());
}
void SdkDefaultProxy::Jump2FbPage() {}
bool SdkDefaultProxy::IsLoadingReady() {
    return true;
}
int SdkDefaultProxy::GetNotchScreen() {
    return 0;
}
int SdkDefaultProxy::GetRewardAdTimes() {
    return 0;
}
int SdkDefaultProxy::GetFullAdTimes() {
    return 0;
}
bool SdkDefaultProxy::GetLogSwitch() {
    return _logSwitch;
}
std::string SdkDefaultProxy::GetCrashReportId() {
    return {};
}
bool SdkDefaultProxy::IsUpdateUser() {
    return false;
}
// The content is at hand at once; it arrives as an answer does on the device.
void SdkDefaultProxy::PostAbRequest(const std::string& group) {
    // The group must have gone through AddAbListener first, otherwise the request gets no answer.
    AnnounceAbContent(group);
}

std::string SdkDefaultProxy::GetAbContent(const std::string& group) {
    return _remote.AbContent(group);
}

// Seconds become whole milliseconds, rounded down: 12.3456 gives 12345.6 and then 12345.
int64_t SdkDefaultProxy::GetCurrentNtpTime() {
    // The engine's wall clock is UTC already (and virtual in headless runs and tests).
    return static_cast<int64_t>(std::floor(Platform::Engine::Clock().WallClock() * 1000.0));
}

// True from the start, which is why AddNtpListener can run its callback on the spot instead of
// storing it.
bool SdkDefaultProxy::HadInitNtpTime() {
    return true;
}
// Only the name is recorded, once per group, so repeated registrations do not lengthen the list.
void SdkDefaultProxy::AddAbListener(const std::string& group, const interf::AbAction&) {
    if (std::find(_abGroups.begin(), _abGroups.end(), group) == _abGroups.end())
        _abGroups.push_back(group);
}
void SdkDefaultProxy::AddNtpListener(Callback callback) {
    RunIfGiven(callback);
}
void SdkDefaultProxy::Statics512(const std::string&, const std::string&, const std::string&,
                                 const StaticsParams&) {}
void SdkDefaultProxy::Statics513(const std::string&, const std::string&, const std::string&,
                                 const StaticsParams&) {}
std::string SdkDefaultProxy::GetEmail() {
    return kSupportEmail;
}
std::string SdkDefaultProxy::GetAppName() {
    return kAppName;
}
void SdkDefaultProxy::Jump2EmailForReal() {}
// Just the exact texts "on" and "off" override; any other value falls through to the machine's
// state.
bool SdkDefaultProxy::IsNetworkOk() {
    // What the machine reports, unless a tester's remote values say otherwise.
    if (_remote.network() == "on") return true;
    if (_remote.network() == "off") return false;
    return NetworkReachability::IsReachable();
}
std::string SdkDefaultProxy::GetCurrentRegion() {
    return _remote.region();
}
// This setter and the two after it discard what they are given, so those callbacks never run from
// here.
void SdkDefaultProxy::SetAddGoldCallback(std::function<void(int)>) {}
void SdkDefaultProxy::SetAddTipsCallback(std::function<void(const std::string&)>) {}
void SdkDefaultProxy::SetIDFACallback(Callback) {}
float SdkDefaultProxy::CanShowIdfaIcon() {
    return 0.0f;
}
bool SdkDefaultProxy::Jump2Idfa(int) {
    return false;
}
void SdkDefaultProxy::IdfaShow() {}
void SdkDefaultProxy::IdfaClick() {}
void SdkDefaultProxy::SetWithDrawDollarHideIDFA(std::function<bool()>) {}
// Fixed, whatever the machine's locale; OpenPage takes its language from LanguageMgr instead.
std::string SdkDefaultProxy::GetSysLanguageCode() {
    return "en";
}
std::string SdkDefaultProxy::GetSysCountryCode() {
    return "zh";
}

}  // namespace Sdk::imp
