/*
 * Forwards the game's SDK operations to methods of one Java object over JNI. OnGameInit has to
 * succeed first: it stores the object and looks up one method id for each entry of M, and until
 * then the calls return their fallback. An operation names its entry of M, Call or CallVoid
 * converts the arguments, and WithMethod supplies the local frame and the exception check. Show
 * and listener operations also pass a Java callback object whose C++ side is kept in this class,
 * and notifications come back through those objects.
 */
#include "sdk/imp/SdkAndroidProxy.h"

#include <iterator>
#include <type_traits>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaRuntime.h"
#include "platform/java/JavaString.h"
#include "platform/java/LocalFrame.h"
#include "sdk/SdkStaticsBean.h"
#include "sdk/imp/SdkAbAndroidCallbackImp.h"
#include "sdk/imp/SdkAdAndroidCallbackImp.h"
#include "sdk/imp/SdkNtpAndroidCallbackImp.h"

namespace Sdk::imp {

using Platform::Java::JavaException;
using Platform::Java::JavaRuntime;
using Platform::Java::JavaString;
using Platform::Java::LocalFrame;

// In the order of JavaMethods().
enum class SdkAndroidProxy::M {
    // The value is the index into both JavaMethods() and _methodIds: ShowAd is 3, and row 3 of the
    // table is "ShowAd". A new operation needs its enumerator and its row at the same place.
    OnGameInit,
    LoadAd,
    ShowOpenAd,
    ShowAd,
    Load2ShowAd,
    LoadRewardAd,
    Load2ShowRewardAd,
    ShowRewardAd,
    HadCache,
    AdPageShow,
    AdPageClick,
    AddAdListener,
    AddAbListener,
    AddNtpListener,
    PostAbRequest,
    GetAbContent,
    GetCurrentNtpTime,
    HadInitNtpTime,
    Statics512,
    Statics513,
    GetLogSwitch,
    GetCrashReportId,
    IsUpdateUser,
    GetEmail,
    GetAppName,
    Jump2EmailForReal,
    IsNetworkOk,
    GetCurrentRegion,
    GetSysLanguageCode,
    GetSysCountryCode,
    Jump2PrivacyCenter,
    Jump2TermsUseCenter,
    Jump2Email,
    Jump2GpMark,
    Jump2FbPage,
    IsLoadingReady,
    GetNotchScreen,
    GetRewardAdTimes,
    GetFullAdTimes,
    // Stays last, so that its value is the number of methods.
    Count,
};

namespace {
constexpr const char* kShow = "(ILjava/lang/String;Lcom/corvane/interf/ISdkAdCallback;)Z";
constexpr const char* kString = "()Ljava/lang/String;";

// Arguments as JNI takes them; texts become local references of the call's frame.
jint ToJni(JNIEnv*, int value) {
    return value;
}
// Makes a new local reference on each call, which is why WithMethod opens its frame before the
// arguments are converted.
jstring ToJni(JNIEnv* env, const std::string& text) {
    return JavaString::ToJava(env, text);
}
jobject ToJni(JNIEnv*, jobject object) {
    return object;
}

// A missing bean crosses as an empty text, not as a Java null.
std::string BeanText(const SdkStaticsBean* bean) {
    return bean ? bean->Convert2String() : std::string();
}
}  // namespace

const std::vector<SdkAndroidProxy::JavaMethod>& SdkAndroidProxy::JavaMethods() {
    static constexpr JavaMethod kTable[] = {
        {"OnGameInit", "()V"},
        {"LoadAd", "(I)V"},
        {"ShowOpenAd", kShow},
        {"ShowAd", kShow},
        {"Load2ShowAd", kShow},
        {"LoadRewardAd", "(I)V"},
        {"Load2ShowRewardAd", "(ILjava/lang/String;Lcom/corvane/interf/ISdkAdCallback;)V"},
        {"ShowRewardAd", kShow},
        {"HadCache", "(I)Z"},
        {"AdPageShow", "(ILjava/lang/String;)V"},
        {"AdPageClick", "(ILjava/lang/String;)V"},
        {"AddAdListener", "(ILcom/corvane/interf/ISdkAdCallback;)V"},
        {"AddAbListener", "(Ljava/lang/String;Lcom/corvane/interf/ISdkAbCallback;)V"},
        {"AddNtpListener", "(Lcom/corvane/interf/ISdkNtpCallback;)V"},
        {"PostAbRequest", "(Ljava/lang/String;)V"},
        {"GetAbContent", "(Ljava/lang/String;)Ljava/lang/String;"},
        {"GetCurrentNtpTime", "()J"},
        {"HadInitNtpTime", "()Z"},
        {"Statics512", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"Statics513", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"GetLogSwitch", "()Z"},
        {"GetCrashReportId", kString},
        {"IsUpdateUser", "()Z"},
        {"GetEmail", kString},
        {"GetAppName", kString},
        {"Jump2EmailForReal", "()V"},
        {"IsNetworkOk", "()Z"},
        {"GetCurrentRegion", kString},
        {"GetSysLanguageCode", kString},
        {"GetSysCountryCode", kString},
        {"Jump2PrivacyCenter", "()V"},
        {"Jump2TermsUseCenter", "()V"},
        {"Jump2Email", "()V"},
        {"Jump2GpMark", "()V"},
        {"Jump2FbPage", "()V"},
        {"IsLoadingReady", "()Z"},
        {"GetNotchScreen", "()I"},
        {"GetRewardAdTimes", "()I"},
        {"GetFullAdTimes", "()I"},
    };
    // Compares the counts only, so a row left out stops the build while two swapped rows would
    // not.
    static_assert(std::size(kTable) == static_cast<size_t>(M::Count),
                  "one Java method for each of M, in its order");
    static const std::vector<JavaMethod> methods(std::begin(kTable), std::end(kTable));
    return methods;
}

SdkAndroidProxy::SdkAndroidProxy() = default;

// Defined here, where the callback classes are complete; the header only declares them, and a
// unique_ptr needs the full type to delete its object.
SdkAndroidProxy::~SdkAndroidProxy() = default;

template <class F>
bool SdkAndroidProxy::WithMethod(M method, F&& call) {
    const auto index = static_cast<size_t>(method);
    // Covers the time before OnGameInit, an init that stopped early, and a single method the Java
    // class lacks, whose id is null. Java isn't touched in these cases.
    if (!_androidJavaObject || index >= _methodIds.size() || !_methodIds[index]) return false;
    JNIEnv* env = JavaRuntime::Env();
    LocalFrame frame(env);
    if (!frame.ok()) {
        // A frame that can't be opened leaves a Java exception pending, which has to be handled
        // before further JNI calls.
        JavaException::Check(env, "a local frame");
        return false;
    }
    call(env, _androidJavaObject.get(), _methodIds[index]);
    // The check comes right after the call, while the frame is still open. True means that Java
    // returned normally, not that the operation itself succeeded.
    return !JavaException::Check(env, std::string("SdkCenter.") + JavaMethods()[index].name);
}

// R is taken from the fallback's type and selects the JNI call, which is why GetCurrentNtpTime
// passes int64_t{0} and not a plain 0.
template <class R, class... Args>
R SdkAndroidProxy::Call(M method, R fallback, const Args&... args) {
    R result = fallback;
    const bool ok = WithMethod(method, [&](JNIEnv* env, jobject self, jmethodID id) {
        if constexpr (std::is_same_v<R, bool>) {
            result = env->CallBooleanMethod(self, id, ToJni(env, args)...) == JNI_TRUE;
        } else if constexpr (std::is_same_v<R, int>) {
            result = env->CallIntMethod(self, id, ToJni(env, args)...);
        } else if constexpr (std::is_same_v<R, int64_t>) {
            result = env->CallLongMethod(self, id, ToJni(env, args)...);
        } else if constexpr (std::is_same_v<R, std::string>) {
            auto text = static_cast<jstring>(env->CallObjectMethod(self, id, ToJni(env, args)...));
            // Reading the text needs more JNI calls, which aren't allowed while an exception is
            // pending; WithMethod then reports the exception.
            if (!env->ExceptionCheck()) result = JavaString::FromJava(env, text);
        } else {
            // Depends on R, so it fires only when a caller uses a type that has no branch above.
            static_assert(std::is_same_v<R, bool>, "no such result type");
        }
    });
    // After a Java exception the value returned by the JNI call has no meaning, so the fallback
    // replaces whatever was stored in result.
    return ok ? result : fallback;
}

void SdkAndroidProxy::CallVoid(M method, const auto&... args) {
    // The outcome is dropped: a void operation that fails shows up in the log only, and its caller
    // can't tell.
    WithMethod(method, [&](JNIEnv* env, jobject self, jmethodID id) {
        env->CallVoidMethod(self, id, ToJni(env, args)...);
    });
}

void SdkAndroidProxy::OnGameInit() {
    if (!JavaRuntime::IsRunning()) {
        Platform::Log::Error(std::string("SdkManager_Game--no Java VM: ") + SDK_MAIN_CLASS +
                             " is out of reach, the game runs without its SDK");
        return;
    }
    JNIEnv* env = JavaRuntime::Env();
    {
        // This frame ends with the block and releases the class and instance references; only the
        // global reference is kept for later calls.
        LocalFrame frame(env);
        jclass type = JavaRuntime::FindClass(env, SDK_MAIN_CLASS);
        // Each lookup is checked before the next one, because JNI lookups must not run with an
        // exception pending. Returning here leaves _androidJavaObject as it was.
        if (JavaException::Check(env, std::string("finding ") + SDK_MAIN_CLASS) || !type) return;
        jfieldID field = env->GetStaticFieldID(type, "sInstance", "Lcom/corvane/SdkCenter;");
        if (JavaException::Check(env, "SdkCenter.sInstance") || !field) return;
        jobject instance = env->GetStaticObjectField(type, field);
        // The field may be read without an exception and still be null, when the Java side hasn't
        // set its singleton; that also ends the start.
        if (JavaException::Check(env, "reading SdkCenter.sInstance") || !instance) {
            Platform::Log::Error("SdkManager_Game--SdkCenter.sInstance is null");
            return;
        }
        _androidJavaObject = Platform::Java::GlobalRef(env, instance);
        // Method ids stay valid while the class is loaded, which the held instance ensures.
        _methodIds.clear();
        // One missing method doesn't stop the loop: the rest still get their ids, and only that
        // operation falls back to its neutral value.
        for (const auto& method : JavaMethods()) {
            jmethodID id = env->GetMethodID(type, method.name, method.signature);
            JavaException::Check(
                env, std::string("SdkCenter has no ") + method.name + method.signature + ";");
            // Pushed even when null, since skipping it would shift every later id away from its
            // entry of M.
            _methodIds.push_back(id);
        }
    }
    // Goes through the ordinary path, so it needs the object and the ids stored above.
    CallVoid(M::OnGameInit);
}

// Looks up without creating, unlike AdCallback, so asking about a position leaves the map
// unchanged.
SdkAdAndroidCallbackImp* SdkAndroidProxy::AdCallbackOf(int position) const {
    auto it = _adCallbacks.find(position);
    return it == _adCallbacks.end() ? nullptr : it->second.get();
}

// Creates the object on first use and then returns the same one, so shows and listeners of a
// position share it. It has to be owned by a shared_ptr, because its events queue steps through
// weak_from_this. Entries are never removed here, so the reference stays valid as long as the
// proxy.
SdkAdAndroidCallbackImp& SdkAndroidProxy::AdCallback(int position) {
    auto& slot = _adCallbacks[position];
    if (!slot) slot = std::make_shared<SdkAdAndroidCallbackImp>(position);
    return *slot;
}

void SdkAndroidProxy::LoadAd(int position) {
    CallVoid(M::LoadAd, position);
}

// Shared by the three interstitial shows, which differ only in the Java method. The cache is asked
// before the show, as the show itself may change the answer. With nothing cached, the Java method
// is still called and listeners still get the events, but the close runs no callback.
bool SdkAndroidProxy::ShowInterstitial(M method, int position, const SdkStaticsBean* bean,
                                       Callback callback) {
    const std::string text = BeanText(bean);
    // An interstitial asked for while nothing is cached gets no callback, whatever follows.
    const bool cached = HadCache(position);
    auto& target = AdCallback(position);
    // Set before the Java call, so that an event reported during the call already belongs to this
    // show. The false marks an interstitial, whose callback waits for the close.
    target.SetPending(cached ? std::move(callback) : Callback(), false);
    return Call(method, false, position, text, target.javaObject());
}

bool SdkAndroidProxy::ShowOpenAd(int position, const SdkStaticsBean* bean, Callback callback) {
    return ShowInterstitial(M::ShowOpenAd, position, bean, std::move(callback));
}

bool SdkAndroidProxy::ShowAd(int position, const SdkStaticsBean* bean, Callback callback) {
    return ShowInterstitial(M::ShowAd, position, bean, std::move(callback));
}

bool SdkAndroidProxy::Load2ShowAd(int position, const SdkStaticsBean* bean, Callback callback) {
    return ShowInterstitial(M::Load2ShowAd, position, bean, std::move(callback));
}

void SdkAndroidProxy::LoadRewardAd(int position) {
    CallVoid(M::LoadRewardAd, position);
}

// Doesn't ask HadCache: the callback is kept whether or not a video is cached, and waits for the
// reward. The Java method returns nothing, so the caller gets no result, unlike with ShowRewardAd.
void SdkAndroidProxy::Load2ShowRewardAd(int position, const SdkStaticsBean* bean,
                                        Callback callback) {
    const std::string text = BeanText(bean);
    auto& target = AdCallback(position);
    target.SetPending(std::move(callback), true);
    CallVoid(M::Load2ShowRewardAd, position, text, target.javaObject());
}

bool SdkAndroidProxy::ShowRewardAd(int position, const SdkStaticsBean* bean, Callback callback) {
    const std::string text = BeanText(bean);
    auto& target = AdCallback(position);
    // The true makes the reward, not the close, run the callback.
    target.SetPending(std::move(callback), true);
    return Call(M::ShowRewardAd, false, position, text, target.javaObject());
}

// False also stands for an SDK out of reach, so ShowInterstitial then drops its callback.
bool SdkAndroidProxy::HadCache(int position) {
    return Call(M::HadCache, false, position);
}

void SdkAndroidProxy::AdPageShow(int position, const SdkStaticsBean* bean) {
    CallVoid(M::AdPageShow, position, BeanText(bean));
}

void SdkAndroidProxy::AdPageClick(int position, const SdkStaticsBean* bean) {
    CallVoid(M::AdPageClick, position, BeanText(bean));
}

// Before the first show this creates the position's object with no pending callback; later shows
// hand the same Java object to the SDK.
void SdkAndroidProxy::AddAdListener(int position, const interf::AdAction&) {
    // The action stays in the facade's registry; an existing object keeps its pending show.
    auto& target = AdCallback(position);
    CallVoid(M::AddAdListener, position, target.javaObject());
}

// Nothing is forwarded: the method table has no entry for it.
void SdkAndroidProxy::OnGameEnter() {}

void SdkAndroidProxy::Jump2PrivacyCenter() {
    CallVoid(M::Jump2PrivacyCenter);
}
void SdkAndroidProxy::Jump2TermsUseCenter() {
    CallVoid(M::Jump2TermsUseCenter);
}
void SdkAndroidProxy::Jump2Email() {
    CallVoid(M::Jump2Email);
}
void SdkAndroidProxy::Jump2GpMark() {
    CallVoid(M::Jump2GpMark);
}
void SdkAndroidProxy::Jump2FbPage() {
    CallVoid(M::Jump2FbPage);
}

bool SdkAndroidProxy::IsLoadingReady() {
    return Call(M::IsLoadingReady, false);
}
// The 0 is also the answer when the SDK can't be reached, so callers can't tell the two apart; the
// counts below work the same way.
int SdkAndroidProxy::GetNotchScreen() {
    return Call(M::GetNotchScreen, 0);
}
int SdkAndroidProxy::GetRewardAdTimes() {
    return Call(M::GetRewardAdTimes, 0);
}
int SdkAndroidProxy::GetFullAdTimes() {
    return Call(M::GetFullAdTimes, 0);
}
bool SdkAndroidProxy::GetLogSwitch() {
    return Call(M::GetLogSwitch, false);
}
std::string SdkAndroidProxy::GetCrashReportId() {
    return Call(M::GetCrashReportId, std::string());
}
bool SdkAndroidProxy::IsUpdateUser() {
    return Call(M::IsUpdateUser, false);
}

void SdkAndroidProxy::PostAbRequest(const std::string& group) {
    CallVoid(M::PostAbRequest, group);
}

// An empty text can mean a failed call as well as empty content, so a caller has to accept it
// before parsing.
std::string SdkAndroidProxy::GetAbContent(const std::string& group) {
    return Call(M::GetAbContent, std::string(), group);
}

// Answers 0 when the call fails, which is not a usable time.
int64_t SdkAndroidProxy::GetCurrentNtpTime() {
    return Call(M::GetCurrentNtpTime, int64_t{0});
}

bool SdkAndroidProxy::HadInitNtpTime() {
    return Call(M::HadInitNtpTime, false);
}

// The action isn't used here: the callback object reports to SdkMgr by group name. Each call adds
// another object, also for a group that already has one, and the object is stored before Java
// learns of it.
void SdkAndroidProxy::AddAbListener(const std::string& group, const interf::AbAction&) {
    auto& target = *_abCallbacks.emplace_back(std::make_unique<SdkAbAndroidCallbackImp>(group));
    CallVoid(M::AddAbListener, group, target.javaObject());
}

void SdkAndroidProxy::AddNtpListener(Callback callback) {
    // The callback moves into the new object, unlike an A/B action, which this class leaves aside.
    auto& target = *_ntpCallbacks.emplace_back(
        std::make_unique<SdkNtpAndroidCallbackImp>(std::move(callback)));
    CallVoid(M::AddNtpListener, target.javaObject());
}

void SdkAndroidProxy::Statics512(const std::string& eventName, const std::string& ebk1,
                                 const std::string& ebk2, const StaticsParams& expands) {
    // Both keys and the extra parameters are folded into one text, so Java gets two strings: the
    // event name and the record.
    CallVoid(M::Statics512, eventName, SdkStaticsBean::Convert2StaticsString(ebk1, ebk2, &expands));
}

void SdkAndroidProxy::Statics513(const std::string& eventName, const std::string& ebk1,
                                 const std::string& ebk2, const StaticsParams& expands) {
    CallVoid(M::Statics513, eventName, SdkStaticsBean::Convert2StaticsString(ebk1, ebk2, &expands));
}

std::string SdkAndroidProxy::GetEmail() {
    return Call(M::GetEmail, std::string());
}
std::string SdkAndroidProxy::GetAppName() {
    return Call(M::GetAppName, std::string());
}
void SdkAndroidProxy::Jump2EmailForReal() {
    CallVoid(M::Jump2EmailForReal);
}
// Reads as offline when the SDK is out of reach.
bool SdkAndroidProxy::IsNetworkOk() {
    return Call(M::IsNetworkOk, false);
}
// Empty when the call fails, like the language and country codes below.
std::string SdkAndroidProxy::GetCurrentRegion() {
    return Call(M::GetCurrentRegion, std::string());
}
std::string SdkAndroidProxy::GetSysLanguageCode() {
    return Call(M::GetSysLanguageCode, std::string());
}
std::string SdkAndroidProxy::GetSysCountryCode() {
    return Call(M::GetSysCountryCode, std::string());
}

// Answered without the SDK.
void SdkAndroidProxy::SetAddGoldCallback(std::function<void(int)>) {}
// The callback is neither stored nor run, and the same holds for the other setters in this group.
void SdkAndroidProxy::SetAddTipsCallback(std::function<void(const std::string&)>) {}
void SdkAndroidProxy::SetIDFACallback(Callback) {}
float SdkAndroidProxy::CanShowIdfaIcon() {
    return 0.0f;
}
// Answers false for every argument, without calling Java.
bool SdkAndroidProxy::Jump2Idfa(int) {
    return false;
}
void SdkAndroidProxy::IdfaShow() {}
void SdkAndroidProxy::IdfaClick() {}
// The predicate is dropped and never asked.
void SdkAndroidProxy::SetWithDrawDollarHideIDFA(std::function<bool()>) {}

}  // namespace Sdk::imp
