/*
 * Exercises the facade singleton between the game and an SDK implementation: remote settings read
 * as typed values, listener lists kept by name or position, time notifications and the debug lines
 * of forwarded calls. Tests that need control hand it a fake, then feed settings in or call back
 * the registrations the fake recorded; others run on the desktop stub. Order matters: the
 * implementation is set first, then OnGameInit starts the facade, and listeners added before that
 * are registered at that point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Util.h"
#include "platform/engine/Log.h"
#include "platform/engine/RecordingUrlOpener.h"
#include "sdk/FakeSdk.h"
#include "sdk/QuickUtils.h"
#include "sdk/SdkMgr.h"
#include "sdk/SdkTimeMgr.h"
#include "sdk/imp/DesktopLinks.h"
#include "sdk/imp/SdkDefaultProxy.h"
#include "shell/Player.h"
#include "support/TestWorld.h"

namespace {

using Mewvale::Testing::FakeSdk;
using Mewvale::Testing::TestWorld;
using Sdk::SdkMgr;
using Sdk::interf::AbAction;
using Sdk::interf::AdAction;
using Sdk::interf::AdType;
using Sdk::interf::NtpAction;

class SdkMgrTest : public TestWorld {
  protected:
    // The facade started over a fake.
    FakeSdk& StartWithFake() {
        // The reference is taken before the move, because the facade owns the fake from then on.
        // It is good for as long as the facade keeps this implementation.
        auto fake = std::make_unique<FakeSdk>();
        FakeSdk& ref = *fake;
        SdkMgr::Instance().SetImplementation(std::move(fake));
        SdkMgr::Instance().OnGameInit();
        return ref;
    }
};

TEST_F(SdkMgrTest, OffAndroidTheDesktopStubAnswers) {
    auto& sdk = SdkMgr::Instance();
    EXPECT_FALSE(sdk.NeedLog());
    sdk.OnGameInit();
    EXPECT_FALSE(sdk.NeedLog());  // a player's game: no --test-mode
    // The stub has no value for box_full, so the default 2 comes back. The two lucky_gift settings
    // answer 1 and 3 although their defaults are 0 and -1, which shows that the stub's own content
    // wins.
    EXPECT_EQ(sdk.GetAB<int>("fun_game", "box_full", 2), 2);
    EXPECT_EQ(sdk.GetAB<int>("fun_shiwu", "lucky_gift_state", 0), 1);
    EXPECT_EQ(sdk.GetAB<int>("fun_shiwu", "lucky_gift_open", -1), 3);
    EXPECT_EQ(sdk.GetAppName(), "Mewvale");
}

// The desktop stub's log switch is the launch option --test-mode, and the game's test mode and
// debug logging follow it.
TEST_F(SdkMgrTest, TheTestModeLaunchOptionIsTheLogSwitchOfTheGame) {
    // Sets the process-wide switch for one pass of the loop and turns it off when the scope ends,
    // so later tests do not inherit it.
    struct LaunchSwitch {
        explicit LaunchSwitch(bool on) { Sdk::imp::SdkDefaultProxy::SetLaunchLogSwitch(on); }
        ~LaunchSwitch() { Sdk::imp::SdkDefaultProxy::SetLaunchLogSwitch(false); }
    };
    // The closing false shows that the flags also go back off after a launch that had them on.
    for (bool testMode : {false, true, false}) {
        SCOPED_TRACE(testMode ? "--test-mode" : "a player's game");
        LaunchSwitch option(testMode);
        // The switch has to be set before the new launch, whose stub picks it up; CheckInit then
        // carries it into the game's own flags.
        Restart();
        Player::instance().CheckInit();
        EXPECT_EQ(SdkMgr::Instance().NeedLog(), testMode);
        EXPECT_EQ(Master::Util::IsTestMode, testMode);
        EXPECT_EQ(Master::Util::IsLog, testMode);
    }
    // A stub answers the switch it is made with; create() takes the launch option's.
    EXPECT_TRUE(Sdk::imp::SdkDefaultProxy(true).GetLogSwitch());
    // The last guard of the loop has already turned the switch off, so create() answers false
    // while the stub built with true keeps its own answer.
    EXPECT_FALSE(Sdk::imp::SdkDefaultProxy::create()->GetLogSwitch());
}

TEST_F(SdkMgrTest, UseBeforeStartUpIsAClearError) {
    EXPECT_THROW(SdkMgr::Instance().LoadAd(1201), std::logic_error);
}

TEST_F(SdkMgrTest, GetAbReadsOneMemberOrAnswersTheDefault) {
    FakeSdk& fake = StartWithFake();
    struct Case {
        const char* content;
        int expected;
        bool logsError;
    };
    // A whole number may come as a JSON number or as text with spaces round it, and 3.0 counts as
    // whole. 2.5 does not, and 1e12 is too large for an int. A missing, null or empty value gives
    // the default silently; a value that is present but cannot be converted gives the default with
    // an error line, as does content that is not a JSON object.
    const Case cases[] = {
        {R"({"m":7})", 7, false},
        {R"({"m":"5"})", 5, false},
        {R"({"m":" -12 "})", -12, false},
        {R"({"m":3.0})", 3, false},
        {R"({"m":"abc"})", 42, true},
        {R"({"m":2.5})", 42, true},
        {R"({"m":1e12})", 42, true},
        {R"({"m":true})", 42, true},
        {R"({"m":""})", 42, false},
        {R"({"m":null})", 42, false},
        {R"({"M":1})", 42, false},  // names are case-sensitive
        {R"({})", 42, false},
        {"", 42, false},
        {"[1,2]", 42, true},
        {"{not json", 42, true},
    };
    // Each content read twice: the second read (of content parsed before) answers the same.
    for (const Case& c : cases) {
        fake.abContent["g"] = c.content;
        for (int read = 0; read < 2; ++read) {
            // Cleared before both reads, so the second one has to report its error again and
            // cannot pass on the line left by the first.
            ClearLog();
            EXPECT_EQ(SdkMgr::Instance().GetAB<int>("g", "m", 42), c.expected) << c.content;
            const auto errors = LogLines(Platform::Log::Level::Error);
            // rfind with position 0 tests for a prefix; the empty check keeps front() from being
            // called on an empty list.
            const bool logged =
                !errors.empty() && errors.front().rfind("SdkManager_Game--GetAb,Err:", 0) == 0;
            EXPECT_EQ(logged, c.logsError) << c.content << ", read " << read;
        }
    }
}

TEST_F(SdkMgrTest, GetAbOtherTypes) {
    FakeSdk& fake = StartWithFake();
    fake.abContent["g"] = R"({"f":"0.25","b":"True","s":12,"x":[1]})";
    auto& sdk = SdkMgr::Instance();
    // Text is converted to the type asked for, "True" with its capital included. In the other
    // direction the number 12 becomes the text "12", while an array has no text form and gives the
    // default.
    EXPECT_FLOAT_EQ(sdk.GetAB<float>("g", "f", 1.0f), 0.25f);
    EXPECT_TRUE(sdk.GetAB<bool>("g", "b", false));
    EXPECT_EQ(sdk.GetAB<std::string>("g", "s", "d"), "12");
    EXPECT_EQ(sdk.GetAB<std::string>("g", "x", "d"), "d");
}

TEST_F(SdkMgrTest, AbListenersAreKeptOnceAndNotifiedInOrder) {
    FakeSdk& fake = StartWithFake();
    auto& sdk = SdkMgr::Instance();
    std::vector<std::string> calls;
    // A listener is recognised by its action object, so the same object must be kept to remove it
    // later; a new action made from similar code counts as another listener.
    AbAction first([&](bool isCache) { calls.push_back(isCache ? "first:cache" : "first"); });
    AbAction second([&](bool) { calls.push_back("second"); });
    AbAction other([&](bool) { calls.push_back("other"); });

    sdk.AddAbListener("fun_game", first);
    sdk.AddAbListener("fun_game", first);
    sdk.AddAbListener("fun_game", second);
    sdk.AddAbListener("fun_rate", other);
    // Three additions to fun_game, one of them a repeat, reach the SDK as a single registration
    // for that group.
    EXPECT_EQ(fake.abRegistrations, (std::vector<std::string>{"fun_game", "fun_rate"}));

    sdk.PostAbListener("fun_game", true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:cache", "second"}));

    calls.clear();
    sdk.RemoveAbListener("fun_game", first);
    sdk.RemoveAbListener("fun_game", AbAction([](bool) {}));  // never added: nothing happens
    sdk.RemoveAbListener("unknown", first);
    sdk.PostAllAbListener(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "other"}));
    sdk.PostAbListener("unknown", false);  // no list: nothing
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SdkMgrTest, ListenersChangedDuringANotification) {
    StartWithFake();
    auto& sdk = SdkMgr::Instance();
    std::vector<std::string> calls;
    AbAction late([&](bool) { calls.push_back("late"); });
    AbAction second([&](bool) { calls.push_back("second"); });
    // Alters the list that is being notified: it removes a listener still to come and adds a new
    // one. The other two actions are declared earlier because this lambda captures them by
    // reference.
    AbAction first([&](bool) {
        calls.push_back("first");
        sdk.RemoveAbListener("g", second);
        sdk.AddAbListener("g", late);
    });
    sdk.AddAbListener("g", first);
    sdk.AddAbListener("g", second);

    sdk.PostAbListener("g", false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));  // removed: not called, added: waits
    calls.clear();
    // In this round first removes and adds the same listeners again. Neither has a further effect,
    // so late runs once.
    sdk.PostAbListener("g", false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(SdkMgrTest, ListenersAddedBeforeStartUpAreRegisteredThen) {
    auto& sdk = SdkMgr::Instance();
    int abCalls = 0;
    sdk.AddAbListener("fun_eid", AbAction([&](bool) { ++abCalls; }));
    sdk.AddAdListener(1201, AdAction([](AdType) {}));
    int ntpCalls = 0;
    sdk.AddNtpListener(NtpAction([&] { ++ntpCalls; }));
    EXPECT_EQ(ntpCalls, 0);

    FakeSdk& fake = StartWithFake();
    EXPECT_EQ(fake.abRegistrations, std::vector<std::string>{"fun_eid"});
    EXPECT_EQ(fake.adRegistrations, std::vector<int>{1201});
    // The size is asserted because the next line indexes the list. Calling the recorded entry
    // plays the part of the SDK announcing its time.
    ASSERT_EQ(fake.ntpRegistrations.size(), 1u);
    fake.ntpRegistrations[0]();
    EXPECT_EQ(ntpCalls, 1);
}

TEST_F(SdkMgrTest, NtpListenerRunsAtOnceWhenTimeIsKnown) {
    FakeSdk& fake = StartWithFake();
    auto& sdk = SdkMgr::Instance();
    int calls = 0;
    sdk.AddNtpListener(NtpAction([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    // With the time known, the listener is run and then neither stored nor passed to the SDK, so
    // the later callback finds nobody to call.
    EXPECT_TRUE(fake.ntpRegistrations.empty());
    sdk.OnNtpCallback();  // nothing was stored
    EXPECT_EQ(calls, 1);
}

TEST_F(SdkMgrTest, NtpListenersWaitForTheTimeAndStay) {
    FakeSdk& fake = StartWithFake();
    // This must come before the first AddNtpListener, which would otherwise run its listener at
    // once.
    fake.ntpReady = false;
    auto& sdk = SdkMgr::Instance();
    std::vector<std::string> calls;
    NtpAction a([&] { calls.push_back("a"); });
    NtpAction b([&] { calls.push_back("b"); });
    sdk.AddNtpListener(a);
    sdk.AddNtpListener(a);
    sdk.AddNtpListener(b);
    ASSERT_EQ(fake.ntpRegistrations.size(), 1u);  // the facade registers itself once

    fake.ntpRegistrations[0]();
    fake.ntpRegistrations[0]();  // a later notification calls them again
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "b"}));

    calls.clear();
    sdk.RemoveNtpListener(a);
    sdk.OnNtpCallback();
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

TEST_F(SdkMgrTest, AdListenersByPosition) {
    FakeSdk& fake = StartWithFake();
    auto& sdk = SdkMgr::Instance();
    std::vector<std::string> calls;
    // The event's number is appended to the name, so the expected "full2" stands for AdClose and
    // "video1" for AdReward. The post to 1001, which has no listener, adds no entry.
    AdAction full([&](AdType t) { calls.push_back("full" + std::to_string(static_cast<int>(t))); });
    AdAction video(
        [&](AdType t) { calls.push_back("video" + std::to_string(static_cast<int>(t))); });
    sdk.AddAdListener(1201, full);
    sdk.AddAdListener(1201, full);
    sdk.AddAdListener(1401, video);
    EXPECT_EQ(fake.adRegistrations, (std::vector<int>{1201, 1401}));

    sdk.PostAdListener(1201, AdType::AdClose);
    sdk.PostAdListener(1401, AdType::AdReward);
    sdk.PostAdListener(1001, AdType::AdShow);
    EXPECT_EQ(calls, (std::vector<std::string>{"full2", "video1"}));

    calls.clear();
    sdk.RemoveAdListener(1201, full);
    sdk.PostAdListener(1201, AdType::AdFail);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SdkMgrTest, DebugLinesOfTheForwardedOperations) {
    StartWithFake();
    auto& sdk = SdkMgr::Instance();
    const Sdk::SdkStaticsBean bean = Sdk::SdkStaticsBean::Builder().SetEbk1("ji_2").Build();
    struct Case {
        std::function<void()> call;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {[&] { sdk.LoadAd(1201); }, {"SdkManager_Game--loadAd,1201"}},
        {[&] { sdk.Load2ShowAd(1201, nullptr); }, {"SdkManager_Game--Load2ShowAd,1201"}},
        {[&] { sdk.ShowRewardAd(1401, nullptr); }, {"SdkManager_Game--Load2ShowRewardAd,1401"}},
        {[&] { sdk.Load2ShowRewardAd(1401, &bean); },
         {"SdkManager_Game--Load2ShowRewsardAd--staticsBean==ext_key1,ji_2#",
          "SdkManager_Game--Load2ShowRewsardAd,1401"}},
        {[&] { sdk.Load2ShowRewardAd(1401, nullptr); },
         {"SdkManager_Game--Load2ShowRewsardAd--staticsBean==null",
          "SdkManager_Game--Load2ShowRewsardAd,1401"}},
        {[&] { sdk.HadCache(1001); }, {"SdkManager_Game--HadCache,1001"}},
        {[&] { sdk.AdPageClick(1401, &bean); }, {"SdkManager_Game--AdPageClick,1401"}},
        // The desktop stub adds the link it was asked to open (opened only in a window).
        {[&] { sdk.Jump2Email(); },
         {"SdkManager_Game--Jump2Email",
          Platform::RecordingUrlOpener::kLogPrefix +
              Sdk::imp::DesktopLinks::MailUrl(Sdk::imp::DesktopLinks::ContactEmail())}},
        {[&] { sdk.Statics513("g_level_up", "", "", {}); },
         {"SdkManager_Game--Statics513,g_level_up"}},
        {[&] { sdk.AddAbListener("fun_rate", AbAction([](bool) {})); },
         {"SdkManager_Game--AddAbListener:fun_rate"}},
    };
    for (const Case& c : cases) {
        // Every case starts from an empty log and compares the complete list of info lines, so an
        // additional line fails as well as a missing one. The texts are matched exactly, including
        // "Load2ShowRewsardAd" and the ShowRewardAd call that logs as Load2ShowRewardAd.
        ClearLog();
        c.call();
        EXPECT_EQ(LogLines(Platform::Log::Level::Info), c.lines) << c.lines.front();
    }
}

TEST_F(SdkMgrTest, NoDebugLinesWhileTheLogSwitchIsOff) {
    auto fake = std::make_unique<FakeSdk>();
    // The switch is changed while the test still owns the fake, before start-up, which is why
    // StartWithFake is not used here.
    fake->logSwitch = false;
    SdkMgr::Instance().SetImplementation(std::move(fake));
    SdkMgr::Instance().OnGameInit();
    ClearLog();
    SdkMgr::Instance().LoadAd(1201);
    EXPECT_TRUE(LogLines(Platform::Log::Level::Info).empty());
}

TEST_F(SdkMgrTest, IdfaOperationsReachTheSdk) {
    FakeSdk& fake = StartWithFake();
    SdkMgr::Instance().JumpIdfaOnClickIcon();
    SdkMgr::Instance().JumpIdfaOnGame();
    // Both operations arrive at the same SDK call and differ in the number passed: 3 for the icon,
    // 4 for the game.
    EXPECT_EQ(fake.idfaJumps, (std::vector<int>{3, 4}));
}

TEST_F(SdkMgrTest, QuickUtilsAcceptsOneClickPerSecond) {
    RunSeconds(2.0);
    EXPECT_TRUE(Sdk::QuickUtils::IsValid());
    EXPECT_FALSE(Sdk::QuickUtils::IsValid());
    RunSeconds(0.5);
    EXPECT_FALSE(Sdk::QuickUtils::IsValid());
    // A refused click does not restart the wait. This moment is 0.5 + 0.6 = 1.1 seconds after the
    // accepted click but just 0.6 after the last refused one, and it is accepted.
    RunSeconds(0.6);
    EXPECT_TRUE(Sdk::QuickUtils::IsValid());
}

TEST_F(SdkMgrTest, PlayTimeAddsUpOverLaunches) {
    RunSeconds(10.0);
    EXPECT_NEAR(Sdk::SdkTimeMgr::GetGameTime(), 10.0f, 0.05f);
    Sdk::SdkTimeMgr::OnPause();
    RunSeconds(5.0);
    // A pause saves the total from before this launch plus the whole current run, not an addition
    // to what was last saved. The two pauses store 10 and then 15 seconds, not 25, and two more
    // seconds after the restart make 17.
    Sdk::SdkTimeMgr::OnPause();  // same base, longer run
    Restart();
    RunSeconds(2.0);
    EXPECT_NEAR(Sdk::SdkTimeMgr::GetGameTime(), 17.0f, 0.05f);
}

}  // namespace
