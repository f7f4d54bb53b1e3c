#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "economy/CatPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kAllFeatures = fs::path(MEWVALE_SOURCE_DIR) / "assets/remote/all-features.json";
// The configured milestones, highest first as the rows show them, and their sum.
const std::vector<int> kLevels = {40, 35, 30, 25, 20, 15, 10};
constexpr int64_t kTotal = 3150000;
constexpr const char* kAccount = "milestone@mewvale.example";

constexpr const char* kOpen =
    "wait 5\n"
    "tap Main/topGroup.unlockRedeemBtn\n"
    "wait 0.6\n";
// The list shows four rows; dragging the fourth to the top brings the last three in.
constexpr const char* kScrollDown =
    "drag UnlockRedeemDialog/list.#3 UnlockRedeemDialog/list.#0\nwait 1\n";
constexpr const char* kRedeem = "tap UnlockRedeemDialog/bottomCom.redeemBtn\nwait 0.3\n";

std::string Claim(int row) {
    return "tap UnlockRedeemDialog/list.#" + std::to_string(row) + ".node.claimBtn\nwait 0.3\n";
}

json UnlockRecord(const json& dump) {
    return dump.value("records", json::object()).value("Mewvale_UnlockRedeemData", json::object());
}

std::vector<int> ClaimedLevels(const json& dump) {
    const json claims = UnlockRecord(dump).value("claimRecord", json::object());
    std::vector<int> levels;
    for (const auto& claim : claims)
        levels.push_back(claim.value("catId", 0));
    return levels;
}

class UnlockRedeemScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        launchArgs_ = {"--verbose", "--remote", kAllFeatures.string()};
    }
    void SeedLevel(int32_t level) {
        SeedPlayedGame([level] { Player::cat().SetMaxUnlockCatId(level); });
    }
};

// Only the reached milestone can be claimed; with the others open the redeem button refuses
// and nothing is redeemed.
TEST_F(UnlockRedeemScenarioTest, APartlyReachedLadderClaimsItsMilestoneButCannotRedeem) {
    SeedLevel(12);
    auto run = Launch(std::string(kOpen) + kScrollDown + Claim(6) + kRedeem + "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"UnlockRedeemDialog"}));
    EXPECT_EQ(ClaimedLevels(run.dumps[0]), std::vector<int>{10});
    EXPECT_TRUE(UnlockRecord(run.dumps[0])["redeemResult"].is_null());
    const auto tips = Tips(run);
    ASSERT_EQ(tips.size(), 1u) << run.err;
    EXPECT_NE(tips[0].find(English("NotEnoughAmazon")), std::string::npos) << tips[0];

    // A milestone above the cat level offers no claim button.
    auto locked = Launch(std::string(kOpen) + Claim(0), TimeOf(run.dumps[0]) + 60);
    EXPECT_EQ(locked.exitCode, 2) << Describe(locked);
    EXPECT_NE(locked.err.find("is not shown"), std::string::npos) << locked.err;
}

// Every milestone claimed through its row, then the whole sum redeemed through the account
// input; after a relaunch the redemption stays done and the button only says it is reviewed.
TEST_F(UnlockRedeemScenarioTest, EveryMilestoneClaimedThenTheSumIsRedeemedOnce) {
    SeedLevel(40);
    // Whatever the machine's network, the desktop answers that there is one.
    std::string script = std::string("remote network on\n") + kOpen;
    for (int row = 0; row < 4; ++row)
        script += Claim(row);
    script += kScrollDown;
    for (int row = 4; row < 7; ++row)
        script += Claim(row);
    script += std::string(kRedeem) + "wait 0.3\ntap RedeemInputDialog/inputText\n";
    for (const char* c = kAccount; *c; ++c)
        script += std::string("key ") + *c + "\n";
    script += "wait 0.2\ntap RedeemInputDialog/okBtn\nwait 0.6\ndump\n";
    auto first = Launch(script);
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 1u) << Describe(first);
    EXPECT_EQ(first.dumps[0]["dialogs"],
              json::array({"UnlockRedeemDialog", "RedeemSuccessDialog"}));
    std::vector<int> claimed = ClaimedLevels(first.dumps[0]);
    std::sort(claimed.begin(), claimed.end(), std::greater<>());
    EXPECT_EQ(claimed, kLevels);
    const json result = UnlockRecord(first.dumps[0])["redeemResult"];
    ASSERT_TRUE(result.is_object()) << first.dumps[0].dump();
    EXPECT_EQ(result.value("rewardVal", 0), kTotal);
    EXPECT_TRUE(Tips(first).empty()) << first.err;
    // The account is only checked, never kept or logged.
    EXPECT_EQ(first.err.find(kAccount), std::string::npos);

    auto second = Launch(std::string(kOpen) + kRedeem + "dump\n", TimeOf(first.dumps[0]) + 60);
    ASSERT_EQ(second.exitCode, 0) << Describe(second);
    ASSERT_EQ(second.dumps.size(), 1u) << Describe(second);
    EXPECT_EQ(second.dumps[0]["dialogs"], json::array({"UnlockRedeemDialog"}));
    EXPECT_EQ(UnlockRecord(second.dumps[0])["redeemResult"], result);
    const auto tips = Tips(second);
    ASSERT_EQ(tips.size(), 1u) << second.err;
    EXPECT_NE(tips[0].find(English("UnderReview")), std::string::npos) << tips[0];
}

}  // namespace
}  // namespace Mewvale::Scenarios
