#include <gtest/gtest.h>

#include "scenarios/ScenarioTest.h"

namespace Mewvale::Scenarios {
namespace {

using ScriptErrorsScenarioTest = ScenarioTest;

// A script that cannot be played stops the game with exit code 2 and names the line.
TEST_F(ScriptErrorsScenarioTest, BadLinesStopWithTheirLineNumber) {
    struct Case {
        const char* what;
        const char* script;
        const char* line;
    };
    const Case cases[] = {
        {"unknown command", "wait 1\n# fine so far\njump 3\n", "line 3"},
        {"wait without seconds", "wait\n", "line 1"},
        {"target on no screen", "wait 1\ndump\ntap Nowhere/button\n", "line 3"},
        {"unknown key", "wait 0.5\nkey NoSuchKey\n", "line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto run = Launch(c.script);
        EXPECT_EQ(run.exitCode, 2) << Describe(run);
        EXPECT_NE(run.err.find(c.line), std::string::npos) << run.err;
    }
}

// A script that does not parse is refused before the save is opened.
TEST_F(ScriptErrorsScenarioTest, UnparsableScriptLeavesTheDataFolderAlone) {
    auto run = Launch("wait 1\nwait soon\n");
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    EXPECT_TRUE(std::filesystem::is_empty(dataDir_));
}

}  // namespace
}  // namespace Mewvale::Scenarios
