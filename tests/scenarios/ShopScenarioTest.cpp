#include <gtest/gtest.h>

#include <string>

#include "economy/BigInt.h"
#include "economy/CatPresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using nlohmann::json;

class ShopScenarioTest : public ScenarioTest {
  protected:
    // The log says which tips were shown and which statistics were sent.
    void SetUp() override {
        ScenarioTest::SetUp();
        launchArgs_ = {"--verbose"};
    }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

// Below cat level 4 the shop button only says where the shop opens; the merge that reaches
// level 4 opens it.
TEST_F(ShopScenarioTest, TheShopOpensWithTheFourthCatLevel) {
    SeedPlayedGame([] {
        Player::cat().SetMaxUnlockCatId(3);
        PlaceCats({3, 3, 0, 0, 0, 0});
    });
    auto run = Launch(
        "wait 5\n"
        "tap Main/shopBtn\n"
        "wait 0.5\n"
        "dump\n"
        "drag Main/mergeLayer.item0 Main/mergeLayer.item1\n"
        "wait 1.5\n"
        "tap UnlockCatDialog/claimBtn\n"
        "wait 1\n"
        "tap Main/shopBtn\n"
        "wait 0.5\n"
        "dump\n"
        "tap ShopDialog/top.closeBtn\n"
        "wait 0.5\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 3u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array());
    EXPECT_EQ(Count(run.err, "The shop opens at cat Lv.4"), 1u) << run.err;
    EXPECT_EQ(GameRecord(run.dumps[1])["maxUnlockCatId"], 4);
    EXPECT_EQ(run.dumps[1]["dialogs"], json::array({"ShopDialog"}));
    EXPECT_EQ(run.dumps[2]["dialogs"], json::array());
    // Both taps are counted as the shop button's.
    EXPECT_EQ(Count(run.err, "Statics512:c_index,  key1=11"), 2u) << run.err;
}

// Levels up to two below the highest are sold at a price that rises with each purchase; the
// two highest and the next one are shown but not sold.
TEST_F(ShopScenarioTest, BuysLevelsAtPricesThatFollowThePurchases) {
    constexpr int kMax = 6;
    std::string first, second, fourth;
    OnScratchModel([&] {
        auto& cat = Player::cat();
        Player::reward().gold(BigInt::Parse("1000000000"));
        first = cat.GetCatInfoById(1).price.ToString();
        fourth = cat.GetCatInfoById(4).price.ToString();
        ASSERT_EQ(cat.BuyCatByGold(1), Master::ResultCode::Ok);
        second = cat.GetGoldPrice(1).ToString();
    });
    ASSERT_NE(first, second);
    SeedPlayedGame([&] {
        Player::cat().SetMaxUnlockCatId(kMax);
        PlaceCats({0, 0, 0, 0, 0, 0});
        Player::reward().gold(BigInt::Parse("1000000000"));
    });
    // Rows of three: level 4 is row 1's first slot, 6 its third, 7 row 2's first.
    auto run = Launch(
        "wait 5\n"
        "tap Main/shopBtn\n"
        "wait 0.6\n"
        "dump\n"
        "tap ShopDialog/node.list.#0.item1.buyBtn\n"
        "wait 0.3\n"
        "dump\n"
        "tap ShopDialog/node.list.#0.item1.buyBtn\n"
        "wait 0.3\n"
        "dump\n"
        "tap ShopDialog/node.list.#1.item1.buyBtn\n"
        "wait 0.3\n"
        "dump\n"
        "tap ShopDialog/node.list.#1.item3.buyBtn\n"
        "tap ShopDialog/node.list.#2.item1\n"
        "wait 0.3\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 5u) << Describe(run);
    auto gold = [&](size_t i) { return GameRecord(run.dumps[i])["gold"].get<std::string>(); };
    auto buys = [&](size_t i, int level) {
        return GameRecord(run.dumps[i])["catDict"][std::to_string(level)].value("buyCount", 0);
    };

    EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"ShopDialog"}));
    EXPECT_EQ(GoldDifference(gold(0), gold(1)), first);
    EXPECT_EQ(GoldDifference(gold(1), gold(2)), second);
    EXPECT_EQ(buys(2, 1), 2);
    EXPECT_EQ(GoldDifference(gold(2), gold(3)), fourth);
    EXPECT_EQ(BoardText(run.dumps[3], 4),
              (std::vector<std::string>{"cat:1", "cat:1", "cat:4", "empty"}));
    // The highest level and the next one take no money and place nothing.
    EXPECT_EQ(gold(4), gold(3));
    EXPECT_EQ(NestText(run.dumps[4], 3), "empty");
    EXPECT_EQ(buys(4, kMax), 0);
    EXPECT_EQ(buys(4, kMax + 1), 0);
    // Each purchase is reported with its level.
    EXPECT_EQ(Count(run.err, "Statics512:shop_buy_cat,  key1=1\n"), 2u) << run.err;
    EXPECT_EQ(Count(run.err, "Statics512:shop_buy_cat,  key1=4\n"), 1u) << run.err;
    EXPECT_EQ(Count(run.err, "Statics512:shop_buy_cat"), 3u) << run.err;
}

// Later in the game the shop opens at its last row, the newest cats.
TEST_F(ShopScenarioTest, AManyRowedShopOpensAtItsLastRow) {
    SeedPlayedGame([] {
        Player::cat().SetMaxUnlockCatId(20);
        PlaceCats({0, 0, 0, 0, 0, 0});
        Player::reward().gold(BigInt::Parse("1000000000000"));
    });
    // Seven rows; level 18 is row 5's third slot. Row 3 lies above the list's view.
    auto run = Launch(
        "wait 5\n"
        "tap Main/shopBtn\n"
        "wait 0.6\n"
        "tap ShopDialog/node.list.#5.item3.buyBtn\n"
        "wait 0.3\n"
        "dump\n"
        "tap ShopDialog/node.list.#3.item1.buyBtn\n");
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    EXPECT_EQ(NestText(run.dumps[0], 0), "cat:18");
    EXPECT_NE(run.err.find("line 7: no target ShopDialog/node.list.#3.item1.buyBtn "
                           "('node.list.#3.item1.buyBtn' lies outside the view of 'list')"),
              std::string::npos)
        << run.err;
}

// With every open nest taken the shop offers the next nest (and a nest bought there closes the
// shop too); with every nest open, or without the gold, it says why.
TEST_F(ShopScenarioTest, AFullBoardOffersANestElseTheShopSaysWhy) {
    struct Case {
        const char* what;
        int openNests;
        const char* gold;
        const char* tip;
    };
    const Case cases[] = {
        {"full board, nests to open", 6, "1000000000", nullptr},
        {"full board, every nest open", 25, "1000000000", "No free nest"},
        // The main screen's 1000 gold of every start do not buy level 5.
        {"not enough gold", 6, "0", "Not enough gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewPlayer();
        const bool full = std::string(c.gold) != "0";
        SeedPlayedGame([&] {
            Player::cat().SetMaxUnlockCatId(7);
            PlaceCats(std::vector<int>(static_cast<size_t>(c.openNests), full ? 5 : 0));
            Player::reward().gold(BigInt::Parse(c.gold));
        });
        if (HasFatalFailure()) return;
        std::string script =
            "wait 5\n"
            "tap Main/shopBtn\n"
            "wait 0.6\n"
            "tap ShopDialog/node.list.#1.item2.buyBtn\n"
            "wait 0.6\n"
            "dump\n";
        if (!c.tip) {
            script +=
                "tap BuyNestDialog/videoBtn\n"
                "wait 0.6\n"
                "dump\n";
        }
        auto run = Launch(script);
        ASSERT_EQ(run.exitCode, 0) << Describe(run);
        ASSERT_EQ(run.dumps.size(), c.tip ? 1u : 2u) << Describe(run);
        EXPECT_EQ(GameRecord(run.dumps[0])["catDict"]["5"].value("buyCount", 0), 0);
        if (c.tip) {
            EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"ShopDialog"}));
            EXPECT_NE(run.err.find(std::string("ShowTips->") + c.tip), std::string::npos)
                << run.err;
            continue;
        }
        EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"ShopDialog", "BuyNestDialog"}));
        EXPECT_EQ(run.dumps[1]["dialogs"], json::array({"ObtainNestDialog"}));
        EXPECT_EQ(NestText(run.dumps[1], 6), "empty");
        EXPECT_EQ(Videos(run.dumps[1], "Video_Buy_Nest"), 1);
    }
}

// A child number past the last row stops the script on its line.
TEST_F(ShopScenarioTest, ARowNumberPastTheLastRowStopsTheScript) {
    SeedPlayedGame([] { Player::cat().SetMaxUnlockCatId(4); });
    auto run = Launch(
        "wait 5\n"
        "tap Main/shopBtn\n"
        "wait 0.6\n"
        "tap ShopDialog/node.list.#2.item2.buyBtn\n"
        "dump\n");
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    EXPECT_NE(run.err.find("line 4"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no child #2 of 'node.list' (it has 2 children)"), std::string::npos)
        << run.err;
    EXPECT_TRUE(run.dumps.empty());
}

}  // namespace
}  // namespace Mewvale::Scenarios
