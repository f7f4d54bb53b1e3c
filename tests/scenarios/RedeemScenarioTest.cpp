#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "economy/RewardPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kAllFeatures = fs::path(MEWVALE_SOURCE_DIR) / "assets/remote/all-features.json";
// The first configured amount, selected when the screen opens.
constexpr int64_t kFirstAmount = 3000000;
constexpr const char* kAccount = "987654321";

constexpr const char* kOpenCashOut =
    "wait 5\n"
    "tap Main/topGroup.cashLabel\n"
    "wait 0.6\n";
constexpr const char* kConfirm = "tap RedeemDialog/content.okBtn\nwait 0.3\n";
constexpr const char* kToggleAgreement = "tap RedeemDialog/content.insCom.checkBtn\nwait 0.3\n";

bool Mentions(const std::string& tipLine, const std::string& key) {
    return tipLine.find(English(key)) != std::string::npos;
}

nlohmann::json Orders(const json& dump) {
    const auto records = dump.value("records", json::object());
    return records.value("Mewvale_RedeemData", json::object()).value("records", json::object());
}

class RedeemScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        launchArgs_ = {"--verbose", "--remote", kAllFeatures.string()};
    }
    void SeedCash(int64_t cash) {
        SeedPlayedGame([cash] { Player::reward().AddCash(cash); });
    }
};

// Each check of the confirm button in turn: not agreed, then (agreed) no network, then too
// little cash; none of them takes cash or opens the account input.
TEST_F(RedeemScenarioTest, ConfirmRefusesInOrderWithItsTip) {
    SeedCash(kFirstAmount - 1);
    auto run =
        Launch(std::string(kOpenCashOut) + kToggleAgreement + kConfirm + kToggleAgreement +
               "remote network off\n" + kConfirm + "remote network on\n" + kConfirm + "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    const auto tips = Tips(run);
    ASSERT_EQ(tips.size(), 3u) << run.err;
    EXPECT_TRUE(Mentions(tips[0], "NotAgreeInstruction")) << tips[0];
    EXPECT_TRUE(Mentions(tips[1], "NetworkError")) << tips[1];
    EXPECT_TRUE(Mentions(tips[2], "NotEnoughCash")) << tips[2];
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"RedeemDialog"}));
    EXPECT_EQ(GameRecord(run.dumps[0])["cash"], kFirstAmount - 1);
    EXPECT_TRUE(Orders(run.dumps[0]).empty());
}

// An accepted order takes the cash, is stored with the typed account, and is listed in the
// history after a relaunch. The account never reaches the log.
TEST_F(RedeemScenarioTest, AnAcceptedOrderIsInTheHistoryAfterARelaunch) {
    SeedCash(kFirstAmount);
    std::string typing = "wait 0.4\ntap RedeemInputDialog/inputText\n";
    for (const char* c = kAccount; *c; ++c)
        typing += std::string("key ") + *c + "\n";
    // Whatever the machine's network, the desktop answers that there is one.
    auto first = Launch("remote network on\n" + std::string(kOpenCashOut) + kConfirm + "dump\n" +
                        typing + "wait 0.2\ntap RedeemInputDialog/okBtn\nwait 0.6\ndump\n");
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 2u) << Describe(first);
    EXPECT_EQ(first.dumps[0]["dialogs"], json::array({"RedeemDialog", "RedeemInputDialog"}));
    EXPECT_EQ(first.dumps[1]["dialogs"], json::array({"RedeemDialog", "RedeemSuccessDialog"}));
    EXPECT_EQ(GameRecord(first.dumps[1])["cash"], 0);
    const json orders = Orders(first.dumps[1]);
    ASSERT_EQ(orders.size(), 1u) << first.dumps[1].dump();
    EXPECT_EQ(orders.begin()->value("account", ""), kAccount);
    EXPECT_EQ(orders.begin()->value("amount", 0), kFirstAmount);
    EXPECT_EQ(first.err.find(kAccount), std::string::npos) << first.err;

    auto second = Launch(std::string(kOpenCashOut) +
                             "tap RedeemDialog/recordBtn\nwait 0.6\n"
                             "tap RedeemRecordDialog/list.#0\nwait 0.3\ndump\n",
                         TimeOf(first.dumps.back()) + 60);
    ASSERT_EQ(second.exitCode, 0) << Describe(second);
    ASSERT_EQ(second.dumps.size(), 1u) << Describe(second);
    EXPECT_EQ(second.dumps[0]["dialogs"], json::array({"RedeemDialog", "RedeemRecordDialog"}));
    const auto tips = Tips(second);
    ASSERT_EQ(tips.size(), 1u) << second.err;
    EXPECT_TRUE(Mentions(tips[0], "UnderReview")) << tips[0];
    EXPECT_EQ(second.err.find(kAccount), std::string::npos) << second.err;
}

// With the default remote values neither the cash label nor the milestone button is shown,
// so neither screen can be reached.
TEST_F(RedeemScenarioTest, DefaultRemoteValuesShowNoCashOut) {
    launchArgs_ = {"--verbose"};
    SeedCash(kFirstAmount);
    for (const std::string target : {"topGroup.cashLabel", "topGroup.unlockRedeemBtn"}) {
        auto run = Launch("wait 5\ntap Main/" + target + "\n");
        EXPECT_EQ(run.exitCode, 2) << Describe(run);
        EXPECT_NE(run.err.find("'" + target + "' is not shown"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace Mewvale::Scenarios
