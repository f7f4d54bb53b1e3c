#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Settings.h"
#include "sdk/RemoteKeys.h"
#include "sdk/SdkMgr.h"
#include "sdk/SdkStaticsBean.h"
#include "sdk/interf/ICrashReporter.h"

class AdPointId;

// The game's gateway to the SDK facade for everything but the interstitial gates: start-up and
// log switches, the crash reporter, the remote switches record, remote value listeners, the
// advertising-id callbacks, statistics forwarding and thin forwarding calls for screens.
class GameTagHelper {
  public:
    static constexpr const char* AB_KEY_EID = Sdk::RemoteKeys::GROUP_EID;
    static constexpr const char* AB_KEY_EVALUATE = Sdk::RemoteKeys::GROUP_EVALUATE;
    static constexpr const char* AB_KEY_FUNC_CTRL = Sdk::RemoteKeys::GROUP_FUNC_CTRL;
    static constexpr const char* AB_KEY_SHIWU = Sdk::RemoteKeys::GROUP_SHIWU;
    static constexpr const char* AB_AUDIT_MODE = Sdk::RemoteKeys::GROUP_AUDIT_MODE;
    // Preference of the audit-mode decision: 5 = an updating user at first check, 6 = new.
    static constexpr const char* AUDIT_MODE_STATE_KEY = Master::Settings::AuditModeState.key();
    static constexpr int kAuditStateUpdatingUser = 5;
    static constexpr int kAuditStateNewUser = 6;

    // The helper; the first call creates it. The world's teardown destroys it.
    static GameTagHelper& instance();
    ~GameTagHelper();

    // Once per run, while the player starts: the SDK, log switches, crash reporter, the first
    // remote switches, remote value listeners and advertising-id callbacks.
    void CheckInit();
    bool isInit() const { return _isInit; }
    // Reads the remote switches and tuning values into the player's record (announcing what
    // changed); members the A/B groups do not give keep the record's defaults.
    void SyncSDKGameData(bool isCache);
    // The sweepstakes function switch re-checks itself (when the module runs).
    void OnSwAbChange(bool isCache);
    template <class T>
    T getAB(const std::string& abKey, const std::string& configKey, T defaultVal) {
        return Sdk::SdkMgr::Instance().GetAB<T>(abKey, configKey, defaultVal);
    }
    // Decided once per installation (stored under "HAD_SET_A_M_STATE"), then gated by the
    // current switch.
    bool isAuditModeOpen();

    void Statics512(const std::string& eventName, const std::string& ebk1, const std::string& ebk2,
                    const Sdk::StaticsParams& expands);
    void Statics513(const std::string& eventName, const std::string& ebk1, const std::string& ebk2,
                    const Sdk::StaticsParams& expands);

    void OnSDKVideoAdFinish(const AdPointId& pointId);
    // A video button was pressed: the video counts as watched at once.
    void ClickVideoButton(const AdPointId& pointId);
    void EnterLoadingScene();
    void EnterMainScene();
    // Network time in milliseconds, 0 while the SDK has none.
    int64_t GetCurrentNtpTime();
    bool IsNetworkOk();

    bool isLoadingReady();
    void Jump2PrivacyCenter();
    void Jump2TermsUseCenter();
    int GetNotchScreen();
    void Jump2Email();
    void Jump2GpMark();
    void Jump2EmailForReal();
    std::string GetEmail();
    std::string GetAppName();
    std::string SysLanguageCode();
    std::string SysCountryCode();
    int GetRewardAdTimes();
    int GetFullAdTimes();
    float idfaShowRewardCount();
    void LoadAd(const AdPointId& pointId);
    void ShowOpenAd(const AdPointId& pointId);
    void ShowFullAd(const AdPointId& pointId);
    void LoadVideo();
    void LoadVideo(int position);
    void LoadVideo(const AdPointId& pointId);
    void LoadFullAd();
    void LoadFullAd(const AdPointId& pointId);
    void AdPageShow(const AdPointId& pointId);
    void AdPageClick(const AdPointId& pointId);
    void ClickIdfaButton();
    void IdfaButtonShow();
    void JumpIdfaOnGame();

    // Test tools: while this and logging are on, interstitials are skipped.
    bool skipAd_test = false;

  private:
    GameTagHelper();
    void StartCrashReporter();
    void InitIdfaCallback();
    void LogStatics(const char* kind, const std::string& eventName, const std::string& ebk1,
                    const std::string& ebk2) const;

    bool _isInit = false;
    std::unique_ptr<Sdk::interf::ICrashReporter> _crashReporter;
    Sdk::interf::AbAction _syncAction;
    Sdk::interf::AbAction _swAction;
};
