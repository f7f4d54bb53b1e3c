/*
 * Tests the Android bridge from end to end against the Java simulator. Calls go from the facade or
 * the bridge through JNI to the simulator, which records them; notifications come back on Java
 * threads, wait in a queue and are delivered to the listeners in the main thread's next frame. A
 * test therefore has to run frames before it can expect a notification, or before its absence
 * means anything. The fixture installs the bridge without starting the facade, so a test can
 * configure the simulator or add listeners before it calls OnGameInit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <thread>

#include "platform/java/JavaRuntime.h"
#include "platform/java/JavaString.h"
#include "platform/java/LocalFrame.h"
#include "sdk/SdkMgr.h"
#include "sdk/SdkStaticsBean.h"
#include "sdk/imp/SdkAbAndroidCallbackImp.h"
#include "sdk/imp/SdkAdAndroidCallbackImp.h"
#include "sdk/jni/JavaSdkWorld.h"

namespace Mewvale::Testing {
namespace {

using Platform::Log;
using Sdk::SdkMgr;
using Sdk::interf::AdType;

class SdkAndroidProxyTest : public JavaSdkWorld {
  protected:
    SdkMgr& sdk() { return SdkMgr::Instance(); }

    // The latest recorded call whose name is `name`; empty when there is none.
    static std::string LastCall(const std::string& name) {
        const auto calls = Calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->substr(0, it->find('|')) == name) return *it;
        }
        return {};
    }

    // A rewarded video of `position`, loaded and ready.
    void LoadVideo(int position) {
        bridge_->LoadRewardAd(position);
        // HadCache turns true once the simulator's load delay has passed. The assertion returns
        // from this helper alone, so the calling test goes on after a failure here.
        ASSERT_TRUE(RunUntil([&] { return bridge_->HadCache(position); }));
    }
};

TEST_F(SdkAndroidProxyTest, EveryOperationReachesJavaByNameWithItsArguments) {
    sdk().OnGameInit();
    // The bean and the parameters hold characters from outside ASCII, so the recorded texts also
    // prove that arguments survive the crossing.
    auto bean = Sdk::SdkStaticsBean::Builder().SetEbk1("ji_5").SetEbk2("二").Build();
    const std::string beanText = bean.Convert2String();
    Sdk::StaticsParams params{{"lv", "3"}, {"名", "猫😺"}};
    const std::string staticsText = Sdk::SdkStaticsBean::Convert2StaticsString("a", "b", &params);
    auto& b = *bridge_;
    struct Case {
        std::function<void()> call;
        std::string recorded;
    };
    // The recorded form is the method name and its arguments joined by "|". A null bean arrives as
    // empty text, hence the two bars in "ShowAd|1201||ISdkAdCallback", and a callback is recorded
    // by the name of its Java interface. An empty C++ callback is still passed as an object.
    const std::vector<Case> cases = {
        {[&] { b.LoadAd(1201); }, "LoadAd|1201"},
        {[&] { b.ShowOpenAd(1001, &bean, {}); }, "ShowOpenAd|1001|" + beanText + "|ISdkAdCallback"},
        {[&] { b.ShowAd(1201, nullptr, {}); }, "ShowAd|1201||ISdkAdCallback"},
        {[&] { b.Load2ShowAd(1201, &bean, {}); },
         "Load2ShowAd|1201|" + beanText + "|ISdkAdCallback"},
        {[&] { b.LoadRewardAd(1401); }, "LoadRewardAd|1401"},
        {[&] { b.Load2ShowRewardAd(1402, &bean, {}); },
         "Load2ShowRewardAd|1402|" + beanText + "|ISdkAdCallback"},
        {[&] { b.ShowRewardAd(1403, nullptr, {}); }, "ShowRewardAd|1403||ISdkAdCallback"},
        {[&] { b.HadCache(1201); }, "HadCache|1201"},
        {[&] { b.AdPageShow(1401, &bean); }, "AdPageShow|1401|" + beanText},
        {[&] { b.AdPageClick(1401, nullptr); }, "AdPageClick|1401|"},
        {[&] { b.AddAdListener(1401, {}); }, "AddAdListener|1401|ISdkAdCallback"},
        {[&] { b.AddAbListener("fun_game", {}); }, "AddAbListener|fun_game|ISdkAbCallback"},
        {[&] { b.AddNtpListener([] {}); }, "AddNtpListener|ISdkNtpCallback"},
        {[&] { b.PostAbRequest("组😺"); }, "PostAbRequest|组😺"},
        {[&] { b.GetAbContent("fun_shiwu"); }, "GetAbContent|fun_shiwu"},
        {[&] { b.GetCurrentNtpTime(); }, "GetCurrentNtpTime"},
        {[&] { b.HadInitNtpTime(); }, "HadInitNtpTime"},
        {[&] { b.Statics512("s_load", "a", "b", params); }, "Statics512|s_load|" + staticsText},
        {[&] { b.Statics513("ad_show", "a", "b", params); }, "Statics513|ad_show|" + staticsText},
        {[&] { b.GetLogSwitch(); }, "GetLogSwitch"},
        {[&] { b.GetCrashReportId(); }, "GetCrashReportId"},
        {[&] { b.IsUpdateUser(); }, "IsUpdateUser"},
        {[&] { b.GetEmail(); }, "GetEmail"},
        {[&] { b.GetAppName(); }, "GetAppName"},
        {[&] { b.Jump2EmailForReal(); }, "Jump2EmailForReal"},
        {[&] { b.IsNetworkOk(); }, "IsNetworkOk"},
        {[&] { b.GetCurrentRegion(); }, "GetCurrentRegion"},
        {[&] { b.GetSysLanguageCode(); }, "GetSysLanguageCode"},
        {[&] { b.GetSysCountryCode(); }, "GetSysCountryCode"},
        {[&] { b.Jump2PrivacyCenter(); }, "Jump2PrivacyCenter"},
        {[&] { b.Jump2TermsUseCenter(); }, "Jump2TermsUseCenter"},
        {[&] { b.Jump2Email(); }, "Jump2Email"},
        {[&] { b.Jump2GpMark(); }, "Jump2GpMark"},
        {[&] { b.Jump2FbPage(); }, "Jump2FbPage"},
        {[&] { b.IsLoadingReady(); }, "IsLoadingReady"},
        {[&] { b.GetNotchScreen(); }, "GetNotchScreen"},
        {[&] { b.GetRewardAdTimes(); }, "GetRewardAdTimes"},
        {[&] { b.GetFullAdTimes(); }, "GetFullAdTimes"},
    };
    // The facade asks for the log switch as it starts.
    ASSERT_EQ(Calls(), (std::vector<std::string>{"OnGameInit", "GetLogSwitch"}));
    for (const auto& c : cases) {
        // The count is taken first so that a call which never reached Java is reported as such,
        // instead of being compared with the record of the case before it.
        const size_t before = Calls().size();
        c.call();
        const auto calls = Calls();
        ASSERT_GT(calls.size(), before) << c.recorded << " did not reach Java";
        EXPECT_EQ(calls.back(), c.recorded);
    }
    // Every Java method of the bridge was found with its signature: none is missing.
    EXPECT_FALSE(LogHas(Log::Level::Error, "SdkCenter")) << "a Java method was not found";

    // The operations answered without the SDK call nothing.
    const size_t before = Calls().size();
    b.OnGameEnter();
    b.SetAddGoldCallback([](int) {});
    b.SetAddTipsCallback([](const std::string&) {});
    b.SetIDFACallback([] {});
    b.SetWithDrawDollarHideIDFA([] { return true; });
    EXPECT_EQ(b.CanShowIdfaIcon(), 0.0f);
    EXPECT_FALSE(b.Jump2Idfa(3));
    b.IdfaShow();
    b.IdfaClick();
    EXPECT_EQ(Calls().size(), before);
}

TEST_F(SdkAndroidProxyTest, AnswersCrossAsTheirJavaTypesAndTextsKeepEveryCharacter) {
    Configure("notch", "88");
    Configure("region", "日本");
    Configure("language", "ja");
    Configure("country", "JP");
    Configure("log", "true");
    Configure("crashId", "crash-😺");
    // Long enough that the content cannot be there before the first question.
    Configure("abDelayMillis", "300");
    // The facade asks for the log switch while it starts, so "log" has to be configured before
    // this line for NeedLog to answer true.
    sdk().OnGameInit();
    EXPECT_TRUE(sdk().NeedLog());
    EXPECT_EQ(sdk().GetNotchScreen(), 88);
    EXPECT_EQ(sdk().GetCurrentRegion(), "日本");
    EXPECT_EQ(sdk().GetSysLanguageCode(), "ja");
    EXPECT_EQ(sdk().GetSysCountryCode(), "JP");
    EXPECT_EQ(sdk().GetCrashReportId(), "crash-😺");
    EXPECT_EQ(sdk().GetAppName(), "Mewvale");
    EXPECT_TRUE(sdk().IsNetworkOk());
    EXPECT_FALSE(sdk().IsUpdateUser());
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // Both values are in milliseconds, so the tolerance is one minute: the answer has to follow
    // the system clock, not match it exactly.
    EXPECT_NEAR(static_cast<double>(sdk().GetCurrentNtpTime()), static_cast<double>(now), 60000.0);

    // A/B content arrives after its delay; a value changed on the server keeps its text.
    EXPECT_EQ(sdk().GetAbContent("fun_game"), "");
    ASSERT_TRUE(RunUntil([&] { return !sdk().GetAbContent("fun_game").empty(); }));
    EXPECT_EQ(sdk().GetAB<int>("fun_shiwu", "lucky_gift_open", -1), 3);
    // The value carries quotation marks as well as characters from outside ASCII, so it must
    // survive both the JSON content it is placed in and the crossing from Java.
    CallStrings("changeAbValue", "名前", "猫😺 \"é\"");
    EXPECT_EQ(sdk().GetAB<std::string>("fun_game", "名前", ""), "猫😺 \"é\"");
}

TEST_F(SdkAndroidProxyTest, TextsCrossJniAsUtf16WithoutLoss) {
    JNIEnv* env = Platform::Java::JavaRuntime::Env();
    // javaLength counts UTF-16 units, which is what GetStringLength returns, and back is the text
    // expected after the return trip. It differs from utf8 where the input is not valid UTF-8.
    struct Case {
        std::string utf8;
        jsize javaLength;
        std::string back;
    };
    // The text with a NUL is built with an explicit length of 3, because a plain literal would end
    // at the NUL. "\xff" and "a" are separate literals, since "a" is a hex digit and would be read
    // into the escape. "\xE6\x97" is a three-byte character cut after two bytes; both bytes are
    // replaced on their own, so the Java length is 2.
    const std::vector<Case> cases = {
        {"", 0, ""},
        {"Mewvale", 7, "Mewvale"},
        {"café", 4, "café"},
        {"日本語", 3, "日本語"},
        // Beyond the BMP: a surrogate pair in Java, one four-byte character again here.
        {"😺", 2, "😺"},
        // A NUL inside the text is a character like any other.
        {std::string("a\0b", 3), 3, std::string("a\0b", 3)},
        // Bytes that are no UTF-8 become U+FFFD instead of breaking the string.
        {"\xff"
         "a",
         2,
         "\xEF\xBF\xBD"
         "a"},
        {"\xE6\x97", 2, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        // A frame for each case releases that case's string before the next one is made.
        Platform::Java::LocalFrame frame(env);
        jstring text = Platform::Java::JavaString::ToJava(env, c.utf8);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(env->GetStringLength(text), c.javaLength) << c.back;
        EXPECT_EQ(Platform::Java::JavaString::FromJava(env, text), c.back);
    }
}

TEST_F(SdkAndroidProxyTest, CallbacksFromManyJavaThreadsArriveOnTheMainThreadInOrderExactlyOnce) {
    sdk().OnGameInit();
    constexpr int kFirst = 7000;
    constexpr int kThreads = 8;
    constexpr int kRounds = 150;
    const auto mainThread = std::this_thread::get_id();
    // This map has no lock because the callbacks are expected on the main thread; the atomic
    // counter is there to record a callback that arrives elsewhere.
    std::map<int, std::vector<AdType>> seen;
    std::atomic<int> offMain{0};
    std::vector<SdkMgr::AdAction> actions;
    for (int p = kFirst; p < kFirst + kThreads; ++p) {
        // The position is captured by value, since p changes with the loop, while the map and the
        // counter are shared by all the listeners.
        actions.emplace_back([p, &seen, &offMain, mainThread](AdType type) {
            if (std::this_thread::get_id() != mainThread) ++offMain;
            seen[p].push_back(type);
        });
        sdk().AddAdListener(p, actions.back());
    }

    // Eight threads send 150 rounds of four events, 4800 in all. They must all be queued by the
    // time this returns, because a single frame is expected to deliver them.
    CallInts("burst", kFirst, kThreads, kRounds);
    // Everything waits for the main thread's next frame.
    EXPECT_TRUE(seen.empty());
    RunFrame(1.0 / 60.0);

    const std::vector<AdType> round = {AdType::AdShow, AdType::AdClick, AdType::AdReward,
                                       AdType::AdClose};
    for (int p = kFirst; p < kFirst + kThreads; ++p) {
        std::vector<AdType> expected;
        for (int r = 0; r < kRounds; ++r)
            expected.insert(expected.end(), round.begin(), round.end());
        // Order is checked within a position. How the eight threads interleave with one another is
        // left open.
        EXPECT_EQ(seen[p], expected) << "position " << p;
    }
    EXPECT_EQ(offMain.load(), 0);
    RunFrame(1.0 / 60.0);
    // The second frame must find nothing left to deliver, so the count stays at 4 * 150 = 600.
    EXPECT_EQ(seen[kFirst].size(), round.size() * kRounds) << "a notification ran twice";
}

TEST_F(SdkAndroidProxyTest, RewardedVideoRunsItsCallbackOnTheRewardAndAClosedOneNever) {
    struct Case {
        const char* video;
        int rewards;
        std::vector<AdType> events;
    };
    // Both videos end with AdClose; what separates them is AdReward, and the callback must follow
    // that event and not the closing.
    for (const Case& c : {Case{"reward", 1, {AdType::AdShow, AdType::AdReward, AdType::AdClose}},
                          Case{"close", 0, {AdType::AdShow, AdType::AdClose}}}) {
        SCOPED_TRACE(c.video);
        // Taking the fixture down and setting it up by hand gives each case a fresh world,
        // simulator and bridge. The first pass ends the set-up the test framework made, and the
        // framework takes down the last one.
        JavaSdkWorld::TearDown();
        JavaSdkWorld::SetUp();
        Configure("video", c.video);
        sdk().OnGameInit();
        std::vector<AdType> events;
        sdk().AddAdListener(1401, SdkMgr::AdAction([&](AdType t) { events.push_back(t); }));
        LoadVideo(1401);
        int rewards = 0;
        EXPECT_TRUE(sdk().ShowRewardAd(1401, nullptr, [&] { ++rewards; }));
        // Nothing is paid while the video plays.
        EXPECT_EQ(rewards, 0);
        // Waits for the number of events and not for the reward, since in the "close" case there
        // is no reward to wait for.
        ASSERT_TRUE(RunUntil([&] { return events.size() == c.events.size(); }));
        // One more frame lets anything still queued run before the rewards are counted.
        RunFrame(1.0 / 60.0);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(events, c.events);
        // The callback object keeps the latest event, so after a rewarded video it holds AdClose
        // and no longer AdReward.
        EXPECT_EQ(bridge_->AdCallbackOf(1401)->adType(), AdType::AdClose);
    }
}

TEST_F(SdkAndroidProxyTest, OnlyTheLatestShowOfAPositionCanRunItsCallback) {
    sdk().OnGameInit();
    // The first show needs a loaded video so that it starts at once and is still playing when the
    // second is asked for.
    LoadVideo(1401);
    int first = 0;
    int second = 0;
    sdk().Load2ShowRewardAd(1401, nullptr, [&] { ++first; });
    // The second show loads a new video, which plays after the first.
    sdk().Load2ShowRewardAd(1401, nullptr, [&] { ++second; });
    // Waiting for two counted videos as well as the second callback makes sure that the first
    // video had its chance to pay out. Without the count, a zero in first would prove less.
    ASSERT_TRUE(RunUntil([&] { return sdk().GetRewardAdTimes() >= 2 && second == 1; }));
    // The first video's reward came before the second's; let anything late arrive.
    RunUntil([] { return false; }, std::chrono::milliseconds(100));
    // The second request took over the position's callback, so the first stays unpaid even though
    // its video was played.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SdkAndroidProxyTest, InterstitialRunsItsCallbackOnCloseOnlyWhenItWasCached) {
    sdk().OnGameInit();
    // Both requests made without a cached ad share this counter, so a single check at the end
    // covers them.
    int uncached = 0;
    EXPECT_FALSE(sdk().ShowAd(1201, nullptr, [&] { ++uncached; }));
    // Load2ShowAd of a position with nothing cached loads and shows it later, without the
    // callback: it was asked for while nothing was there.
    sdk().Load2ShowAd(1201, nullptr, [&] { ++uncached; });
    // The ad was shown later after all, which proves that the missing callback is not simply a
    // missing ad.
    ASSERT_TRUE(RunUntil([&] { return sdk().GetFullAdTimes() == 1; }));
    // An interstitial lasts 50 ms in this set-up, so 150 ms leaves time for its close event to
    // arrive. The condition is never true, which makes RunUntil a plain wait whose result is
    // ignored.
    RunUntil([] { return false; }, std::chrono::milliseconds(150));
    EXPECT_EQ(uncached, 0);

    sdk().LoadAd(1201);
    ASSERT_TRUE(RunUntil([&] { return sdk().HadCache(1201); }));
    int cached = 0;
    // True tells that the ad was cached when it was asked for, and this is the case in which the
    // callback is kept for the close.
    EXPECT_TRUE(sdk().Load2ShowAd(1201, nullptr, [&] { ++cached; }));
    ASSERT_TRUE(RunUntil([&] { return cached == 1; }));
    EXPECT_EQ(bridge_->AdCallbackOf(1201)->adType(), AdType::AdClose);
}

TEST_F(SdkAndroidProxyTest, NotificationsForAnotherPositionOrGroupAreIgnoredWithoutALine) {
    // The test looks for info lines both present and absent, so logging is turned up for its
    // duration and turned down again at the end.
    Platform::Log::SetQuiet(false);
    // The SDK itself stays silent meanwhile.
    Configure("abDelayMillis", "600000");
    sdk().OnGameInit();
    std::vector<AdType> ads;
    sdk().AddAdListener(1401, SdkMgr::AdAction([&](AdType t) { ads.push_back(t); }));
    std::vector<bool> abs;
    sdk().AddAbListener("fun_game", SdkMgr::AbAction([&](bool c) { abs.push_back(c); }));
    // The callback object registered for 1401 is called directly, in the place of the Java side,
    // so that it can be given a position that is not its own.
    auto* ad = bridge_->AdCallbackOf(1401);
    ASSERT_NE(ad, nullptr);
    ad->OnAdShow(1201);
    ad->OnRewarded(1201);
    // This object is made by the test and is not registered with the SDK. What it accepts still
    // reaches the facade's listeners of that group, as the second half shows.
    Sdk::imp::SdkAbAndroidCallbackImp other("fun_game");
    other.OnAbSuccess("fun_rate", true);
    // Without this frame the lists would be empty even if the notifications had been accepted and
    // were waiting in the queue.
    RunFrame(1.0 / 60.0);
    EXPECT_TRUE(ads.empty());
    EXPECT_TRUE(abs.empty());
    EXPECT_FALSE(LogHas(Log::Level::Info, "OnAdShow,1201"));
    EXPECT_FALSE(LogHas(Log::Level::Info, "OnRewarded,1201"));
    // The same object's own position and group go through, with their line.
    ad->OnAdShow(1401);
    other.OnAbSuccess("fun_game", true);
    RunFrame(1.0 / 60.0);
    EXPECT_EQ(ads, std::vector<AdType>{AdType::AdShow});
    EXPECT_EQ(abs, std::vector<bool>{true});
    EXPECT_TRUE(LogHas(Log::Level::Info, "SdkManager_Game--OnAdShow,1401--thread:"));
    Platform::Log::SetQuiet(true);
}

TEST_F(SdkAndroidProxyTest, AbAndNtpNotificationsReachTheirListenersOnTheMainThread) {
    // The listeners are there before the content comes: it arrives fresh, not from the cache.
    Configure("abDelayMillis", "300");
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::pair<std::string, bool>> ab;
    bool abOffMain = false;
    for (const char* group : {"fun_game", "fun_rate"}) {
        // The group name is copied into the action as a string, because the loop variable is gone
        // by the time the notification arrives. The results are captured by reference and outlive
        // the waits below.
        sdk().AddAbListener(group, SdkMgr::AbAction([&, group = std::string(group)](bool isCache) {
                                abOffMain = abOffMain || std::this_thread::get_id() != mainThread;
                                ab.emplace_back(group, isCache);
                            }));
    }
    int ntp = 0;
    sdk().AddNtpListener(SdkMgr::NtpAction([&] { ++ntp; }));
    // Started after the listeners were added: the facade keeps them until now and registers them
    // with the SDK here.
    sdk().OnGameInit();
    ASSERT_TRUE(RunUntil([&] { return ab.size() == 2 && ntp == 1; }));
    EXPECT_EQ(
        ab, (std::vector<std::pair<std::string, bool>>{{"fun_game", false}, {"fun_rate", false}}));
    EXPECT_FALSE(abOffMain);
    EXPECT_TRUE(sdk().HadInitNtpTime());

    // The server's change reaches each group's listeners once; a request refreshes one group.
    CallStrings("changeAbValue", "fun_rate_state", "2");
    // The change notifies both groups although the value's name points to one of them: 2 entries
    // become 4. The request that follows names a single group and adds one, making 5.
    ASSERT_TRUE(RunUntil([&] { return ab.size() == 4; }));
    sdk().PostAbRequest("fun_rate");
    ASSERT_TRUE(RunUntil([&] { return ab.size() == 5; }));
    EXPECT_EQ(ab.back(), (std::pair<std::string, bool>{"fun_rate", false}));
    RunUntil([] { return false; }, std::chrono::milliseconds(100));
    // The wait before this catches a late repeat, so the exact count shows that neither the change
    // nor the request was delivered twice.
    EXPECT_EQ(ab.size(), 5u);
    EXPECT_EQ(ntp, 1);
}

TEST_F(SdkAndroidProxyTest, JavaExceptionIsLoggedAndAnsweredWithTheNeutralValue) {
    sdk().OnGameInit();
    // The simulator takes a list of method names separated by commas and throws in each of them.
    // The list covers different result types, so false, 0, an empty text and a call without a
    // result are all seen.
    Configure("throw", "HadCache,GetAppName,ShowRewardAd,GetNotchScreen,Jump2Email");
    int rewards = 0;
    EXPECT_FALSE(sdk().HadCache(1401));
    EXPECT_EQ(sdk().GetAppName(), "");
    EXPECT_EQ(sdk().GetNotchScreen(), 0);
    // A show that failed in Java counts as refused, so its reward callback must not run; the
    // counter is checked after the later calls.
    EXPECT_FALSE(sdk().ShowRewardAd(1401, nullptr, [&] { ++rewards; }));
    sdk().Jump2Email();
    EXPECT_TRUE(LogHas(Log::Level::Error,
                       "SdkCenter.HadCache threw java.lang.IllegalStateException: simulated "
                       "failure in HadCache"));
    EXPECT_TRUE(LogHas(Log::Level::Error, "SdkCenter.Jump2Email threw"));
    // Later calls work: no exception was left pending.
    Configure("throw", "");
    EXPECT_EQ(sdk().GetAppName(), "Mewvale");
    EXPECT_EQ(rewards, 0);

    // A game callback that throws on the main thread is logged; the others still run.
    int others = 0;
    sdk().AddAdListener(7100, SdkMgr::AdAction([](AdType) { throw std::runtime_error("boom"); }));
    sdk().AddAdListener(7101, SdkMgr::AdAction([&](AdType) { ++others; }));
    // One round for two positions sends four events to each of them. The listener at 7100 throws
    // on its four, and the one at 7101 must still count all of its own.
    CallInts("burst", 7100, 2, 1);
    RunFrame(1.0 / 60.0);
    EXPECT_EQ(others, 4);
    EXPECT_TRUE(LogHas(Log::Level::Error, "boom"));
}

// The names of the live Java threads.
std::vector<std::string> JavaThreadNames() {
    JNIEnv* env = Platform::Java::JavaRuntime::Env();
    // The capacity of 64 asks the VM for room for the classes, the collections and the pair of
    // references held in each pass of the loop.
    Platform::Java::LocalFrame frame(env, 64);
    // Most JNI functions must not be called while a Java exception is pending. This clears one,
    // fails the test and tells the caller to stop, so a result is not used after the call that
    // produced it threw.
    auto ok = [env] {
        const bool thrown = env->ExceptionCheck();
        if (thrown) env->ExceptionClear();
        EXPECT_FALSE(thrown);
        return !thrown;
    };
    jclass thread = env->FindClass("java/lang/Thread");
    jclass mapType = env->FindClass("java/util/Map");
    jclass collection = env->FindClass("java/util/Collection");
    if (!ok()) return {};
    // The keys of this map are the live threads, the only part used here; the stack traces
    // themselves are ignored.
    jobject map = env->CallStaticObjectMethod(
        thread, env->GetStaticMethodID(thread, "getAllStackTraces", "()Ljava/util/Map;"));
    if (!ok()) return {};
    // The methods are looked up on the Map and Collection interfaces, so they work whatever class
    // the VM returns.
    jobject keys =
        env->CallObjectMethod(map, env->GetMethodID(mapType, "keySet", "()Ljava/util/Set;"));
    if (!ok()) return {};
    auto array = static_cast<jobjectArray>(env->CallObjectMethod(
        keys, env->GetMethodID(collection, "toArray", "()[Ljava/lang/Object;")));
    if (!ok()) return {};
    jmethodID getName = env->GetMethodID(thread, "getName", "()Ljava/lang/String;");
    std::vector<std::string> names;
    for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
        jobject t = env->GetObjectArrayElement(array, i);
        auto name = static_cast<jstring>(env->CallObjectMethod(t, getName));
        if (!ok()) return names;
        names.push_back(Platform::Java::JavaString::FromJava(env, name));
        // Both references of a pass are released here, so the number of threads does not matter to
        // the frame's capacity.
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(t);
    }
    return names;
}

TEST_F(SdkAndroidProxyTest, AThreadOfTheGameIsAttachedForItsCallsAndDetachedWhenItEnds) {
    sdk().OnGameInit();
    std::vector<std::string> during;
    std::string name;
    // Many calls from one attached thread: each frees its local references.
    std::thread worker([&] {
        // Two text answers in each of 3000 passes make 6000 calls on one thread. Local references
        // left behind would pile up for as long as the thread stays attached.
        for (int i = 0; i < 3000; ++i)
            name = bridge_->GetAppName() + bridge_->GetCurrentRegion();
        // The names are taken inside the worker, because its Java thread exists just while it is
        // attached.
        during = JavaThreadNames();
    });
    // After the join the main thread can read name and during without a lock, and the thread's
    // detaching at its end is complete before the names are taken again.
    worker.join();
    EXPECT_EQ(name, "MewvaleUS");
    EXPECT_NE(std::find(during.begin(), during.end(), "mewvale-native"), during.end());
    const auto after = JavaThreadNames();
    EXPECT_EQ(std::find(after.begin(), after.end(), "mewvale-native"), after.end());
}

}  // namespace
}  // namespace Mewvale::Testing
