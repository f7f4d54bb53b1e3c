#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/SdkStaticsBean.h"
#include "sdk/interf/ISdk.h"

namespace Sdk {

// The one entry to the platform SDK. OnGameInit picks the implementation (the native bridge on
// Android, the desktop stub elsewhere); every operation forwards to it, most after a debug line
// starting "SdkManager_Game--". The facade also keeps the A/B, ad and network-time listener
// registries; their notifications arrive on the main thread (the native bridge hands them over
// through Loom). Main thread only.
class SdkMgr {
  public:
    static constexpr const char* LOG_TAG = "SdkManager_Game";

    using AbAction = interf::AbAction;
    using AdAction = interf::AdAction;
    using NtpAction = interf::NtpAction;
    using AdType = interf::AdType;
    using Callback = interf::ISdk::Callback;

    // The facade; the first call creates it. The world's teardown destroys it.
    static SdkMgr& Instance();
    static bool HasInstance();

    // The launch option --sdk: how the implementation of the facades made after it is
    // created, instead of the platform's own. Process-wide, like every launch option; an empty
    // function restores the platform's choice.
    static void SetLaunchImplementation(std::function<std::unique_ptr<interf::ISdk>()> create);

    // Installs an implementation ahead of start-up instead of the platform's own; OnGameInit
    // then starts that one (tests and tools).
    void SetImplementation(std::unique_ptr<interf::ISdk> sdk);
    // The implementation in use; nothing before OnGameInit (or SetImplementation).
    interf::ISdk* implementation() const { return _sdk.get(); }

    // Start-up and links.
    void OnGameInit();
    bool GetLogSwitch();
    bool NeedLog() const { return _needLog; }
    // The log switch of the facade in use, from any thread (the native bridge's callbacks log
    // on the SDK's threads); off while there is none.
    static bool NeedLogOnAnyThread();
    void OnGameEnter();
    bool IsLoadingReady();
    void Jump2PrivacyCenter();
    void Jump2TermsUseCenter();
    void Jump2Email();
    void Jump2GpMark();
    void Jump2FbPage();
    int GetNotchScreen();
    bool IsUpdateUser();
    int GetRewardAdTimes();
    int GetFullAdTimes();
    std::string GetCrashReportId();
    std::string GetEmail();
    std::string GetAppName();
    void Jump2EmailForReal();
    bool IsNetworkOk();
    std::string GetCurrentRegion();
    std::string GetSysLanguageCode();
    std::string GetSysCountryCode();
    void SetAddGoldCallback(std::function<void(int)> callback);
    void SetAddTipsCallback(std::function<void(const std::string&)> callback);
    void SetIDFACallback(Callback callback);
    void SetWithDrawDollarHideIDFA(std::function<bool()> predicate);
    float CanShowIdfaIcon();
    void ClickIdfaButton();
    void IdfaButtonShow();
    void JumpIdfaOnGame();
    void JumpIdfaOnClickIcon();

    // Adverts; each returns what the implementation returns.
    void LoadAd(int position);
    bool ShowOpenAd(int position, const SdkStaticsBean* bean, Callback callback = {});
    bool ShowAd(int position, const SdkStaticsBean* bean, Callback callback = {});
    bool Load2ShowAd(int position, const SdkStaticsBean* bean, Callback callback = {});
    void LoadRewardAd(int position);
    void Load2ShowRewardAd(int position, const SdkStaticsBean* bean, Callback callback = {});
    bool ShowRewardAd(int position, const SdkStaticsBean* bean, Callback callback = {});
    bool HadCache(int position);
    void AdPageShow(int position, const SdkStaticsBean* bean);
    void AdPageClick(int position, const SdkStaticsBean* bean);

    // Remote values, time and statistics.
    void PostAbRequest(const std::string& group);
    std::string GetAbContent(const std::string& group);
    // One member of a group's content; the default for missing content, a missing member, an
    // empty text or null, and (with an error line) for a value that does not convert.
    // Defined for int, float, bool and std::string.
    template <class T>
    T GetAB(const std::string& key, const std::string& childKey, T defaultValue);
    int64_t GetCurrentNtpTime();
    bool HadInitNtpTime();
    void Statics512(const std::string& eventName, const std::string& ebk1, const std::string& ebk2,
                    const StaticsParams& expands);
    void Statics513(const std::string& eventName, const std::string& ebk1, const std::string& ebk2,
                    const StaticsParams& expands);

    // Listener registries. An action added twice to one list is kept once; each group and each
    // position is registered with the implementation once. A notification calls the actions in
    // registration order; actions added during it wait for the next one, actions removed
    // during it are no longer called. The registries work before OnGameInit; what was added
    // earlier is registered with the implementation when it starts.
    void AddAbListener(const std::string& abName, const AbAction& action);
    void RemoveAbListener(const std::string& abName, const AbAction& action);
    void PostAbListener(const std::string& abName, bool isCache);
    void PostAllAbListener(bool isCache);
    // Runs the action at once when network time is known already (and keeps nothing).
    void AddNtpListener(const NtpAction& action);
    void OnNtpCallback();
    void RemoveNtpListener(const NtpAction& action);
    void AddAdListener(int position, const AdAction& action);
    void RemoveAdListener(int position, const AdAction& action);
    void PostAdListener(int position, AdType type);

    ~SdkMgr();

  private:
    SdkMgr();
    static std::unique_ptr<interf::ISdk> CreatePlatformSdk();
    // The implementation; a logic error when used before OnGameInit.
    interf::ISdk& sdk();
    void Log(const std::string& what) const;

    // The parsed content of each group, kept while the group's content stays the same: the
    // remote values are read every second.
    struct AbContentCache;
    std::unique_ptr<AbContentCache> _abCache;

    bool _needLog = false;
    std::vector<std::pair<std::string, std::vector<AbAction>>> abCallbacks;
    std::optional<std::vector<NtpAction>> ntpCallbacks;
    std::vector<std::pair<int, std::vector<AdAction>>> adCallbacks;
    std::unique_ptr<interf::ISdk> _sdk;
};

extern template int SdkMgr::GetAB<int>(const std::string&, const std::string&, int);
extern template float SdkMgr::GetAB<float>(const std::string&, const std::string&, float);
extern template bool SdkMgr::GetAB<bool>(const std::string&, const std::string&, bool);
extern template std::string SdkMgr::GetAB<std::string>(const std::string&, const std::string&,
                                                       std::string);

}  // namespace Sdk
