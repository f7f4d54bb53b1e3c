#include <gtest/gtest.h>

#include <cstdlib>

#include "economy/CatPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using nlohmann::json;

// The games these scenarios start check every JNI call of the bridge (-Xcheck:jni), and a run
// that misused JNI fails.
class JavaSdkScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni", 1);
    }
    void TearDown() override {
        unsetenv("JAVA_TOOL_OPTIONS");
        ScenarioTest::TearDown();
    }

    GameLaunch::Result Launch(const std::string& script) {
        auto run = ScenarioTest::Launch(script);
        EXPECT_NE(run.err.find("Picked up JAVA_TOOL_OPTIONS: -Xcheck:jni"), std::string::npos);
        EXPECT_EQ(run.err.find("in native method"), std::string::npos) << run.err;
        return run;
    }
};

json Buff(const json& dump, const char* key) {
    return GameRecord(dump).value("buffDict", json::object()).value(key, json::object());
}

// The real game with --sdk java: the double-gold video goes through the JNI bridge to the Java
// SDK simulator, which plays it for three seconds of real time (the headless run keeps pace
// with the wall clock). A video watched to its end pays once it ends, not at the press; one
// the player closes early pays nothing.
TEST_F(JavaSdkScenarioTest, AVideoPaysWhenItEndsAndAClosedOneNever) {
    struct Case {
        const char* video;
        bool paid;
    };
    for (const Case& c : {Case{"reward", true}, Case{"close", false}}) {
        SCOPED_TRACE(c.video);
        NewPlayer();
        // Double gold is sold from level 7 on.
        SeedPlayedGame([] { Player::cat().SetMaxUnlockCatId(7); });
        launchArgs_ = {"--sdk", "java", "--sdk-option", std::string("video=") + c.video,
                       "--verbose"};
        auto run = Launch(
            "wait 5\n"
            "tap Main/rewardX2Btn\n"
            "wait 0.5\n"
            "tap RewardX2Dialog/videoBtn\n"
            "wait 1\n"
            "dump\n"
            "wait 4\n"
            "dump\n");
        ASSERT_EQ(run.exitCode, 0) << Describe(run);
        ASSERT_EQ(run.dumps.size(), 2u) << Describe(run);

        const json& playing = run.dumps[0];
        EXPECT_EQ(Videos(playing, "Video_X2"), 0);
        EXPECT_TRUE(Buff(playing, "X2").value("endTimeStamp", int64_t{0}) <= TimeOf(playing));

        const json& ended = run.dumps[1];
        EXPECT_EQ(Videos(ended, "Video_X2"), c.paid ? 1 : 0);
        const int64_t x2End = Buff(ended, "X2").value("endTimeStamp", int64_t{0});
        if (c.paid) {
            EXPECT_GE(x2End - TimeOf(ended), 7190);
        } else {
            EXPECT_LE(x2End, TimeOf(ended));
        }
        // The events came from the SDK's own threads through the bridge.
        EXPECT_NE(run.err.find("SdkManager_Game--OnAdShow,1401--thread:corvane-ads"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find("SdkManager_Game--OnRewarded,1401") != std::string::npos, c.paid);
        EXPECT_NE(run.err.find("SdkManager_Game--OnAdClosed,1401"), std::string::npos);
    }
}

// An SDK whose calls throw: each failure is logged, answered with a neutral value, and the game
// plays on (the loading screen waits its full time without a ready SDK; the video is not paid).
TEST_F(JavaSdkScenarioTest, AThrowingSdkIsLoggedAndTheGamePlaysOn) {
    SeedPlayedGame([] { Player::cat().SetMaxUnlockCatId(7); });
    launchArgs_ = {"--sdk", "java", "--sdk-option",
                   "throw=IsLoadingReady,Load2ShowRewardAd,Statics512,GetNotchScreen"};
    auto run = Launch(
        "wait 5\n"
        "tap Main/rewardX2Btn\n"
        "wait 0.5\n"
        "tap RewardX2Dialog/videoBtn\n"
        "wait 4\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["scene"], "MainScene");
    EXPECT_EQ(Videos(run.dumps[0], "Video_X2"), 0);
    for (const char* method :
         {"IsLoadingReady", "Load2ShowRewardAd", "Statics512", "GetNotchScreen"})
        EXPECT_NE(run.err.find(std::string("SdkCenter.") + method +
                               " threw java.lang.IllegalStateException"),
                  std::string::npos)
            << method << "\n"
            << run.err;
}

// Launch options that do not fit together stop the start with a message, before a VM starts.
TEST_F(JavaSdkScenarioTest, MismatchedSdkOptionsStopTheStart) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"--sdk", "java", "--remote", "assets/remote/all-features.json"},
         "--remote sets the desktop stub's values"},
        {{"--sdk-option", "video=close"}, "--sdk-option is for --sdk java"},
        {{"--sdk", "java", "--sdk-option", "video"}, "--sdk-option takes NAME=VALUE, not 'video'"},
        {{"--sdk", "java", "--sdk-option", "vidoe=close"}, "no simulator setting 'vidoe'"},
        {{"--sdk", "java", "--sdk-option", "videoMillis=soon"},
         "videoMillis takes a whole number, not 'soon'"},
        {{"--sdk", "java", "--sdk-option", "video=skip"}, "video takes reward or close"},
        {{"--sdk", "kotlin"}, "--sdk"},
    };
    for (const auto& c : cases) {
        launchArgs_ = c.args;
        auto run = LaunchPlain(1);
        EXPECT_NE(run.exitCode, 0) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Picked up JAVA_TOOL_OPTIONS"), std::string::npos)
            << "no VM starts for " << c.message;
    }
}

}  // namespace
}  // namespace Mewvale::Scenarios
