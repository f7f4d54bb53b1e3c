#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sdk/SdkStaticsBean.h"
#include "sdk/interf/AdType.h"
#include "sdk/interf/SdkAction.h"

namespace Sdk::interf {

using AbAction = SdkAction<bool>;    // isCache, as the SDK reported it
using AdAction = SdkAction<AdType>;  // what happened to an advert of the position
using NtpAction = SdkAction<>;       // network time became available

// The platform SDK as the game uses it: adverts, remote A/B values, network time, statistics,
// links and device facts. The desktop stub answers locally; on Android the native bridge
// forwards every operation to the maker's SDK. The operations are in the SDK's slot order.
//
// `bean` may be null (no statistics record); an empty `callback` means none.
class ISdk {
  public:
    using Callback = std::function<void()>;

    virtual ~ISdk() = default;

    virtual void LoadAd(int position) = 0;
    virtual bool ShowOpenAd(int position, const SdkStaticsBean* bean, Callback callback) = 0;
    virtual bool ShowAd(int position, const SdkStaticsBean* bean, Callback callback) = 0;
    // True when the interstitial is shown.
    virtual bool Load2ShowAd(int position, const SdkStaticsBean* bean, Callback callback) = 0;
    virtual void LoadRewardAd(int position) = 0;
    // The callback runs when the reward is granted.
    virtual void Load2ShowRewardAd(int position, const SdkStaticsBean* bean, Callback callback) = 0;
    virtual bool ShowRewardAd(int position, const SdkStaticsBean* bean, Callback callback) = 0;
    virtual bool HadCache(int position) = 0;
    virtual void AdPageShow(int position, const SdkStaticsBean* bean) = 0;
    virtual void AdPageClick(int position, const SdkStaticsBean* bean) = 0;
    virtual void AddAdListener(int position, const AdAction& action) = 0;
    virtual void OnGameInit() = 0;
    virtual void OnGameEnter() = 0;
    virtual void Jump2PrivacyCenter() = 0;
    virtual void Jump2TermsUseCenter() = 0;
    virtual void Jump2Email() = 0;
    virtual void Jump2GpMark() = 0;
    virtual void Jump2FbPage() = 0;
    virtual bool IsLoadingReady() = 0;
    // Extra top inset in UI units.
    virtual int GetNotchScreen() = 0;
    virtual int GetRewardAdTimes() = 0;
    virtual int GetFullAdTimes() = 0;
    virtual bool GetLogSwitch() = 0;
    // Empty: no crash reporter.
    virtual std::string GetCrashReportId() = 0;
    virtual bool IsUpdateUser() = 0;
    virtual void PostAbRequest(const std::string& group) = 0;
    // The group's content as the text of a JSON object.
    virtual std::string GetAbContent(const std::string& group) = 0;
    // Milliseconds since 1970-01-01 UTC.
    virtual int64_t GetCurrentNtpTime() = 0;
    virtual bool HadInitNtpTime() = 0;
    virtual void AddAbListener(const std::string& group, const AbAction& action) = 0;
    virtual void AddNtpListener(Callback callback) = 0;
    virtual void Statics512(const std::string& eventName, const std::string& ebk1,
                            const std::string& ebk2, const StaticsParams& expands) = 0;
    virtual void Statics513(const std::string& eventName, const std::string& ebk1,
                            const std::string& ebk2, const StaticsParams& expands) = 0;
    virtual std::string GetEmail() = 0;
    virtual std::string GetAppName() = 0;
    virtual void Jump2EmailForReal() = 0;
    virtual bool IsNetworkOk() = 0;
    virtual std::string GetCurrentRegion() = 0;
    virtual void SetAddGoldCallback(std::function<void(int)> callback) = 0;
    virtual void SetAddTipsCallback(std::function<void(const std::string&)> callback) = 0;
    virtual void SetIDFACallback(Callback callback) = 0;
    virtual float CanShowIdfaIcon() = 0;
    // from: 3 on the icon's press, 4 from within the game.
    virtual bool Jump2Idfa(int from) = 0;
    virtual void IdfaShow() = 0;
    virtual void IdfaClick() = 0;
    virtual void SetWithDrawDollarHideIDFA(std::function<bool()> predicate) = 0;
    virtual std::string GetSysLanguageCode() = 0;
    virtual std::string GetSysCountryCode() = 0;
};

}  // namespace Sdk::interf
