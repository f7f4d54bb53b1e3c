#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "scenarios/ScenarioTest.h"

namespace {

using Mewvale::Scenarios::Describe;
using nlohmann::json;

// The real binary, headless: the loading screen with its agreement, then the main scene.
class GameStartRunTest : public Mewvale::Scenarios::ScenarioTest {};

TEST_F(GameStartRunTest, LoadingScreenAsksForTheAgreementThenTheMainSceneRuns) {
    // First start with a ready SDK: the switch check at second 4 finds the tick removed.
    auto run = Launch(
        "wait 1\n"
        "dump\n"
        "tap Loading/mTextBtnNode.m_btn\n"
        "wait 3.5\n"
        "dump\n"
        "tap LoadingPrivacyDialog/m_btnYes\n"
        "wait 1.5\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 3u) << Describe(run);

    // A second of frames is a second on the dump's clock.
    EXPECT_EQ(run.dumps[0]["time"], kClock + 1);
    EXPECT_EQ(run.dumps[0]["scene"], "LoadingScene");

    const json& asking = run.dumps[1];
    EXPECT_EQ(asking["scene"], "LoadingScene");
    EXPECT_EQ(asking["dialogs"], json::array({"LoadingPrivacyDialog"}));
    EXPECT_EQ(asking["time"], kClock + 4);
    EXPECT_EQ(asking["prefs"]["start_page_enterGameCount"], 1);
    EXPECT_FALSE(asking["prefs"].contains("start_page_enterAgree"));
    // Saved records appear decoded.
    EXPECT_TRUE(asking["records"]["Mewvale_GameData"].is_object());

    const json& main = run.dumps[2];
    EXPECT_EQ(main["scene"], "MainScene");
    EXPECT_EQ(main["time"], kClock + 6);
    EXPECT_EQ(main["prefs"]["start_page_enterAgree"], 1);
    for (const auto& dialog : main["dialogs"])
        EXPECT_NE(dialog, "LoadingPrivacyDialog");
}

TEST_F(GameStartRunTest, TheLoadingScopeEndsWithTheLoadingScreen) {
    auto run = Launch(
        "wait 6\n"
        "dump\n"
        "tap Loading/m_proBar\n");
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["scene"], "MainScene");
    EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Loading is not shown"), std::string::npos) << run.err;
}

}  // namespace
