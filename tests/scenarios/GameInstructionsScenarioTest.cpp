#include <gtest/gtest.h>

#include <string>

#include "scenarios/ScenarioTest.h"

namespace Mewvale::Scenarios {
namespace {

using GameInstructionsScenarioTest = ScenarioTest;
using nlohmann::json;

// The help button at the top opens the rules at the general rules, at the top of the page;
// "Got it!" closes them and the main screen is back as it was.
TEST_F(GameInstructionsScenarioTest, HelpButtonOpensTheGeneralRulesAndTheCloseButtonClosesThem) {
    SeedPlayedGame([] {});
    // The page's section and scroll come from the log's debug lines.
    launchArgs_ = {"--verbose"};
    auto run = Launch(
        "wait 5\n"
        "dump\n"
        "tap Main/topGroup.gameInsBtn\n"
        "wait 1.5\n"
        "dump\n"
        "tap GameInstructionsDialog/closeBtn\n"
        "wait 1\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 3u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array());
    EXPECT_EQ(run.dumps[1]["dialogs"], json::array({"GameInstructionsDialog"}));
    EXPECT_NE(run.err.find("GameInstructions->show section=1, scrollY=0"), std::string::npos)
        << Describe(run);
    // With the desktop's remote values the prize event is closed: no prize sections.
    EXPECT_EQ(run.err.find("could not create"), std::string::npos) << Describe(run);
    EXPECT_EQ(run.dumps[2]["dialogs"], json::array());
}

}  // namespace
}  // namespace Mewvale::Scenarios
