#include <gtest/gtest.h>

#include "economy/BigInt.h"
#include "economy/CatPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using OfflineDuringGuideScenarioTest = ScenarioTest;
using nlohmann::json;

// Two hours away in the middle of the guide: the offline dialog waits until the guide's
// quick-buy step is done, then opens within a second and pays the whole absence.
TEST_F(OfflineDuringGuideScenarioTest, OfflineDialogWaitsForTheGuide) {
    auto first = Launch(kFirstMergeAndClaim);
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 1u) << Describe(first);
    ASSERT_EQ(GameRecord(first.dumps[0])["guideId"], 1002);

    auto run = Launch(
        "wait 8\n"
        "dump\n"
        "tap Main/CdCatBtn\n"
        "wait 1.5\n"
        "tap Main/quickBuyBtn\n"
        "wait 1.5\n"
        "dump\n"
        "tap OfflineDialog/claimBtn\n"
        "wait 11\n"
        "dump\n",
        TimeOf(first.dumps[0]) + 7200);
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 3u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"GuideDialog"}));
    const json& offered = run.dumps[1];
    EXPECT_EQ(GameRecord(offered)["guideId"], 1005);
    EXPECT_EQ(offered["dialogs"], json::array({"OfflineDialog"}));
    EXPECT_EQ(run.dumps[2]["dialogs"], json::array());

    // The reward is the gold per second of the board the dialog opened over, for the whole
    // absence; stored gold lags by at most a save interval of income and the entry gift.
    std::vector<int> levels;
    for (int n = 0; n < 6; ++n) {
        const auto nest = NestRecord(offered, n);
        levels.push_back(nest.value("type", "") == "cat" ? nest["catId"].get<int>() : 0);
    }
    std::string perSecond;
    OnScratchModel([&] {
        PlaceCats(levels);
        perSecond = Player::cat().GetTotalSecondAutoGold().ToString();
    });
    const BigInt rate = BigInt::Parse(perSecond);
    ASSERT_GT(rate, 0);
    const BigInt gained = BigInt::Parse(GameRecord(run.dumps[2])["gold"].get<std::string>()) -
                          BigInt::Parse(GameRecord(offered)["gold"].get<std::string>());
    EXPECT_GE(gained, rate * 7200) << gained.ToString();
    EXPECT_LE(gained, rate * 7250 + 1000) << gained.ToString();
}

}  // namespace
}  // namespace Mewvale::Scenarios
