#pragma once

#include <jni.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/java/GlobalRef.h"
#include "sdk/interf/ISdk.h"

namespace Sdk::imp {

class SdkAbAndroidCallbackImp;
class SdkAdAndroidCallbackImp;
class SdkNtpAndroidCallbackImp;

// The maker's native SDK reached over JNI: every operation is a method call by name on the
// Java singleton "com.corvane.SdkCenter" (its static field "sInstance"); the SDK answers
// through callback objects that hand every notification to the main thread (Loom). Statistics
// records cross as text. A Java call that throws is logged and answered with the operation's
// neutral value (false, 0, empty): a failing SDK never stops the game. Without a Java VM, or
// without the SDK class, every operation gives that value.
//
// Main thread for the operations; the callback objects take the SDK's threads.
class SdkAndroidProxy : public interf::ISdk {
  public:
    static constexpr const char* SDK_MAIN_CLASS = "com.corvane.SdkCenter";
    static constexpr const char* SDK_AD_CALLBACK_CLASS = "com.corvane.interf.ISdkAdCallback";
    static constexpr const char* SDK_AB_CALLBACK_CLASS = "com.corvane.interf.ISdkAbCallback";
    static constexpr const char* SDK_NTP_CALLBACK_CLASS = "com.corvane.interf.ISdkNtpCallback";

    SdkAndroidProxy();
    ~SdkAndroidProxy() override;

    // The ad callback object of a position; null before the first show or listener of it.
    SdkAdAndroidCallbackImp* AdCallbackOf(int position) const;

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

    // The Java methods called, by name with their JNI signatures.
    struct JavaMethod {
        const char* name;
        const char* signature;
    };
    static const std::vector<JavaMethod>& JavaMethods();

  private:
    enum class M;
    // Runs `call(env, self, method id)` in a local frame; false when the method is out of
    // reach or Java threw (logged).
    template <class F>
    bool WithMethod(M method, F&& call);
    template <class R, class... Args>
    R Call(M method, R fallback, const Args&... args);
    void CallVoid(M method, const auto&... args);
    SdkAdAndroidCallbackImp& AdCallback(int position);
    bool ShowInterstitial(M method, int position, const SdkStaticsBean* bean, Callback callback);

    Platform::Java::GlobalRef _androidJavaObject;
    std::vector<jmethodID> _methodIds;
    std::map<int, std::shared_ptr<SdkAdAndroidCallbackImp>> _adCallbacks;
    // The SDK keeps these Java objects; their C++ side lives as long as the bridge.
    std::vector<std::unique_ptr<SdkAbAndroidCallbackImp>> _abCallbacks;
    std::vector<std::unique_ptr<SdkNtpAndroidCallbackImp>> _ntpCallbacks;
};

}  // namespace Sdk::imp
