#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenarios/ScenarioTest.h"

namespace Mewvale::Scenarios {
namespace {

namespace fs = std::filesystem;
using OnlineRewardScenarioTest = ScenarioTest;
using nlohmann::json;

const fs::path kAllFeatures = fs::path(MEWVALE_SOURCE_DIR) / "assets/remote/all-features.json";

// The first round (a minute of play) opens the button; its claim pays cash and the button
// counts down to the second round: a tap then opens nothing.
TEST_F(OnlineRewardScenarioTest, PlayingReachesARoundThatIsClaimedThenTheNextCountsDown) {
    SeedPlayedGame([] { PlaceCats({1, 2, 0, 0, 0, 0}); });
    launchArgs_ = {"--remote", kAllFeatures.string()};
    auto run = Launch(
        "wait 5\n"
        "tap Main/topGroup.onlineBtn\n"  // still counting: a tip, no dialog
        "wait 1\ndump\n"
        "wait 62\n"
        "tap Main/topGroup.onlineBtn\n"
        "wait 1\ndump\n"
        "tap OnlineRewardDialog/okBtn\n"
        "wait 11\ndump\n"
        "tap Main/topGroup.onlineBtn\n"
        "wait 1\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 4u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array());
    EXPECT_EQ(run.dumps[1]["dialogs"], json::array({"OnlineRewardDialog"}));
    EXPECT_EQ(run.dumps[2]["dialogs"], json::array());
    EXPECT_EQ(run.dumps[3]["dialogs"], json::array());

    const json before = GameRecord(run.dumps[0]);
    const json after = GameRecord(run.dumps[2]);
    EXPECT_GT(after["cash"].get<int64_t>(), before["cash"].get<int64_t>()) << after.dump();
    EXPECT_EQ(after["dailyLastOnlineRewardIndex"], 1) << after.dump();
    // The next round counts from the claim, about ten seconds before this dump.
    const int64_t sinceClaim =
        after["onlineSecond"].get<int64_t>() - after["dailyLastOnlineRewardSecond"].get<int64_t>();
    EXPECT_GE(sinceClaim, 0) << after.dump();
    EXPECT_LE(sinceClaim, 12) << after.dump();
    EXPECT_EQ(GameRecord(run.dumps[3])["dailyLastOnlineRewardIndex"], 1);
}

// With the default remote values the money switch is off: no online button, however long.
TEST_F(OnlineRewardScenarioTest, DefaultRemoteValuesShowNoButton) {
    SeedPlayedGame([] { PlaceCats({1, 2, 0, 0, 0, 0}); });
    auto run = Launch("wait 70\ntap Main/topGroup.onlineBtn\n");
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    EXPECT_NE(run.err.find("is not shown"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace Mewvale::Scenarios
