/*
 * Checks the prize manager: the weighted draw of a prize, the number of chips paid, the progress
 * shown and the redeeming of the game prize. The tests put owned chips into the shared record's
 * rewardDatas, script the next tickets through random_->values and derive the total weight from
 * the last recorded draw. Awards and redemptions are followed further, into the change event, the
 * saved record and the gold paid through link_.
 */
#include <gtest/gtest.h>

#include <any>
#include <utility>
#include <vector>

#include "SwTestSupport.h"
#include "framework/World.h"
#include "platform/prefs/PrefsStore.h"
#include "sweepstakes/mgr/SwPrizeMgr.h"

namespace {

using Mewvale::Testing::SwFixture;
using Real::com::SwEventType;
using Real::data::PrizeData;

// The shipped prize table: prizes 1..3 need 100 chips and weigh [10, 2, 1, 0] by band, 4..10
// weigh [30, 10, 5, 0] (prize 4 needs 20, 5 needs 30, 8 needs 10), prize 11 needs 5 and
// weighs 40 in every band.
class SwPrizeMgrTest : public SwFixture {
  protected:
    void SetUp() override {
        SwFixture::SetUp();
        prizes_ = Start().PrizeMgr;
    }
    // The total of the last weighted draw: it asked for 1..total.
    int LastDrawTotal() const { return random_->calls.back().second - 1; }

    // Borrowed from the running SwMgr; the fixture does not delete it.
    Real::mgr::SwPrizeMgr* prizes_ = nullptr;
};

TEST_F(SwPrizeMgrTest, PrizeDrawWeighsOnlyTheRequestedKinds) {
    struct Case {
        bool high, low, exceptDice;
        int total;
        int lowest, highest;  // results for the first and the last ticket
    };
    // Without owned chips the totals are 3 x 10 = 30 for prizes 1 to 3, 7 x 30 = 210 for 4 to 10,
    // 240 for both groups, and 280 with the 40 of prize 11.
    const Case cases[] = {
        {true, false, false, 30, 1, 3},
        {false, true, false, 210, 4, 10},
        {false, false, true, 240, 1, 10},
        {false, false, false, 280, 1, 11},
    };
    for (const auto& c : cases) {
        // Prizes take their tickets in order of id, so ticket 1 gives the lowest eligible prize
        // and the last ticket the highest.
        random_->values = {1};
        EXPECT_EQ(prizes_->GetRandomPrizeId(c.high, c.low, c.exceptDice), c.lowest);
        EXPECT_EQ(LastDrawTotal(), c.total);
        random_->values = {c.total};
        EXPECT_EQ(prizes_->GetRandomPrizeId(c.high, c.low, c.exceptDice), c.highest);
    }
}

TEST_F(SwPrizeMgrTest, ProgressBandsAndTheSpecialPrizeChangeTheWeights) {
    data().rewardDatas[5] = 27;  // 0.9 of 30: band 1, weight 10
    prizes_->GetRandomPrizeId(false, false, false);
    EXPECT_EQ(LastDrawTotal(), 280 - 30 + 10);

    // Prize 6 owns nothing yet, so its ordinary weight 30 gives way to 500 and the total becomes
    // 730.
    data().specialPrizeId = 6;  // below 0.89: 500
    prizes_->GetRandomPrizeId(false, false, false);
    EXPECT_EQ(LastDrawTotal(), 280 - 30 + 10 - 30 + 500);

    data().rewardDatas[6] = 25;  // complete: the special weight ends, band 3 weighs 0
    prizes_->GetRandomPrizeId(false, false, false);
    EXPECT_EQ(LastDrawTotal(), 280 - 30 + 10 - 30);
}

TEST_F(SwPrizeMgrTest, EveryWeightZeroGivesTheRandomMarker) {
    // Full progress puts prizes 1 to 10 into the band of weight 0. With prize 11 excluded as well,
    // no ticket is left to draw and the marker comes back.
    Real::SwMgr::instance().SetAllProgress_test(1.0f);
    EXPECT_EQ(prizes_->GetRandomPrizeId(false, false, true), Real::SwMgr::PrizeId_Random);
    EXPECT_EQ(prizes_->GetRandomPrizeId(false, false, false), 11);  // prize 11 still weighs 40
}

TEST_F(SwPrizeMgrTest, ChipAmountFollowsTheCountTableForTheOwnedProgress) {
    struct Case {
        int prize;
        float owned;
        int ticket;
        bool estimate;
        float amount;
    };
    // The ticket picks the amount from the table of the current progress band. For prize 1 without
    // chips, tickets 1, 11, 41 and 100 give 1, 0.5, 0.2 and 0.1. An estimate ignores the ticket:
    // with ticket 100 it still gives 1, the amount of ticket 1. Prize 4 needs 20 chips, so 7 is 35
    // % and pays 1 even for ticket 100, while 7.5 is 37.5 % and pays 0.1.
    const Case cases[] = {
        {1, 0, 1, false, 1.0f},   {1, 0, 11, false, 0.5f},     {1, 0, 41, false, 0.2f},
        {1, 0, 100, false, 0.1f}, {1, 0, 100, true, 1.0f},     {1, 50, 1, false, 0.5f},
        {1, 80, 1, false, 0.2f},  {1, 80, 1, true, 0.2f},      {1, 95, 100, false, 0.01f},
        {4, 7, 100, false, 1.0f}, {4, 7.5f, 100, false, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "prize " << c.prize << " owned " << c.owned << " ticket " << c.ticket);
        data().rewardDatas[c.prize] = c.owned;
        random_->values = {c.ticket};
        EXPECT_FLOAT_EQ(prizes_->CalcRewardChipCount(c.prize, c.estimate), c.amount);
        data().rewardDatas.clear();
    }
}

TEST_F(SwPrizeMgrTest, AuditModeFixesAmountsAndFavoursTheLastPrize) {
    link_->audit = true;
    data().rewardDatas[4] = 0;
    EXPECT_FLOAT_EQ(prizes_->CalcRewardChipCount(4, false), 0.1f);
    EXPECT_FLOAT_EQ(prizes_->CalcRewardChipCount(1, false), 0.1f);

    // In audit mode prizes 1 to 10 weigh 1 each and prize 11 weighs 10, so ticket 20 of 20 falls
    // to prize 11.
    random_->values = {20};
    EXPECT_EQ(prizes_->GetRandomPrizeId(false, false, false), 11);
    EXPECT_EQ(LastDrawTotal(), 10 * 1 + 10);
    data().rewardDatas[2] = 99;  // 99 %: no longer drawn
    // With prize 2 out, ticket 1 belongs to prize 1 and ticket 2 to prize 3. The total of 19 still
    // includes the other kinds, although only the high ones were requested.
    random_->values = {2};
    EXPECT_EQ(prizes_->GetRandomPrizeId(true, false, false), 3);
    EXPECT_EQ(LastDrawTotal(), 9 * 1 + 10);
}

TEST_F(SwPrizeMgrTest, PendingBubblesAndUnclaimedSlotsCountTowardsProgress) {
    data().bubbleDatas = {{1, PrizeData{5, false, std::nullopt}},
                          {2, PrizeData{5, false, std::nullopt}}};
    // Of the two slots only the unclaimed one counts. With the two bubbles that makes three
    // pending wins, each estimated at 1 chip: (3 + 3) / 30 = 0.2, plus the small constant 0.0001.
    data().spinList = {PrizeData{5, false, "low_value"}, PrizeData{5, true, "low_value"}};
    data().rewardDatas[5] = 3;
    EXPECT_NEAR(prizes_->CalcRewardProgressWithNotObtained(5), (3 + 3 * 1.0f) / 30 + 0.0001f, 1e-6);
    EXPECT_NEAR(prizes_->CalcCurRewardProgress(5), 3.0f / 30 + 0.0001f, 1e-6);
}

TEST_F(SwPrizeMgrTest, AwardAddsChipsSavesAndFixesTheFirstPrizeToReachFortyPercent) {
    std::vector<int> changed;
    Real::SwMgr::instance().AddListener(this, SwEventType::OnProgressChanged,
                                        [&changed](const Master::EventArgs& args) {
                                            changed.push_back(std::any_cast<int>(args.at(0)));
                                        });
    data().rewardDatas[8] = 3;   // of 10
    // Prize 8 goes from 3 to 4 of 10 and reaches 40 % exactly, which makes it the special prize.
    // Prize 9 is at 50 % already, but its award comes second and does not replace prize 8.
    data().rewardDatas[9] = 10;  // of 20
    random_->values = {1};
    EXPECT_FLOAT_EQ(prizes_->RewardPrizeChip(8), 1.0f);
    EXPECT_FLOAT_EQ(data().rewardDatas[8], 4.0f);
    EXPECT_EQ(data().specialPrizeId, 8);
    random_->values = {1};
    prizes_->RewardPrizeChip(9);
    EXPECT_EQ(data().specialPrizeId, 8);
    EXPECT_EQ(changed, (std::vector<int>{8, 9}));
    EXPECT_TRUE(Master::World::prefs().HasKey(Real::mgr::SwSaveDataMgr::SAVE_KEY));
}

TEST_F(SwPrizeMgrTest, AwardForAPrizeWithoutConfigurationChangesNothing) {
    // The random marker -1 and the ids on either side of 1..11. An award for one of them pays 0,
    // adds no entry and logs one error.
    for (int id : {-1, 0, 12}) {
        EXPECT_FLOAT_EQ(prizes_->RewardPrizeChip(id), 0.0f);
        EXPECT_EQ(prizes_->GetPrizeConfigById(id), nullptr);
    }
    EXPECT_TRUE(data().rewardDatas.empty());
    EXPECT_EQ(LogLines(Platform::Log::Level::Error).size(), 3u);
}

TEST_F(SwPrizeMgrTest, OnlyTheGamePrizeIsRedeemedAndPaysADayOfIdleGold) {
    auto& m = Real::SwMgr::instance();
    std::vector<int> changed;
    m.AddListener(this, SwEventType::OnProgressChanged, [&changed](const Master::EventArgs& args) {
        changed.push_back(std::any_cast<int>(args.at(0)));
    });
    EXPECT_FALSE(m.AllowRedeemPrize(11));  // no entry
    // 1000 chips are far above the 100 prize 3 needs, so the refusal comes from the prize itself,
    // not from its progress.
    data().rewardDatas[3] = 1000;
    EXPECT_FALSE(m.OnClickRedeem(3));
    data().rewardDatas[11] = 4.99f;
    EXPECT_FALSE(m.OnClickRedeem(11));
    EXPECT_EQ(link_->idleGoldSeconds, 0);

    // Redeeming takes needChip off and keeps the rest: 7.5 - 5 = 2.5. That is below 5, so the last
    // click of this test is refused; the refused clicks push no event either.
    data().rewardDatas[11] = 7.5f;  // 1.5 x needChip
    EXPECT_TRUE(m.OnClickRedeem(11));
    EXPECT_FLOAT_EQ(data().rewardDatas[11], 2.5f);
    EXPECT_EQ(link_->idleGoldSeconds, 86400);
    EXPECT_EQ(changed, std::vector<int>{11});
    EXPECT_EQ(m.GetPrizeInfoById(11).curProgressStr, "2.5/5");
    EXPECT_FALSE(m.OnClickRedeem(11));
}

TEST_F(SwPrizeMgrTest, DisplayRecordsFollowTheOwnedChips) {
    auto& m = Real::SwMgr::instance();
    // The table is indexed from 0, so entry 3 is prize 4.
    const auto& config = m.prizeConfig()[3];
    data().rewardDatas[4] = 2.5f;
    auto info = m.GetPrizeInfoById(4);
    EXPECT_EQ(info.id, 4);
    EXPECT_EQ(info.iconUrl, "ui://fs_real/" + config.icon);
    EXPECT_EQ(info.iconUrl2, "ui://fs_real2/" + config.icon);
    EXPECT_EQ(info.chipIconUrl, "ui://fs_real/" + config.chipIcon);
    EXPECT_EQ(info.curCountStr, "2.5");
    EXPECT_EQ(info.curProgressStr, "2.5/20");
    // Progress is shown in percent: 2.5 / 20 = 12.5.
    EXPECT_FLOAT_EQ(info.curProgress, 12.5f);
    EXPECT_EQ(m.GetPrizeInfos().size(), 11u);
    // An unknown id gives a blank record with id 0 rather than an error.
    EXPECT_EQ(m.GetPrizeInfoById(99).id, 0);
}

}  // namespace
