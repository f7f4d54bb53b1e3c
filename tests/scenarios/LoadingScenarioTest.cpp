#include <gtest/gtest.h>

#include "scenarios/ScenarioTest.h"

namespace Mewvale::Scenarios {
namespace {

using LoadingScenarioTest = ScenarioTest;
using nlohmann::json;

// A first start whose player removes the agreement tick: the loading screen stops at its
// check and asks; refusing keeps it waiting (a desktop app does not quit), agreeing goes on to
// the main screen and is never asked again.
TEST_F(LoadingScenarioTest, RemovedAgreementIsAskedForBeforeTheMainScreen) {
    auto first = Launch(
        "wait 0.5\n"
        "tap Loading/mTextBtnNode.m_btn\n"
        "wait 5\n"
        "dump\n"
        "tap LoadingPrivacyDialog/m_btnNo\n"
        "wait 2.5\n"
        "dump\n"
        "tap LoadingPrivacyDialog/m_btnYes\n"
        "wait 1.5\n"
        "dump\n");
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 3u) << Describe(first);
    const json& asked = first.dumps[0];
    EXPECT_EQ(asked["scene"], "LoadingScene");
    EXPECT_EQ(asked["dialogs"], json::array({"LoadingPrivacyDialog"}));
    EXPECT_TRUE(Pref(asked, "start_page_enterAgree").is_null());
    // Refused: asked again at the next check.
    EXPECT_EQ(first.dumps[1]["scene"], "LoadingScene");
    EXPECT_EQ(first.dumps[1]["dialogs"], json::array({"LoadingPrivacyDialog"}));
    const json& agreed = first.dumps[2];
    EXPECT_EQ(agreed["scene"], "MainScene");
    EXPECT_EQ(Pref(agreed, "start_page_enterAgree"), 1);
    EXPECT_TRUE(DialogOpen(agreed, "GuideDialog")) << agreed["dialogs"];

    // The agreement line is hidden from then on.
    auto second = Launch("wait 0.5\ntap Loading/mTextBtnNode.m_btn\n", TimeOf(agreed) + 5);
    EXPECT_EQ(second.exitCode, 2) << Describe(second);
    EXPECT_NE(second.err.find("not shown"), std::string::npos) << second.err;
}

}  // namespace
}  // namespace Mewvale::Scenarios
