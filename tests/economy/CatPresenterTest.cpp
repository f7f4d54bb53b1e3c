/*
 * Exercises the cat economy on the started player that EconomyTestWorld provides: level curves,
 * shop prices, purchases, earnings, box levels and unlock cash. A test shapes the shared game
 * record through data(), SetBoard or SetSdk, calls cat() and compares the answer with a formula or
 * a hand-computed number. Random draws are pinned by ChancesSucceed and ChancesFail, and
 * RunSeconds drives the expiry of buffs.
 */
#include <gtest/gtest.h>

#include "EconomyTestWorld.h"
#include "economy/BigIntUtil.h"
#include "economy/records/GameData.h"
#include "economy/records/NumConfig.h"
#include "shell/JsonMeta.h"

namespace {

using Master::ResultCode;
using Mewvale::Testing::EconomyTestWorld;

class CatPresenterTest : public EconomyTestWorld {
  protected:
    // Pow_x1000 returns the growth factor scaled by 1000, so the product is divided by 1000 only
    // at the end. Dividing the factor first would lose its fraction in integer arithmetic.
    static BigInt PriceAfter(int level, int buys) {
        return BigIntUtil::Div(
            cat().CalcHalfPriceFormula(level) *
                BigIntUtil::Pow_x1000(JsonMeta::numConfig().shop_buy_ratio, buys),
            1000);
    }
};

TEST_F(CatPresenterTest, CurvesGrowWithTheLevel) {
    const auto& list = cat().GetCatInfoList();
    ASSERT_EQ(list.size(), 50u);
    // The list is keyed by level, not by position: 50 entries with at(50) valid means keys 1 to
    // 50.
    EXPECT_EQ(list.at(1).autoGold, BigInt(11));
    EXPECT_EQ(list.at(1).halfPriceFormula, BigInt(100));
    for (int level = 2; level <= 50; ++level) {
        const auto& a = list.at(level - 1);
        const auto& b = list.at(level);
        EXPECT_GT(b.autoGold, a.autoGold) << level;
        EXPECT_GT(b.halfPriceFormula, a.halfPriceFormula) << level;
        EXPECT_GT(b.secondAutoGold, a.secondAutoGold) << level;
        EXPECT_EQ(b.autoGoldX2, b.autoGold * 2) << level;
        // Recycling never pays more than the two cats a merge took.
        EXPECT_LE(b.recycleGold, b.halfPriceFormula * 2) << level;
    }
    // The recycle curve keeps the low price triple above the switch level.
    EXPECT_EQ(cat().CalcRecycleGold(40),
              BigIntUtil::Div(BigIntUtil::Mul(BigIntUtil::Pow_x1000(2.0, 40), 50.0), 1000));
    // Guards the line above: were both curves equal at level 40, a recycle value taken from the
    // wrong curve would pass unnoticed.
    EXPECT_NE(cat().CalcRecycleGold(40), cat().CalcHalfPriceFormula(40));
    EXPECT_EQ(list.at(7).IconCom, "ui://cat/cat_07");
    EXPECT_EQ(list.at(7).lvStr, "Lv.7");
}

TEST_F(CatPresenterTest, QuickBuyIsTheCheapestOfTheFiveHighestBuyableLevels) {
    // The two levels just below the highest cannot be bought, so a highest level of 10 leaves 4..8
    // as the five candidates, and 50 leaves 44..48. With untouched buy counts the lowest candidate
    // is the cheapest. Highest levels 1 and 2 still answer 1.
    const struct {
        int maxLevel;
        int expected;
    } cases[] = {{1, 1}, {2, 1}, {3, 1}, {10, 4}, {50, 44}};
    for (const auto& c : cases) {
        data().maxUnlockCatId = c.maxLevel;
        EXPECT_EQ(cat().GetQuickBuyCatId(), c.expected) << c.maxLevel;
    }
    // Level 4 bought often enough is dearer than level 5.
    data().maxUnlockCatId = 10;
    cat().GetCatDataItem(4).buyCount = 7;
    // buyCount was written directly, past the purchase path, so the price has to be refreshed
    // before it is compared.
    cat().RefreshPrice(4);
    EXPECT_GT(cat().GetGoldPrice(4), cat().GetGoldPrice(5));
    EXPECT_EQ(cat().GetQuickBuyCatId(), 5);
}

TEST_F(CatPresenterTest, ShopStates) {
    data().maxUnlockCatId = 5;
    const struct {
        int level;
        const char* state;
        bool buyable;
    } cases[] = {
        {3, "buyable", true}, {4, "unlock", false}, {5, "unlock", false}, {6, "lock", false}};
    for (const auto& c : cases) {
        const auto bean = cat().GetCatInfoById(c.level);
        EXPECT_EQ(bean.shopState, c.state) << c.level;
        EXPECT_EQ(bean.buyable, c.buyable) << c.level;
        EXPECT_EQ(bean.price, cat().GetGoldPrice(c.level));
    }
    // A level outside the table yields a zeroed bean and a zero price.
    const auto unknown = cat().GetCatInfoById(77);
    EXPECT_EQ(unknown.CatId, 0);
    EXPECT_TRUE(unknown.autoGold.isZero());
    EXPECT_TRUE(cat().GetGoldPrice(77).isZero());
}

TEST_F(CatPresenterTest, GoldPurchaseRaisesOnlyThatLevelsPrice) {
    reward().gold(BigInt(100000));
    // Both prices are read before the purchase, because buying raises the price of level 3.
    const BigInt price3 = cat().GetGoldPrice(3);
    const BigInt price4 = cat().GetGoldPrice(4);
    EventLog bought(GameEventType::OnCatBuyCountChange);
    EXPECT_EQ(cat().BuyCatByGold(3), ResultCode::Ok);
    EXPECT_EQ(reward().gold(), BigInt(100000) - price3);
    EXPECT_EQ(cat().GetGoldPrice(3), PriceAfter(3, 1));
    EXPECT_EQ(cat().GetGoldPrice(4), price4);
    EXPECT_EQ(bought.ints, std::vector<int>{3});

    // A refused purchase must change neither the buy count nor the balance. Level 0 is a different
    // failure: an error, not a lack of gold.
    reward().gold(BigInt(1));
    EXPECT_EQ(cat().BuyCatByGold(3), ResultCode::NotEnoughGold);
    EXPECT_EQ(cat().GetBuyCount(3), 1);
    EXPECT_EQ(reward().gold(), BigInt(1));
    EXPECT_EQ(cat().BuyCatByGold(0), ResultCode::Error);
}

// A buy count beyond the formula's range (an edited save) used to stop every start.
TEST_F(CatPresenterTest, APriceTheFormulaCannotFormIsOneNoBalanceReaches) {
    data().catDict[7].buyCount = 2000000;
    const BigInt price = cat().GetGoldPrice(7);
    // A row of nines is the largest balance with kMaxGoldDigits digits, so a price above it is out
    // of reach for a balance of that length.
    reward().gold(BigInt::Parse(std::string(SaveData::GameData::kMaxGoldDigits, '9')));
    EXPECT_FALSE(cat().CanBuyCat(7));
    EXPECT_EQ(cat().BuyCatByGold(7), ResultCode::NotEnoughGold);
    EXPECT_GT(price, reward().gold());
}

TEST_F(CatPresenterTest, NewHighestLevel) {
    EventLog levelUp(GameEventType::OnCatLevelUp);
    // Neither 51, above the last level, nor 1, which is no advance, may change the highest level
    // or emit the event.
    cat().SetMaxUnlockCatId(51);
    cat().SetMaxUnlockCatId(1);
    EXPECT_EQ(levelUp.count, 0);
    EXPECT_EQ(cat().maxUnlockCatId(), 1);
    cat().SetMaxUnlockCatId(4);
    EXPECT_EQ(levelUp.count, 1);
    EXPECT_EQ(cat().maxUnlockCatId(), 4);
    cat().AddCatLv_Test(2);
    EXPECT_EQ(cat().maxUnlockCatId(), 6);
}

TEST_F(CatPresenterTest, DoubleGoldDoublesPayments) {
    const BigInt normal = cat().GetAutoGold(5);
    game().RewardBuffDuration("X2", 1);
    EXPECT_EQ(cat().GetAutoGold(5), normal * 2);
    RunSeconds(1.1);
    EXPECT_EQ(cat().GetAutoGold(5), normal);
    EXPECT_TRUE(cat().GetAutoGold(0).isZero());
}

TEST_F(CatPresenterTest, GoldPerSecondOfTheBoard) {
    // Opens nests 0 to 3 only, so two cats of level 3 and one of level 5 earn. Nest 9 gets a cat
    // below but stays locked.
    SetBoard({3, 3, 0, 5});
    nest().GetNestSaveData(9).type = "cat";  // a locked nest does not earn
    nest().GetNestSaveData(9).catId = 20;
    EXPECT_EQ(cat().GetTotalSecondAutoGold(),
              cat().GetSecondAutoGold(3) * 2 + cat().GetSecondAutoGold(5));
}

TEST_F(CatPresenterTest, BoxLevels) {
    data().maxUnlockCatId = 20;  // from floor(0.65 x 20) to min(18, floor(0.85 x 20))
    ChancesSucceed();
    EXPECT_EQ(cat().GetBoxCatId(), 13);
    ChancesFail();
    // Position 0.999999 between 13 and an exclusive 18 gives 13 + floor(4.999995) = 17, so the
    // upper level itself can be drawn.
    EXPECT_EQ(cat().GetBoxCatId(), 17);
    // Here the range runs from floor(1.3) = 1 to min(0, 1) = 0.
    data().maxUnlockCatId = 2;  // empty range: the box holds level 1
    EXPECT_EQ(cat().GetBoxCatId(), 1);
}

TEST_F(CatPresenterTest, CashForANewLevel) {
    // Rows are indexed by level - 1, so index 5 belongs to level 6.
    const auto& item = JsonMeta::numConfig().catUnlockCash[5];
    SetSdk(true, true);
    // In audit mode the amount is a fixed 1000, whatever the row holds.
    EXPECT_EQ(cat().GetCashByUnlockCat(6), 1000);
    SetSdk(true, false);
    // The expected value repeats the float multiplication and the truncating cast, so a rounding
    // difference cannot fail the test.
    EXPECT_EQ(cat().GetCashByUnlockCat(6), static_cast<int64_t>(item.cash_small * 10000.0f));
    Sdk::GameSdkData sdk = Player::gameSdkData();
    // The value 2 selects cash_big. The copy keeps the switches set by SetSdk above.
    sdk.unlockCatCash_gameValue = 2;
    Player::UpdateGameSDKData(sdk);
    EXPECT_EQ(cat().GetCashByUnlockCat(6), static_cast<int64_t>(item.cash_big * 10000.0f));
    EXPECT_EQ(cat().GetCashByUnlockCat(0), 0);
    EXPECT_EQ(cat().GetCashByUnlockCat(51), 0);
}

}  // namespace
