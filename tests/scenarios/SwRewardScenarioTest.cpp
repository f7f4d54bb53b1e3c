#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "economy/BigInt.h"
#include "economy/CatPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

const fs::path kAllFeatures = fs::path(MEWVALE_SOURCE_DIR) / "assets/remote/all-features.json";

// With every feature on, the prize round starts within a second or two (its start condition
// asks no cash). Chips of the board come on merges of cats from level 10, at the remote chance.
class SwRewardScenarioTest : public ScenarioTest {
  protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        launchArgs_ = {"--remote", kAllFeatures.string(), "--verbose"};
    }
    static json SwRecord(const json& dump) {
        const auto records = dump.value("records", json::object());
        return records.value("PlayerPrefs_SaveData_Sw", json::object());
    }
    static float Chips(const json& dump, int prizeId) {
        return SwRecord(dump)
            .value("rewardDatas", json::object())
            .value(std::to_string(prizeId), 0.0f);
    }
    static int FreeClaims(const json& dump) {
        const auto ad =
            dump.value("records", json::object()).value("Mewvale_AdData", json::object());
        return ad.value("useFreeCounts", json::object()).value("AdUseFree_Video_Nest_SwChip", 0);
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_F(SwRewardScenarioTest, BoardChipsAreClaimedFreeTwiceThenByVideoEachWithTheFlyIn) {
    SeedPlayedGame([] {
        PlaceCats({10, 10, 10, 10, 10, 10});
        Player::cat().SetMaxUnlockCatId(11);
    });
    // A chip on every merge, no merge cash dialog in between.
    std::string script =
        "wait 5\n"
        "remote fun_game.sw_puzzle_show_ratio 1\n"
        "remote fun_game.merge_cash_show_ratio 0\n";
    for (int from : {0, 2, 4}) {
        const std::string nest = "Main/mergeLayer.item" + std::to_string(from);
        script +=
            "drag " + nest + " Main/mergeLayer.item" + std::to_string(from + 1) + "\nwait 1\n";
        // The third merge also opens a nest by the merge count.
        if (from == 4) script += "tap ObtainNestDialog/claimBtn\nwait 0.5\n";
        script += "dump\ntap " + nest +
                  "\nwait 0.5\ndump\ntap SwChipDialog/videoBtn\nwait 0.5\ndump\nwait 5\n";
    }
    // The advert record is stored with the next save.
    script += "wait 6\ndump\n";
    auto run = Launch(script);
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 10u) << Describe(run);
    EXPECT_EQ(SwRecord(run.dumps[0]).value("isInActivity", false), true);

    std::vector<std::string> flyIns;
    for (int claim = 0; claim < 3; ++claim) {
        SCOPED_TRACE("claim " + std::to_string(claim + 1));
        const int nest = claim * 2;
        const json& dropped = run.dumps[static_cast<size_t>(claim * 3)];
        const json& shown = run.dumps[static_cast<size_t>(claim * 3 + 1)];
        const json& claimed = run.dumps[static_cast<size_t>(claim * 3 + 2)];
        ASSERT_EQ(NestText(dropped, nest), "swChip");
        const int prize = NestRecord(dropped, nest)["swPrizeId"].get<int>();
        EXPECT_GE(prize, 1);
        EXPECT_LE(prize, 11);
        // The chip went to the open screen; claiming closes it with the prize's chips added.
        EXPECT_EQ(shown["dialogs"], json::array({"SwChipDialog"}));
        EXPECT_EQ(NestText(shown, nest), "empty");
        EXPECT_EQ(claimed["dialogs"], json::array());
        EXPECT_GT(Chips(claimed, prize), Chips(shown, prize));
        flyIns.push_back("ShowSwRewardFlyAnim prizeId=" + std::to_string(prize));
    }
    // Two free claims, then one paid by a video.
    EXPECT_EQ(FreeClaims(run.dumps[9]), 3) << "every claim counts, the paid one too";
    EXPECT_EQ(Videos(run.dumps[9], "Video_Nest_SwChip"), 1);
    std::vector<std::string> ways;
    const std::string marker = "claimed prizeId=";
    for (size_t at = run.err.find(marker); at != std::string::npos;
         at = run.err.find(marker, at + 1)) {
        const std::string line = run.err.substr(at, run.err.find('\n', at) - at);
        ways.push_back(line.find("video") != std::string::npos ? "video" : "free");
    }
    EXPECT_EQ(ways, (std::vector<std::string>{"free", "free", "video"}));
    for (const auto& line : flyIns)
        EXPECT_GE(Count(run.err, line), 1) << line;
    EXPECT_EQ(Count(run.err, "ShowSwRewardFlyAnim"), 3);
}

TEST_F(SwRewardScenarioTest, AFullSetOfTheGoldPrizeRedeemsForADayOfIdleGold) {
    std::string perSecond;
    SeedPlayedGame([&] {
        Player::cat().SetMaxUnlockCatId(8);
        PlaceCats({6, 7, 8, 6, 7, 8});
        perSecond = Player::cat().GetTotalSecondAutoGold().ToString();
    });
    launchArgs_.push_back("--test-mode");
    // The test tools' "sw-prize" gives the gold prize 100 chips; key G opens its screen as
    // its prize row does once a set is full.
    auto run = Launch(
        "wait 5\n"
        "key g\n"
        "dump\n"
        "key 1\n"
        "wait 0.5\n"
        "tap TestModeDialog/list.#44\n"
        "wait 0.5\n"
        "key g\n"
        "wait 0.5\n"
        "dump\n"
        "tap SwRedeemDialog/m_btnClaim\n"
        "wait 11\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 3u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array()) << "no set, no redeem screen";
    EXPECT_EQ(run.dumps[1]["dialogs"], json::array({"SwRedeemDialog"}));
    EXPECT_EQ(run.dumps[2]["dialogs"], json::array());
    EXPECT_FLOAT_EQ(Chips(run.dumps[2], 11), 95) << "one set of 5 traded";

    // Stored gold lags by at most a save interval of income; the day itself is exact.
    const BigInt rate = BigInt::Parse(perSecond);
    const BigInt day = rate * 86400;
    const BigInt gained = BigInt::Parse(GameRecord(run.dumps[2])["gold"].get<std::string>()) -
                          BigInt::Parse(GameRecord(run.dumps[1])["gold"].get<std::string>());
    EXPECT_GE(gained, day) << gained.ToString() << " < " << day.ToString();
    EXPECT_LE(gained, day + rate * 40 + 1000) << gained.ToString();
}

TEST_F(SwRewardScenarioTest, ThePrizeDetailPagesItsPicturesBySwipes) {
    SeedPlayedGame({});
    launchArgs_.push_back("--test-mode");
    // Key P opens the detail of prize 1, which has three pictures. A swipe that begins on the
    // close button pages without closing.
    const std::string left = "drag SwPrizeInfoDialog/m_btnClose SwPrizeInfoDialog/bar\nwait 0.2\n";
    const std::string right = "drag SwPrizeInfoDialog/bar SwPrizeInfoDialog/m_btnClose\nwait 0.2\n";
    auto run = Launch("wait 5\nkey p\nwait 0.5\n" + right + left + left + left + right +
                      "dump\ntap SwPrizeInfoDialog/m_btnClose\nwait 0.5\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 2u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"SwPrizeInfoDialog"}));
    EXPECT_EQ(run.dumps[1]["dialogs"], json::array());
    // First picture: right does nothing; left, left to the last; left there does nothing;
    // right back to the middle.
    std::vector<std::string> pages;
    const std::string marker = "m_flingCount=";
    for (size_t at = run.err.find(marker); at != std::string::npos;
         at = run.err.find(marker, at + 1))
        pages.push_back(run.err.substr(at + marker.size(), 1));
    EXPECT_EQ(pages, (std::vector<std::string>{"2", "3", "2"}));
}

}  // namespace
}  // namespace Mewvale::Scenarios
