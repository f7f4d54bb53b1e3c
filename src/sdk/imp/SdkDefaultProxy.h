#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/imp/RemoteValues.h"
#include "sdk/interf/ISdk.h"

namespace Sdk::imp {

// The SDK off-device: every operation is answered locally and at once. Adverts count as shown
// and run their callbacks immediately, remote values are a fixed record, network time is the
// machine's clock; the privacy policy and terms of use open as the local pages of the player's
// language and the contact link as a mail to the support address (DesktopLinks). These answers
// are how the game behaves on desktop. The debug-log switch, which also turns on test mode, is
// the launch option --test-mode: testers ask for it, a player's game runs without. Testers may
// give other remote values (--remote FILE) and change them while the game runs; the groups'
// listeners then hear of it as from the native SDK.
class SdkDefaultProxy : public interf::ISdk {
  public:
    static constexpr const char* kAppName = "Mewvale";
    static constexpr const char* kSupportEmail = "support@mewvale.example";

    // The launch option --test-mode, answered as the log switch by the stubs made after it is
    // set; off unless the app was started with it. Process-wide, like every launch option.
    static void SetLaunchLogSwitch(bool on);
    static bool LaunchLogSwitch();
    // The launch option --remote: the remote values of the stubs made after it is set; the
    // fixed record unless the app was started with a file.
    static void SetLaunchRemoteValues(RemoteValues values);

    // A stub whose log switch and remote values are the launch options.
    static std::unique_ptr<SdkDefaultProxy> create();
    SdkDefaultProxy();
    explicit SdkDefaultProxy(bool logSwitch, RemoteValues remote = {});

    // Changes one remote value as the native SDK's new content would: a group that has
    // listeners has them told on the next frame (not cached content).
    void ChangeRemoteValue(const RemoteValues::Change& change);

    void LoadAd(int position) override;
    bool ShowOpenAd(int position, const SdkStaticsBean* bean, Callback callback) override;
    bool ShowAd(int position, const SdkStaticsBean* bean, Callback callback) override;
    bool Load2ShowAd(int position, const SdkStaticsBean* bean, Callback callback) override;
    void LoadRewardAd(int position) override;
    void Load2ShowRewardAd(int position, const SdkStaticsBean* bean, Callback callback) override;
    bool ShowRewardAd(int position, const SdkStaticsBean* bean, Callback callback) override;
    bool HadCache(int position) override;
    void AdPageShow(int position, const SdkStaticsBean* bean) override;
    void AdPageClick(int position, const SdkStaticsBean* bean) override;
    void AddAdListener(int position, const interf::AdAction& action) override;
    void OnGameInit() override;
    void OnGameEnter() override;
    void Jump2PrivacyCenter() override;
    void Jump2TermsUseCenter() override;
    void Jump2Email() override;
    void Jump2GpMark() override;
    void Jump2FbPage() override;
    bool IsLoadingReady() override;
    int GetNotchScreen() override;
    int GetRewardAdTimes() override;
    int GetFullAdTimes() override;
    bool GetLogSwitch() override;
    std::string GetCrashReportId() override;
    bool IsUpdateUser() override;
    void PostAbRequest(const std::string& group) override;
    std::string GetAbContent(const std::string& group) override;
    int64_t GetCurrentNtpTime() override;
    bool HadInitNtpTime() override;
    void AddAbListener(const std::string& group, const interf::AbAction& action) override;
    void AddNtpListener(Callback callback) override;
    void Statics512(const std::string& eventName, const std::string& ebk1, const std::string& ebk2,
                    const StaticsParams& expands) override;
    void Statics513(const std::string& eventName, const std::string& ebk1, const std::string& ebk2,
                    const StaticsParams& expands) override;
    std::string GetEmail() override;
    std::string GetAppName() override;
    void Jump2EmailForReal() override;
    bool IsNetworkOk() override;
    std::string GetCurrentRegion() override;
    void SetAddGoldCallback(std::function<void(int)> callback) override;
    void SetAddTipsCallback(std::function<void(const std::string&)> callback) override;
    void SetIDFACallback(Callback callback) override;
    float CanShowIdfaIcon() override;
    bool Jump2Idfa(int from) override;
    void IdfaShow() override;
    void IdfaClick() override;
    void SetWithDrawDollarHideIDFA(std::function<bool()> predicate) override;
    std::string GetSysLanguageCode() override;
    std::string GetSysCountryCode() override;

  private:
    // Tells the group's listeners through the facade on the next frame, as the native SDK's
    // callback objects do.
    void AnnounceAbContent(const std::string& group) const;

    RemoteValues _remote;
    // The groups registered with AddAbListener; the facade keeps the actions themselves.
    std::vector<std::string> _abGroups;
    bool _logSwitch;
};

}  // namespace Sdk::imp
