#include <gtest/gtest.h>

#include "economy/BigInt.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using BuyScenarioTest = ScenarioTest;
using nlohmann::json;

// The quick-buy button on an empty board: with enough gold it charges the price; without, it
// offers the cat for a video and the video places it for free.
TEST_F(BuyScenarioTest, QuickBuyPaysWithGoldOrWithAVideo) {
    struct Case {
        const char* what;
        bool richEnough;
    };
    for (const Case& c : {Case{"gold", true}, Case{"video", false}}) {
        SCOPED_TRACE(c.what);
        NewPlayer();
        int level = 0;
        std::string price;
        SeedPlayedGame([&] {
            // Later in the game the suggested cat costs more than the entry gift.
            Player::cat().SetMaxUnlockCatId(c.richEnough ? 7 : 20);
            PlaceCats({0, 0, 0, 0, 0, 0});
            level = Player::game().quickBuyCatId();
            price = Player::cat().GetGoldPrice(level).ToString();
            // The main screen adds 1000 gold on every start.
            BigInt target = c.richEnough ? BigInt::Parse(price) : BigInt::Parse(price) - 1001;
            ASSERT_GT(target, 0) << "the quick-buy price is too low for this case: " << price;
            Player::reward().gold(target);
        });
        if (HasFatalFailure()) return;
        auto run = Launch(
            "wait 5\n"
            "dump\n"
            "tap Main/quickBuyBtn\n"
            "wait 1\n"
            "dump\n");
        ASSERT_EQ(run.exitCode, 0) << Describe(run);
        ASSERT_EQ(run.dumps.size(), 2u) << Describe(run);
        const json& before = run.dumps[0];
        const json& after = run.dumps[1];
        EXPECT_EQ(NestText(before, 0), "empty");
        EXPECT_EQ(NestText(after, 0), "cat:" + std::to_string(level));
        for (int n = 1; n < 6; ++n)
            EXPECT_EQ(NestText(after, n), "empty") << n;
        const std::string paid =
            GoldDifference(GameRecord(before)["gold"], GameRecord(after)["gold"]);
        const std::string key = std::to_string(level);
        if (c.richEnough) {
            EXPECT_EQ(paid, price);
            EXPECT_EQ(GameRecord(after)["catDict"][key]["buyCount"], 1);
            EXPECT_EQ(Videos(after, "Video_Qucik_Buy"), 0);
        } else {
            EXPECT_EQ(paid, "0");
            EXPECT_EQ(Videos(after, "Video_Qucik_Buy"), 1);
        }
    }
}

// With every unlocked nest full, the quick-buy button offers the next nest for a video; the
// video unlocks it, the obtained-nest dialog confirms it and the next purchase goes there.
TEST_F(BuyScenarioTest, FullBoardOffersTheNextNestForAVideo) {
    SeedPlayedGame([] {
        Player::cat().SetMaxUnlockCatId(7);
        PlaceCats({1, 2, 3, 4, 5, 6});
        Player::reward().gold(BigInt::Parse("1000000000"));
    });
    auto run = Launch(
        "wait 5\n"
        "tap Main/quickBuyBtn\n"
        "wait 0.5\n"
        "dump\n"
        "tap BuyNestDialog/videoBtn\n"
        "wait 0.5\n"
        "dump\n"
        "tap ObtainNestDialog/claimBtn\n"
        "wait 2\n"
        "tap Main/quickBuyBtn\n"
        "wait 1\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 3u) << Describe(run);

    const json& offered = run.dumps[0];
    EXPECT_EQ(offered["dialogs"], json::array({"BuyNestDialog"}));
    EXPECT_EQ(NestText(offered, 6), "locked:empty");

    const json& unlocked = run.dumps[1];
    EXPECT_EQ(unlocked["dialogs"], json::array({"ObtainNestDialog"}));
    EXPECT_EQ(NestText(unlocked, 6), "empty");
    EXPECT_EQ(NestText(unlocked, 7), "locked:empty");
    EXPECT_EQ(Videos(unlocked, "Video_Buy_Nest"), 1);
    // A nest bought with a video does not reset the merges counted towards the next one.
    EXPECT_EQ(GameRecord(unlocked)["mergeTime"], GameRecord(offered)["mergeTime"]);

    const json& bought = run.dumps[2];
    EXPECT_EQ(bought["dialogs"], json::array());
    EXPECT_EQ(NestRecord(bought, 6).value("type", ""), "cat");
}

// The plus sign of the next nest opens the same offer; closing it without a video changes
// nothing, the video unlocks the nest.
TEST_F(BuyScenarioTest, PlusSignSellsTheNextNestOnlyForAVideo) {
    SeedPlayedGame([] { PlaceCats({1, 2, 0, 0, 0, 0}); });
    auto run = Launch(
        "wait 5\n"
        "tap Main/mergeLayer.item6\n"
        "wait 0.5\n"
        "dump\n"
        "tap BuyNestDialog/node.closeBtn\n"
        "wait 0.5\n"
        "dump\n"
        "tap Main/mergeLayer.item6\n"
        "wait 0.5\n"
        "tap BuyNestDialog/videoBtn\n"
        "wait 0.5\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 3u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"BuyNestDialog"}));
    EXPECT_EQ(run.dumps[1]["dialogs"], json::array());
    EXPECT_EQ(NestText(run.dumps[1], 6), "locked:empty");
    EXPECT_EQ(Videos(run.dumps[1], "Video_Buy_Nest"), 0);
    EXPECT_EQ(run.dumps[2]["dialogs"], json::array({"ObtainNestDialog"}));
    EXPECT_EQ(NestText(run.dumps[2], 6), "empty");
    EXPECT_EQ(Videos(run.dumps[2], "Video_Buy_Nest"), 1);
}

}  // namespace
}  // namespace Mewvale::Scenarios
