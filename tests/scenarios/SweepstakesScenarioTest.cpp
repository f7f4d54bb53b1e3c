#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scenarios/ScenarioTest.h"

namespace Mewvale::Scenarios {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kAllFeatures = fs::path(MEWVALE_SOURCE_DIR) / "assets/remote/all-features.json";
constexpr const char* kMain = "SwMainDialog/mainLoader.containerList.content.";

constexpr const char* kOpen =
    "wait 5\n"
    "tap Main/topGroup.realBtn\n"
    "wait 0.6\n";
// Two drags bring the page's end, the wheel, into view.
constexpr const char* kToWheel =
    "drag SwMainDialog/mainLoader.containerList.content.prizeGroup.list.#8 "
    "SwMainDialog/m_btnTitle\nwait 1.5\n"
    "drag SwMainDialog/mainLoader.containerList.content.bubbleGroup.item5 "
    "SwMainDialog/m_btnTitle\nwait 1.5\n";

std::string Tap(const std::string& path, double wait = 0.6) {
    return "tap " + std::string(kMain) + path + "\nwait " + std::to_string(wait) + "\n";
}

json SwRecord(const json& dump) {
    return dump.value("records", json::object()).value("PlayerPrefs_SaveData_Sw", json::object());
}

float Chips(const json& record, int prize) {
    const json chips = record.value("rewardDatas", json::object());
    return chips.value(std::to_string(prize), 0.0f);
}

std::vector<int> Claimed(const json& record) {
    std::vector<int> claimed;
    const json slots = record.value("spinList", json::array());
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].value("isClaimed", false)) claimed.push_back(static_cast<int>(i));
    return claimed;
}

class SweepstakesScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        launchArgs_ = {"--verbose", "--remote", kAllFeatures.string()};
        SeedPlayedGame({});
    }
    // The remote values of every feature, but a start condition of 130 of cash.
    void WaitForCash() {
        std::ifstream in(kAllFeatures);
        json remote = json::parse(in);
        remote["fun_shiwu"]["lucky_gift_open"] = 3;
        const fs::path file = workDir_ / "remote-cash.json";
        std::ofstream(file) << remote.dump();
        launchArgs_ = {"--verbose", "--remote", file.string()};
    }
};

// Before a round the event button shows the preview; once the condition is met (here at
// once) the main screen with its panels.
TEST_F(SweepstakesScenarioTest, ThePreviewBeforeARoundAndTheMainScreenDuringOne) {
    WaitForCash();
    auto before = Launch(std::string(kOpen) + "dump\n");
    ASSERT_EQ(before.exitCode, 0) << Describe(before);
    ASSERT_EQ(before.dumps.size(), 1u) << Describe(before);
    EXPECT_EQ(before.dumps[0]["dialogs"], json::array({"SwForeshowDialog"}));
    EXPECT_FALSE(SwRecord(before.dumps[0]).value("isInActivity", true));

    NewPlayer();
    SeedPlayedGame({});
    launchArgs_ = {"--verbose", "--remote", kAllFeatures.string()};
    auto during = Launch(std::string(kOpen) + "dump\n");
    ASSERT_EQ(during.exitCode, 0) << Describe(during);
    ASSERT_EQ(during.dumps.size(), 1u) << Describe(during);
    EXPECT_EQ(during.dumps[0]["dialogs"], json::array({"SwMainDialog"}));
    const json record = SwRecord(during.dumps[0]);
    EXPECT_TRUE(record.value("isInActivity", false));
    EXPECT_EQ(record.value("spinList", json::array()).size(), 6u);
    EXPECT_EQ(record.value("bubbleDatas", json::object()).size(), 6u);
    // The screens' pictures are loaded ahead once the round runs on the main scene.
    EXPECT_NE(during.err.find("LoadAllAssets"), std::string::npos);
}

// With the default remote values the event button is not there at all.
TEST_F(SweepstakesScenarioTest, DefaultRemoteValuesShowNoEventButton) {
    launchArgs_ = {"--verbose"};
    auto run = Launch(kOpen);
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    EXPECT_NE(run.err.find("is not shown"), std::string::npos) << run.err;
}

// A spin by video: the highlight stops on the drawn slot, which is won and pays its prize's
// chips; the record keeps it over a relaunch.
TEST_F(SweepstakesScenarioTest, ASpinByVideoAwardsTheDrawnSlotAndTheRecordIsKept) {
    auto first = Launch(std::string(kOpen) + kToWheel + Tap("spinGroup.m_btnSpin", 6) +
                        "dump\ntap SwRewardDialog/m_btnClaim\nwait 3\ndump\n");
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 2u) << Describe(first);
    // The reward screen shows the win; claimed, it leaves the main screen, which plays the
    // fly-in.
    EXPECT_EQ(first.dumps[0]["dialogs"], json::array({"SwMainDialog", "SwRewardDialog"}));
    EXPECT_EQ(first.dumps[1]["dialogs"], json::array({"SwMainDialog"}));
    EXPECT_NE(first.err.find("ShowRewardFlyAnimation"), std::string::npos) << first.err;
    const json record = SwRecord(first.dumps[0]);
    const auto claimed = Claimed(record);
    ASSERT_EQ(claimed.size(), 1u) << record.dump();
    const int prize = record["spinList"][claimed[0]].value("prizeId", -1);
    ASSERT_GE(prize, 1) << "a random slot is resolved when won";
    EXPECT_GT(Chips(record, prize), 0.0f) << record.dump();
    EXPECT_EQ(record.value("spinRoundCount", 0), 1);
    EXPECT_EQ(Videos(first.dumps[0], "VIDEO_REAL_SPIN"), 1);
    // The run's log names the slot it stopped on.
    EXPECT_NE(first.err.find("发放抽奖奖励，index=" + std::to_string(claimed[0])),
              std::string::npos);

    auto second = Launch("wait 3\ndump\n", TimeOf(first.dumps[0]) + 60);
    ASSERT_EQ(second.exitCode, 0) << Describe(second);
    ASSERT_EQ(second.dumps.size(), 1u) << Describe(second);
    const json kept = SwRecord(second.dumps[0]);
    EXPECT_EQ(kept["spinList"], record["spinList"]);
    EXPECT_EQ(kept["rewardDatas"], record["rewardDatas"]);
    EXPECT_EQ(kept["roundCount"], record["roundCount"]);
}

// The refresh refills the wheel once; within the hour a second press does nothing, an hour
// later (the app in the background meanwhile) the button works again.
TEST_F(SweepstakesScenarioTest, ARefreshIsRefusedWithinTheHourAndAllowedAfterIt) {
    const std::string refresh = Tap("spinGroup.m_btnRefresh");
    auto run = Launch(std::string(kOpen) + kToWheel + "dump\n" + refresh + "dump\n" + refresh +
                      "dump\nbackground 3600\nwait 7\ntap OfflineDialog/claimBtn\nwait 1\n" +
                      refresh + "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 4u) << Describe(run);
    const json fresh = SwRecord(run.dumps[0]);
    const json refreshed = SwRecord(run.dumps[1]);
    const json refused = SwRecord(run.dumps[2]);
    const json later = SwRecord(run.dumps[3]);
    EXPECT_TRUE(fresh.value("allowClickRefresh", false));
    EXPECT_NE(refreshed["spinList"], fresh["spinList"]);
    EXPECT_FALSE(refreshed.value("allowClickRefresh", true));
    const int64_t until = refreshed.value("spinRefreshTime", int64_t{0});
    EXPECT_NEAR(static_cast<double>(until), static_cast<double>(TimeOf(run.dumps[1]) + 3600), 2);
    EXPECT_EQ(refused["spinList"], refreshed["spinList"]);
    EXPECT_EQ(refused.value("spinRefreshTime", int64_t{0}), until);
    EXPECT_NE(later["spinList"], refused["spinList"]);
    EXPECT_NEAR(static_cast<double>(later.value("spinRefreshTime", int64_t{0})),
                static_cast<double>(TimeOf(run.dumps[3]) + 3600), 2);
}

// A bubble pressed plays its video, pays its prize's chips and is filled again.
TEST_F(SweepstakesScenarioTest, ABubbleIsWonForItsPrize) {
    auto run = Launch(std::string(kOpen) + Tap("bubbleGroup.item1", 2) + "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    const json record = SwRecord(run.dumps[0]);
    EXPECT_GT(Chips(record, 1), 0.0f) << record.dump();
    EXPECT_EQ(Videos(run.dumps[0], "VIDEO_REAL_BUBBLE"), 1);
    EXPECT_EQ(record["bubbleDatas"].size(), 6u);
}

// The round's end while the main screen is open starts a new round and closes the screen.
TEST_F(SweepstakesScenarioTest, ANewRoundClosesTheOpenMainScreen) {
    auto first = Launch("wait 4\ndump\n");
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 1u) << Describe(first);
    const int64_t end = SwRecord(first.dumps[0]).value("endTime", int64_t{0});
    ASSERT_GT(end, kClock);
    // Back shortly before the round ends; the screen is open when it does.
    // The long absence is welcomed by the offline dialog first.
    auto second = Launch(
        "wait 7\ntap OfflineDialog/claimBtn\nwait 1\ntap Main/topGroup.realBtn\n"
        "wait 0.6\ndump\nwait 12\ndump\n",
        end - 17);
    ASSERT_EQ(second.exitCode, 0) << Describe(second);
    ASSERT_EQ(second.dumps.size(), 2u) << Describe(second);
    EXPECT_EQ(second.dumps[0]["dialogs"], json::array({"SwMainDialog"}));
    EXPECT_EQ(SwRecord(second.dumps[0]).value("roundCount", 0), 1);
    EXPECT_EQ(second.dumps[1]["dialogs"], json::array());
    const json record = SwRecord(second.dumps[1]);
    EXPECT_EQ(record.value("roundCount", 0), 2);
    EXPECT_GT(record.value("endTime", int64_t{0}), end);
}

// The rules from the title bar, and the instructions at the event's three sections from the
// panels' info buttons.
TEST_F(SweepstakesScenarioTest, TheRulesAndTheInstructionsAtEachSection) {
    std::string script = std::string(kOpen) + "tap SwMainDialog/m_btnRule\nwait 0.6\ndump\n" +
                         "tap SwRuleDialog/m_btnClose\nwait 0.6\n";
    script += Tap("prizeGroup.BtnIns") + "dump\ntap GameInstructionsDialog/closeBtn\nwait 0.6\n";
    script += Tap("bubbleGroup.BtnIns") + "dump\ntap GameInstructionsDialog/closeBtn\nwait 0.6\n";
    script += std::string(kToWheel) + Tap("spinGroup.BtnIns") + "dump\n";
    auto run = Launch(script);
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 4u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"SwMainDialog", "SwRuleDialog"}));
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(run.dumps[i]["dialogs"], json::array({"SwMainDialog", "GameInstructionsDialog"}))
            << i;
    EXPECT_NE(run.err.find("rule_s"), std::string::npos);
}

}  // namespace
}  // namespace Mewvale::Scenarios
