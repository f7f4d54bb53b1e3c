/*
 * Checks the reward presenter's gold and cash: progress towards the cash target, reward ratios,
 * balance changes with their events, and money texts. Gold is a big number stored as decimal text
 * and cash is a plain integer, so the two follow different rules. Writing gold announces even an
 * equal value, while cash announces only a changed one, and spending more than the balance fails
 * for both without any change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyTestWorld.h"
#include "economy/Currency.h"
#include "economy/records/CashRatioConfig.h"
#include "economy/records/GameData.h"

namespace {

using Mewvale::Testing::EconomyTestWorld;

class RewardPresenterTest : public EconomyTestWorld {};

TEST_F(RewardPresenterTest, CashProgressAgainstTheTarget) {
    // Half progress at 1500000 puts the target at 3000000. The target depends on cashOutVersion,
    // which is why setting that to 0 damages it.
    reward().cash(1500000);
    EXPECT_FLOAT_EQ(reward().cashProgress(), 0.5f);
    EXPECT_DOUBLE_EQ(reward().cashPercent(), 0.5);
    // A damaged target of 0 reports no progress instead of dividing by zero.
    data().cashOutVersion = 0;
    EXPECT_FLOAT_EQ(reward().cashProgress(), 0.0f);
}

TEST_F(RewardPresenterTest, RatioOfTheLastThresholdStrictlyPassed) {
    const std::vector<JsonData::CashRatioConfig> list{{0, 1.0f}, {0.5f, 0.6f}, {0.8f, 0.3f}};
    const struct {
        float progress;
        // A progress equal to a threshold has not passed it: 0.5 still gives 1.0 and 0.8 still
        // gives 0.6. Progress 0 passes no threshold and gets 1.0, as an empty list does.
        float ratio;
    } cases[] = {{0, 1.0f}, {0.5f, 1.0f}, {0.6f, 0.6f}, {0.8f, 0.6f}, {0.9f, 0.3f}, {1.5f, 0.3f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(reward().RatioByProgress(list, c.progress, "GlobalCashRatio"), c.ratio)
            << c.progress;
    EXPECT_FLOAT_EQ(reward().RatioByProgress({}, 0.5f, "GlobalCashRatio"), 1.0f);
}

TEST_F(RewardPresenterTest, CashRewardRule) {
    EXPECT_EQ(Presenter::RewardPresenter::CalcCashReward(0.05f, 1.0f), 500);
    // The rule is value times ratio times 10000: 0.05 and 1.0 give 500, while 0.05 and 0.01 would
    // give 5 and are raised to the minimum of 10.
    EXPECT_EQ(Presenter::RewardPresenter::CalcCashReward(0.05f, 0.01f), 10);  // minCash
    EXPECT_EQ(Presenter::RewardPresenter::CalcCashReward(3.0f, 0.5f), 15000);
}

TEST_F(RewardPresenterTest, GoldWritesAlwaysAnnounceAndRefusalsChangeNothing) {
    EventLog changed(GameEventType::OnGoldChanged);
    EventLog effect(GameEventType::ShowGoldRewardEffect);
    reward().gold(BigInt(500));
    reward().gold(BigInt(500));
    EXPECT_EQ(changed.count, 2);
    EXPECT_EQ(data().gold, "500");

    reward().AddGold(BigInt(250), true, true);
    EXPECT_EQ(effect.count, 1);
    EXPECT_EQ(reward().gold(), BigInt(750));

    EXPECT_FALSE(reward().CostGold(BigInt(751)));
    EXPECT_EQ(reward().gold(), BigInt(750));
    // Two equal writes and one addition make 3, so the refused cost of 751 against 750 announced
    // nothing.
    EXPECT_EQ(changed.count, 3);
    EXPECT_TRUE(reward().CostGold(BigInt(750)));
    EXPECT_TRUE(reward().gold().isZero());
    EXPECT_EQ(reward().goldStr(), "0");
}

// The balance a record may hold when it is loaded again: more digits than the last unit
// shows would make the next start refuse the whole economy record.
TEST_F(RewardPresenterTest, GoldStaysWithinWhatTheRecordKeeps) {
    const std::string most(SaveData::GameData::kMaxGoldDigits, '9');
    reward().gold(BigInt::Parse(most));
    // One more would need an extra digit, so the balance stays at the row of nines instead of
    // growing past the limit.
    reward().AddGold(BigInt(1), false, false);
    EXPECT_EQ(data().gold, most);
    std::vector<std::string> mended;
    SaveData::GameData copy = data();
    // A copy is validated, and an empty list of mends shows that the capped balance would load
    // unchanged.
    SaveData::Validate(copy, mended);
    EXPECT_TRUE(mended.empty());
    // A negative balance is stored as 0, because a record with negative gold would be refused on
    // loading.
    reward().gold(BigInt(-5));
    EXPECT_EQ(data().gold, "0");
}

TEST_F(RewardPresenterTest, CashChangesAnnounceOnlyRealChanges) {
    EventLog changed(GameEventType::OnCashChanged);
    reward().cash(0);
    EXPECT_EQ(changed.count, 0);
    reward().AddCash(1200, false, false);
    EXPECT_EQ(changed.count, 1);
    EXPECT_FALSE(reward().CostCashCoin(1201));
    EXPECT_EQ(reward().cash(), 1200);
    EXPECT_TRUE(reward().CostCashCoin(1200));
    EXPECT_EQ(reward().cash(), 0);
    // The addition and the paid cost are the two changes. The refused 1201 and the write of 0 over
    // 0 do not count.
    EXPECT_EQ(changed.count, 2);
}

TEST_F(RewardPresenterTest, CashTextsInTheLocalCurrency) {
    currency::Currency::TestCountryCode(std::string("US"));
    // 10000 stands for one unit of currency, so 12345 is 1.2345 and the fourth decimal is dropped.
    // The automatic form also leaves out decimals that are zero, giving $1.
    EXPECT_EQ(reward().ToCashString(12345, true), "$1.234");
    EXPECT_EQ(reward().ToCashStringAuto(10000, true), "$1");
    EXPECT_EQ(reward().ToCashString(10000, false), "1.000");
    reward().cash(25000);
    EXPECT_EQ(reward().cashStr(), "$2.500");
    EXPECT_EQ(reward().cashUnit(), "$");
}

TEST_F(RewardPresenterTest, DamagedGoldTextReadsAsZeroAndIsReported) {
    data().gold = "12x4";
    // The log is cleared so that the line found below comes from this read.
    ClearLog();
    EXPECT_TRUE(reward().gold().isZero());
    EXPECT_TRUE(HasLogLine("gold text is not a number"));
    EXPECT_EQ(data().gold, "12x4");  // kept until the next write
    reward().AddGold(BigInt(10));
    // The addition starts from the zero that was read, and its write replaces the damaged text.
    EXPECT_EQ(data().gold, "10");
}

}  // namespace
