#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scenarios/ScenarioTest.h"

namespace Mewvale::Scenarios {
namespace {

namespace fs = std::filesystem;

const fs::path kAllFeatures = fs::path(MEWVALE_SOURCE_DIR) / "assets/remote/all-features.json";

// Remote values given at launch (--remote) and changed while the game runs (`remote`). An
// element that is not shown cannot be tapped: the tap stops the script with "is not shown".
class RemoteScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        SeedPlayedGame({});
    }

    fs::path WriteRemoteFile(const std::string& text) {
        const fs::path file = workDir_ / "remote.json";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

TEST_F(RemoteScenarioTest, AllFeaturesShowTheCashLabelAndTheOnlineButton) {
    struct Case {
        bool allFeatures;
        const char* target;
    };
    const Case cases[] = {
        {false, "Main/topGroup.cashLabel"},
        {false, "Main/topGroup.onlineBtn"},
        {true, "Main/topGroup.cashLabel"},
        {true, "Main/topGroup.onlineBtn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.allFeatures ? "all features, " : "defaults, ") + c.target);
        launchArgs_.clear();
        if (c.allFeatures) launchArgs_ = {"--remote", kAllFeatures.string()};
        auto run = Launch(std::string("wait 5\ntap ") + c.target + "\ndump\n");
        if (c.allFeatures) {
            EXPECT_EQ(run.exitCode, 0) << Describe(run);
            EXPECT_EQ(run.dumps.size(), 1u) << Describe(run);
        } else {
            EXPECT_EQ(run.exitCode, 2) << Describe(run);
            EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("is not shown"), std::string::npos) << run.err;
        }
    }
}

// The start stops before the save is opened, naming the file and what is wrong in it.
TEST_F(RemoteScenarioTest, AMalformedFileStopsTheStartNamingFileAndMember) {
    struct Case {
        const char* what;
        const char* text;
        const char* names;
    };
    const Case cases[] = {
        {"bad JSON", R"({"fun_eid": {"lucky_gold_state": 2)", "malformed JSON"},
        {"wrong member type", R"({"fun_eid": {"lucky_gold_state": "on"}})",
         "fun_eid.lucky_gold_state"},
        {"unknown group", R"({"fun_cash": {"open": 2}})", "fun_cash"},
        {"unknown member", R"({"fun_game": {"money": 2}})", "fun_game.money"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewPlayer();
        const fs::path file = WriteRemoteFile(c.text);
        launchArgs_ = {"--remote", file.string()};
        auto run = Launch("wait 5\ndump\n");
        EXPECT_EQ(run.exitCode, 1) << Describe(run);
        EXPECT_TRUE(run.dumps.empty());
        EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.names), std::string::npos) << run.err;
        EXPECT_TRUE(fs::is_empty(dataDir_));
    }
}

// The money switch turned on and off while the game runs: the cash label follows it, and the
// online button needs the online switch as well.
TEST_F(RemoteScenarioTest, RemoteChangesAValueWhileTheGameRuns) {
    auto run = Launch(
        "wait 5\n"
        "remote fun_eid.lucky_gold_state 2\n"
        "tap Main/topGroup.cashLabel\n"
        "remote fun_game.online_bouns 2\n"
        "tap Main/topGroup.onlineBtn\n"
        "remote fun_eid.lucky_gold_state 1\n"
        "dump\n"
        "tap Main/topGroup.cashLabel\n");
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    EXPECT_EQ(run.dumps.size(), 1u) << Describe(run);
    EXPECT_NE(run.err.find("line 8: no target Main/topGroup.cashLabel"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("is not shown"), std::string::npos) << run.err;
}

// A `remote` line is checked as a file's member is, before the game starts.
TEST_F(RemoteScenarioTest, BadRemoteLinesStopTheScriptNamingTheLine) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"remote fun_eid.lucky_gold_state 5", "1 (off) or 2 (on)"},
        {"remote fun_game.lucky_gold_state 2", "no such member"},
        {"remote region Brazil", "two-letter country code"},
        {"remote fun_eid.lucky_gold_state", "usage: remote KEY VALUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto run = Launch(std::string("wait 1\n") + c.line + "\n");
        EXPECT_EQ(run.exitCode, 2) << Describe(run);
        EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace Mewvale::Scenarios
