/*
 * Forwards the game's SDK calls to one implementation object and keeps the listener lists that sit
 * above it. OnGameInit creates or adopts that object, starts it, reads its log switch and then
 * hands over the listeners collected so far; forwarding calls made while there is no
 * implementation throw. Remote values go from the implementation's raw text through a per-group
 * parse cache to a strict typed conversion, and a failure there ends in the caller's default.
 * Notifications run over a copy of a list but check the live one, so listeners may change the
 * registries while being called.
 */
#include "sdk/SdkMgr.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/JsonText.h"
#include "framework/World.h"
#include "sdk/DebugUtils.h"

// The bridge's header is compiled wherever JNI is, so the Android build's include cannot rot.
#if defined(__ANDROID__) || MEWVALE_WITH_JNI
#include "sdk/imp/SdkAndroidProxy.h"
#endif
#ifndef __ANDROID__
#include "sdk/imp/SdkDefaultProxy.h"
#endif

namespace Sdk {

namespace {
std::unique_ptr<SdkMgr> g_instance;
// Kept outside the facade, so it survives the teardown that destroys g_instance and applies to the
// next facade too.
std::function<std::unique_ptr<interf::ISdk>()> g_launchImplementation;
// Atomic because other threads read it, while g_instance and the facade's own _needLog are for the
// main thread.
std::atomic<bool> g_needLog{false};

const std::string kPrefix = std::string(SdkMgr::LOG_TAG) + "--";

// A failed conversion of a remote value; the message becomes the error line.
struct ConvertError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The whole trimmed text has to be a number: " +12 " gives 12, while "12a", "1.5" and a blank text
// throw, as does a value beyond 64 bits.
int64_t ParseInteger(const std::string& text) {
    std::string t = Trim(text);
    // std::from_chars does not accept a leading plus sign.
    if (!t.empty() && t.front() == '+') t.erase(0, 1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw ConvertError("could not convert string to integer: " + text);
    return value;
}

double ParseNumber(const std::string& text) {
    const std::string t = Trim(text);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // std::from_chars also reads "inf" and "nan", so the finite check is what keeps those out of
    // the game's values.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        throw ConvertError("could not convert string to number: " + text);
    return value;
}

template <class T>
T Convert(const nlohmann::ordered_json& member);

// Accepts a JSON integer, a float without a fraction, or a text holding an integer: 3, 3.0 and "3"
// all give 3, while 3.5 and true throw. Each branch widens to 64 bits first, so the one range
// check at the end serves them all.
template <>
int Convert<int>(const nlohmann::ordered_json& member) {
    int64_t value = 0;
    if (member.is_number_integer()) {
        // Checked before the signed read, which would turn such a large unsigned value into a
        // negative one.
        if (member.is_number_unsigned() &&
            member.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            throw ConvertError("value is out of range for an integer: " + member.dump());
        value = member.get<int64_t>();
    } else if (member.is_number_float()) {
        const double d = member.get<double>();
        if (d != std::floor(d)) throw ConvertError("value is not an integer: " + member.dump());
        // The limit comes before the cast because converting a double that does not fit into
        // int64_t is undefined. A value such as 3e9 passes here and is refused by the int range
        // check below.
        if (std::fabs(d) > 9.0e15)
            throw ConvertError("value is out of range for an integer: " + member.dump());
        value = static_cast<int64_t>(d);
    } else if (member.is_string()) {
        value = ParseInteger(member.get<std::string>());
    } else {
        throw ConvertError("value is not an integer: " + member.dump());
    }
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw ConvertError("value is out of range for an integer: " + member.dump());
    return static_cast<int>(value);
}

template <>
float Convert<float>(const nlohmann::ordered_json& member) {
    if (member.is_number()) return member.get<float>();
    if (member.is_string()) return static_cast<float>(ParseNumber(member.get<std::string>()));
    throw ConvertError("value is not a number: " + member.dump());
}

// Takes a JSON boolean or the texts "true" and "false" in any letter case, with blanks around them
// ignored. Numbers are not read as switches: both 1 and "1" throw, so GetAB then returns its
// default.
template <>
bool Convert<bool>(const nlohmann::ordered_json& member) {
    if (member.is_boolean()) return member.get<bool>();
    if (member.is_string()) {
        std::string t = Trim(member.get<std::string>());
        std::transform(t.begin(), t.end(), t.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (t == "true") return true;
        if (t == "false") return false;
    }
    throw ConvertError("value is not a boolean: " + member.dump());
}

template <>
std::string Convert<std::string>(const nlohmann::ordered_json& member) {
    if (member.is_string()) return member.get<std::string>();
    // Numbers and booleans become their JSON spelling, so 2 gives "2" and true gives "true";
    // objects and arrays fall through to the throw.
    if (member.is_primitive()) return member.dump();
    throw ConvertError("value is not a text: " + member.dump());
}

// Duplicates are found with ==, which std::function does not offer between two callables, so the
// action types have to provide their own comparison. RemoveItem and Notify rely on the same
// comparison.
template <class List, class Item>
void AppendOnce(List& list, const Item& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class List, class Item>
void RemoveItem(List& list, const Item& item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Returns null for an unknown key. The pointer leads into the outer vector, so it must not be kept
// across an insertion of a new key, which may move the lists.
template <class Lists, class Key>
auto* FindList(Lists& lists, const Key& key) {
    auto it = std::find_if(lists.begin(), lists.end(),
                           [&](const auto& entry) { return entry.first == key; });
    return it == lists.end() ? nullptr : &it->second;
}

// Calls a snapshot of the list, skipping actions removed meanwhile: a listener may add or
// remove listeners of the same list from inside its notification.
template <class Action, class GetList, class... Args>
void Notify(const std::vector<Action>& current, GetList getLive, Args... args) {
    const std::vector<Action> snapshot = current;
    for (const Action& action : snapshot) {
        // Looked up again for every action, because the previous one may have added a key and
        // moved the lists. For example, with A, B and C registered, if A removes B and adds D,
        // this round calls A and C only.
        const std::vector<Action>* live = getLive();
        if (!live || std::find(live->begin(), live->end(), action) == live->end()) continue;
        action(args...);
    }
}
}  // namespace

// Teardown empties g_instance, so a later call builds a fresh facade, without the old listeners or
// implementation, and registers its own teardown hook.
SdkMgr& SdkMgr::Instance() {
    if (!g_instance) {
        g_instance.reset(new SdkMgr());
        Master::World::AtDestroy([] { g_instance.reset(); });
    }
    return *g_instance;
}

bool SdkMgr::HasInstance() {
    return g_instance != nullptr;
}

// Holds one entry per group, replaced whole when the group's text differs from the text it was
// parsed from. The text itself is the cache key, so no separate invalidation call is needed.
struct SdkMgr::AbContentCache {
    struct Entry {
        std::string group;
        std::string content;
        nlohmann::ordered_json json;
        bool failed = false;
        // Why the content does not parse.
        std::string error;
    };
    std::vector<Entry> entries;

    // The content parsed, or a throw with the reason it does not parse.
    const nlohmann::ordered_json& Parsed(const std::string& group, const std::string& content) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&group](const Entry& e) { return e.group == group; });
        if (it == entries.end() || it->content != content) {
            Entry entry{group, content, {}, false, {}};
            try {
                entry.json = Master::JsonText::Parse(content);
            } catch (const std::exception& e) {
                // The failure is stored like a result, so unchanged bad text is not parsed again,
                // yet every read still throws the same reason.
                entry.failed = true;
                entry.error = e.what();
            }
            if (it == entries.end()) {
                it = entries.insert(entries.end(), std::move(entry));
            } else {
                *it = std::move(entry);
            }
        }
        if (it->failed) throw std::runtime_error(it->error);
        // The reference points into the entries vector and holds only until the next call, which
        // may replace this entry or move them all.
        return it->json;
    }
};

// Constructor and destructor are defined in this source because AbContentCache is an incomplete
// type in the header, and the unique_ptr needs the full type to delete it.
SdkMgr::SdkMgr() : _abCache(std::make_unique<AbContentCache>()) {}
// Clears the process-wide switch, which would otherwise outlive the facade. Members are then
// destroyed in reverse order, so the implementation goes first, while the registries still exist.
SdkMgr::~SdkMgr() {
    g_needLog.store(false);
}

bool SdkMgr::NeedLogOnAnyThread() {
    return g_needLog.load();
}

// Only stores the object and destroys any earlier one; starting it and handing over waiting
// listeners is left to OnGameInit.
void SdkMgr::SetImplementation(std::unique_ptr<interf::ISdk> sdk) {
    _sdk = std::move(sdk);
}

void SdkMgr::SetLaunchImplementation(std::function<std::unique_ptr<interf::ISdk>()> create) {
    g_launchImplementation = std::move(create);
}

// The launch option takes precedence over the platform's choice on every platform.
std::unique_ptr<interf::ISdk> SdkMgr::CreatePlatformSdk() {
    if (g_launchImplementation) return g_launchImplementation();
#ifdef __ANDROID__
    return std::make_unique<imp::SdkAndroidProxy>();
#else
    return imp::SdkDefaultProxy::create();
#endif
}

// Checks only that an object is present, so one installed through SetImplementation passes even
// before OnGameInit has started it.
interf::ISdk& SdkMgr::sdk() {
    if (!_sdk) throw std::logic_error(kPrefix + "the SDK is used before OnGameInit");
    return *_sdk;
}

void SdkMgr::Log(const std::string& what) const {
    DebugUtils::Log(kPrefix + what);
}

// The order matters: the implementation has to exist and be started before it is asked for the log
// switch, and both copies of the switch are set before any listener is handed over.
void SdkMgr::OnGameInit() {
    Log("OnGameInit");
    if (!_sdk) _sdk = CreatePlatformSdk();
    _sdk->OnGameInit();
    _needLog = GetLogSwitch();
    g_needLog.store(_needLog);
    // Listeners added before start-up are registered now.
    for (const auto& [abName, list] : abCallbacks) {
        // Only the first action is handed over for each group; PostAbListener is what reaches the
        // whole list.
        if (!list.empty()) _sdk->AddAbListener(abName, list.front());
    }
    for (const auto& [position, list] : adCallbacks) {
        if (!list.empty()) _sdk->AddAdListener(position, list.front());
    }
    // The implementation gets one lambda for the entire list, so later additions and removals take
    // effect without telling it.
    if (ntpCallbacks) _sdk->AddNtpListener([this] { OnNtpCallback(); });
}

// Asks the implementation each time and does not update the stored switches; those keep the value
// read in OnGameInit.
bool SdkMgr::GetLogSwitch() {
    Log("GetLogSwitch");
    return sdk().GetLogSwitch();
}

void SdkMgr::OnGameEnter() {
    Log("OnGameEnter");
    sdk().OnGameEnter();
}

bool SdkMgr::IsLoadingReady() {
    Log("IsLoadingReady");
    return sdk().IsLoadingReady();
}

void SdkMgr::Jump2PrivacyCenter() {
    Log("Jump2PrivacyCenter");
    sdk().Jump2PrivacyCenter();
}

void SdkMgr::Jump2TermsUseCenter() {
    Log("Jump2TermsUseCenter");
    sdk().Jump2TermsUseCenter();
}

void SdkMgr::Jump2Email() {
    Log("Jump2Email");
    sdk().Jump2Email();
}

void SdkMgr::Jump2GpMark() {
    Log("Jump2GpMark");
    sdk().Jump2GpMark();
}

void SdkMgr::Jump2FbPage() {
    Log("Jump2FbPage");
    sdk().Jump2FbPage();
}

int SdkMgr::GetNotchScreen() {
    Log("GetNotchScreen");
    return sdk().GetNotchScreen();
}

bool SdkMgr::IsUpdateUser() {
    Log("IsUpdateUser");
    return sdk().IsUpdateUser();
}

int SdkMgr::GetRewardAdTimes() {
    Log("GetRewardAdTimes");
    return sdk().GetRewardAdTimes();
}

int SdkMgr::GetFullAdTimes() {
    Log("GetFullAdTimes");
    return sdk().GetFullAdTimes();
}

std::string SdkMgr::GetCrashReportId() {
    return sdk().GetCrashReportId();
}
std::string SdkMgr::GetEmail() {
    return sdk().GetEmail();
}
std::string SdkMgr::GetAppName() {
    return sdk().GetAppName();
}
void SdkMgr::Jump2EmailForReal() {
    sdk().Jump2EmailForReal();
}
bool SdkMgr::IsNetworkOk() {
    return sdk().IsNetworkOk();
}
std::string SdkMgr::GetCurrentRegion() {
    return sdk().GetCurrentRegion();
}
std::string SdkMgr::GetSysLanguageCode() {
    return sdk().GetSysLanguageCode();
}
std::string SdkMgr::GetSysCountryCode() {
    return sdk().GetSysCountryCode();
}

void SdkMgr::SetAddGoldCallback(std::function<void(int)> callback) {
    sdk().SetAddGoldCallback(std::move(callback));
}

void SdkMgr::SetAddTipsCallback(std::function<void(const std::string&)> callback) {
    sdk().SetAddTipsCallback(std::move(callback));
}

void SdkMgr::SetIDFACallback(Callback callback) {
    sdk().SetIDFACallback(std::move(callback));
}

void SdkMgr::SetWithDrawDollarHideIDFA(std::function<bool()> predicate) {
    sdk().SetWithDrawDollarHideIDFA(std::move(predicate));
}

float SdkMgr::CanShowIdfaIcon() {
    return sdk().CanShowIdfaIcon();
}
void SdkMgr::ClickIdfaButton() {
    sdk().IdfaClick();
}
void SdkMgr::IdfaButtonShow() {
    sdk().IdfaShow();
}
// Differs from JumpIdfaOnClickIcon only in the number passed, 4 here and 3 there; both discard the
// result.
void SdkMgr::JumpIdfaOnGame() {
    (void)sdk().Jump2Idfa(4);
}
void SdkMgr::JumpIdfaOnClickIcon() {
    (void)sdk().Jump2Idfa(3);
}

void SdkMgr::LoadAd(int position) {
    Log("loadAd," + std::to_string(position));
    sdk().LoadAd(position);
}

bool SdkMgr::ShowOpenAd(int position, const SdkStaticsBean* bean, Callback callback) {
    Log("ShowOpenAd," + std::to_string(position));
    return sdk().ShowOpenAd(position, bean, std::move(callback));
}

bool SdkMgr::ShowAd(int position, const SdkStaticsBean* bean, Callback callback) {
    Log("ShowAd," + std::to_string(position));
    return sdk().ShowAd(position, bean, std::move(callback));
}

bool SdkMgr::Load2ShowAd(int position, const SdkStaticsBean* bean, Callback callback) {
    Log("Load2ShowAd," + std::to_string(position));
    return sdk().Load2ShowAd(position, bean, std::move(callback));
}

void SdkMgr::LoadRewardAd(int position) {
    Log("LoadRewardAd," + std::to_string(position));
    sdk().LoadRewardAd(position);
}

// The bean may be null: the log line then says "null", and the null pointer is forwarded as it is.
void SdkMgr::Load2ShowRewardAd(int position, const SdkStaticsBean* bean, Callback callback) {
    // The misspelt lines are the ones the log tooling searches for.
    Log("Load2ShowRewsardAd--staticsBean==" + (bean ? bean->Convert2String() : "null"));
    Log("Load2ShowRewsardAd," + std::to_string(position));
    sdk().Load2ShowRewardAd(position, bean, std::move(callback));
}

bool SdkMgr::ShowRewardAd(int position, const SdkStaticsBean* bean, Callback callback) {
    Log("Load2ShowRewardAd," + std::to_string(position));
    return sdk().ShowRewardAd(position, bean, std::move(callback));
}

bool SdkMgr::HadCache(int position) {
    Log("HadCache," + std::to_string(position));
    return sdk().HadCache(position);
}

void SdkMgr::AdPageShow(int position, const SdkStaticsBean* bean) {
    Log("AdPageShow," + std::to_string(position));
    sdk().AdPageShow(position, bean);
}

void SdkMgr::AdPageClick(int position, const SdkStaticsBean* bean) {
    Log("AdPageClick," + std::to_string(position));
    sdk().AdPageClick(position, bean);
}

void SdkMgr::PostAbRequest(const std::string& group) {
    sdk().PostAbRequest(group);
}
std::string SdkMgr::GetAbContent(const std::string& group) {
    return sdk().GetAbContent(group);
}

// Fetches the group's text on every call, so a changed remote value is seen at once, and only the
// parse is cached. With content {"ufo_cd":"30"} and a default of 60, an int read gives 30; with
// "abc" in its place, the conversion throws, an error line is logged and 60 comes back.
template <class T>
T SdkMgr::GetAB(const std::string& key, const std::string& childKey, T defaultValue) {
    const std::string content = GetAbContent(key);
    if (content.empty()) return defaultValue;
    try {
        const nlohmann::ordered_json& j = _abCache->Parsed(key, content);
        if (!j.is_object()) throw ConvertError("the content is not a JSON object");
        const auto it = j.find(childKey);
        if (it == j.end() || it->is_null()) return defaultValue;
        // An empty text counts as not set, so it gives the default without an error line, even
        // when T is std::string.
        if (it->is_string() && it->get_ref<const std::string&>().empty()) return defaultValue;
        return Convert<T>(*it);
    } catch (const std::exception& e) {
        DebugUtils::LogError(kPrefix + "GetAb,Err:" + e.what());
        return defaultValue;
    }
}

// The template's body is visible only in this source, so other sources link against these
// instantiations. A further type needs a Convert specialisation, a line here and its extern
// declaration in the header.
template int SdkMgr::GetAB<int>(const std::string&, const std::string&, int);
template float SdkMgr::GetAB<float>(const std::string&, const std::string&, float);
template bool SdkMgr::GetAB<bool>(const std::string&, const std::string&, bool);
template std::string SdkMgr::GetAB<std::string>(const std::string&, const std::string&,
                                                std::string);

int64_t SdkMgr::GetCurrentNtpTime() {
    return sdk().GetCurrentNtpTime();
}
bool SdkMgr::HadInitNtpTime() {
    return sdk().HadInitNtpTime();
}

void SdkMgr::Statics512(const std::string& eventName, const std::string& ebk1,
                        const std::string& ebk2, const StaticsParams& expands) {
    Log("Statics512," + eventName);
    sdk().Statics512(eventName, ebk1, ebk2, expands);
}

void SdkMgr::Statics513(const std::string& eventName, const std::string& ebk1,
                        const std::string& ebk2, const StaticsParams& expands) {
    Log("Statics513," + eventName);
    sdk().Statics513(eventName, ebk1, ebk2, expands);
}

// A known group just gains the action; only a new group goes to the implementation. Without an
// implementation the action waits in the list for OnGameInit.
void SdkMgr::AddAbListener(const std::string& abName, const AbAction& action) {
    Log("AddAbListener:" + abName);
    if (auto* list = FindList(abCallbacks, abName)) {
        AppendOnce(*list, action);
        return;
    }
    abCallbacks.emplace_back(abName, std::vector<AbAction>{action});
    if (_sdk) _sdk->AddAbListener(abName, action);
}

// The implementation is not told, and the group's entry stays even when its list becomes empty, so
// a later AddAbListener for that name joins the existing list.
void SdkMgr::RemoveAbListener(const std::string& abName, const AbAction& action) {
    Log("RemoveAbListener:" + abName);
    if (auto* list = FindList(abCallbacks, abName)) RemoveItem(*list, action);
}

void SdkMgr::PostAbListener(const std::string& abName, bool isCache) {
    const auto* list = FindList(abCallbacks, abName);
    if (!list) return;
    Notify(
        *list, [this, &abName] { return FindList(abCallbacks, abName); }, isCache);
}

void SdkMgr::PostAllAbListener(bool isCache) {
    // The names are copied first because a listener may add a group, which can move the entries of
    // abCallbacks in the middle of a loop over them.
    std::vector<std::string> names;
    for (const auto& entry : abCallbacks)
        names.push_back(entry.first);
    for (const auto& name : names)
        PostAbListener(name, isCache);
}

// Once the time is known the action runs inside this call, before it returns, so the caller must
// be ready for it. Otherwise the first action creates the list and registers the shared lambda,
// and later ones only join.
void SdkMgr::AddNtpListener(const NtpAction& action) {
    Log("AddNtpListener:");
    if (_sdk && _sdk->HadInitNtpTime()) {
        action();
        return;
    }
    if (ntpCallbacks) {
        AppendOnce(*ntpCallbacks, action);
        return;
    }
    ntpCallbacks.emplace(std::vector<NtpAction>{action});
    if (_sdk) _sdk->AddNtpListener([this] { OnNtpCallback(); });
}

// The list is not emptied afterwards, so a second call notifies the same actions again;
// RemoveNtpListener is what takes one out.
void SdkMgr::OnNtpCallback() {
    if (!ntpCallbacks) return;
    Notify(*ntpCallbacks, [this]() -> const std::vector<NtpAction>* {
        return ntpCallbacks ? &*ntpCallbacks : nullptr;
    });
}

void SdkMgr::RemoveNtpListener(const NtpAction& action) {
    Log("RemoveNtpListener:");
    if (ntpCallbacks) RemoveItem(*ntpCallbacks, action);
}

// Follows the same pattern as AddAbListener, keyed by position: the first action for a position
// also goes to the implementation if there is one, and later ones only join the list.
void SdkMgr::AddAdListener(int position, const AdAction& action) {
    if (auto* list = FindList(adCallbacks, position)) {
        AppendOnce(*list, action);
        return;
    }
    adCallbacks.emplace_back(position, std::vector<AdAction>{action});
    if (_sdk) _sdk->AddAdListener(position, action);
}

void SdkMgr::RemoveAdListener(int position, const AdAction& action) {
    if (auto* list = FindList(adCallbacks, position)) RemoveItem(*list, action);
}

// A position nobody has registered for is ignored. The lookup is repeated through the lambda, so a
// listener may remove itself or add another position during the call.
void SdkMgr::PostAdListener(int position, AdType type) {
    const auto* list = FindList(adCallbacks, position);
    if (!list) return;
    Notify(
        *list, [this, position] { return FindList(adCallbacks, position); }, type);
}

}  // namespace Sdk
