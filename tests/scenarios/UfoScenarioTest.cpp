#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenarios/ScenarioTest.h"

namespace Mewvale::Scenarios {
namespace {

namespace fs = std::filesystem;

const fs::path kAllFeatures = fs::path(MEWVALE_SOURCE_DIR) / "assets/remote/all-features.json";

// The UFO needs money switched on; its cooldown is the remote default of 240 s, and a UFO
// stays on screen for about 16 s at 720 x 1280. It is the only child of the upper layer.
class UfoScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        launchArgs_ = {"--remote", kAllFeatures.string()};
    }
};

TEST_F(UfoScenarioTest, AfterItsCooldownAUfoIsClaimedFreeAndTheNextOneByVideo) {
    SeedPlayedGame({});
    auto run = Launch(
        "wait 200\n"
        "dump\n"
        "wait 50\n"
        "tap Main/HomeTopLayer.#0\n"
        "wait 0.5\n"
        "tap UfoDialog/videoBtn\n"
        "wait 1\n"
        "dump\n"
        "wait 245\n"
        "tap Main/HomeTopLayer.#0\n"
        "wait 0.5\n"
        "tap UfoDialog/videoBtn\n"
        "wait 1\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 3u) << Describe(run);
    const auto before = GameRecord(run.dumps[0]);
    EXPECT_GT(before["ufoCd"].get<int64_t>(), 0) << "a new save waits the whole cooldown";
    EXPECT_EQ(before["ufoDailyClaimCount"], 0);

    const auto free = GameRecord(run.dumps[1]);
    EXPECT_EQ(free["ufoDailyClaimCount"], 1);
    EXPECT_GT(free["cash"].get<int64_t>(), before["cash"].get<int64_t>());
    EXPECT_EQ(Videos(run.dumps[1], "Video_UFO"), 0) << "the first claim is free";
    EXPECT_FALSE(DialogOpen(run.dumps[1], "UfoDialog"));

    const auto video = GameRecord(run.dumps[2]);
    EXPECT_EQ(video["ufoDailyClaimCount"], 2);
    EXPECT_GT(video["cash"].get<int64_t>(), free["cash"].get<int64_t>());
    EXPECT_EQ(Videos(run.dumps[2], "Video_UFO"), 1) << "the second claim takes a video";
}

TEST_F(UfoScenarioTest, NoUfoComesWhileTheGuideRuns) {
    auto run = Launch(
        "wait 300\n"
        "dump\n"
        "tap Main/HomeTopLayer.#0\n");
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    EXPECT_TRUE(DialogOpen(run.dumps[0], "GuideDialog"));
    // Ready all along, yet nothing appeared: the cooldown was never restarted.
    EXPECT_EQ(GameRecord(run.dumps[0])["ufoCd"], 0);
    EXPECT_EQ(GameRecord(run.dumps[0])["ufoDailyClaimCount"], 0);
}

// With the default remote values money is off: the cooldown runs out, yet no UFO comes where
// one would be flying with money on.
TEST_F(UfoScenarioTest, DefaultRemoteValuesBringNoUfo) {
    launchArgs_ = {};
    SeedPlayedGame({});
    auto run = Launch(
        "wait 250\n"
        "dump\n"
        "tap Main/HomeTopLayer.#0\n");
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], nlohmann::json::array());
    EXPECT_EQ(GameRecord(run.dumps[0])["ufoCd"], 0);
    EXPECT_EQ(GameRecord(run.dumps[0])["ufoDailyClaimCount"], 0);
}

}  // namespace
}  // namespace Mewvale::Scenarios
