/*
 * Checks the prize wheel: how its six slots are filled, drawn, won and refilled, and when the
 * refresh button works. A turn takes two calls: RandomSpinRewardIndex picks an unclaimed slot and
 * settles a random one, then RewardSpin pays that slot and marks it claimed. CheckRefreshSpinData
 * refills the wheel when it is empty, fully won or a new day has begun. All of them work on
 * spinList and its counters in the shared save record, which the tests also edit directly to set
 * up a situation.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SwTestSupport.h"
#include "sweepstakes/mgr/SwSpinMgr.h"

namespace {

using Mewvale::Testing::SwFixture;
using Real::com::SwEventType;
using Real::data::PrizeData;

class SwSpinMgrTest : public SwFixture {
  protected:
    void SetUp() override {
        SwFixture::SetUp();
        spin_ = StartRound().SpinMgr;
    }
    // Counts the slots by type, since their order on the wheel does not matter to the filling
    // tests. A slot without a type would be counted under "" and break the comparison.
    std::map<std::string, int> TypeCounts() const {
        std::map<std::string, int> counts;
        for (const auto& slot : data().spinList)
            ++counts[slot.type.value_or("")];
        return counts;
    }
    // Returns the live record by reference even from const helpers, so changes made through it
    // reach the manager under test.
    Real::data::SwSaveData& data() const { return Real::mgr::SwSaveDataMgr::instance().data(); }
    // The total of the first weighted draw since `from` calls: it asked for 1..total.
    int DrawTotalSince(size_t from) const { return random_->calls.at(from).second - 1; }

    Real::mgr::SwSpinMgr* spin_ = nullptr;
};

TEST_F(SwSpinMgrTest, FillingDependsOnHowManyFillingsWereWon) {
    int refreshes = 0;
    Real::SwMgr::instance().AddListener(this, SwEventType::RefreshSpin,
                                        [&refreshes] { ++refreshes; });
    spin_->CheckRefreshSpinData();  // empty wheel: filled
    EXPECT_EQ(TypeCounts(), (std::map<std::string, int>{
                                {"dice", 1}, {"random", 2}, {"high_value", 1}, {"low_value", 2}}));
    for (const auto& slot : data().spinList) {
        const std::string type = slot.type.value_or("");
        const int id = slot.prizeId;
        // The type limits the prize: dice is always 11, random stays at -1 until drawn, high_value
        // is 1 to 3 and low_value 4 to 10.
        const bool fits = (type == "dice" && id == 11) || (type == "random" && id == -1) ||
                          (type == "high_value" && id >= 1 && id <= 3) ||
                          (type == "low_value" && id >= 4 && id <= 10);
        EXPECT_TRUE(fits) << type << " " << id;
    }
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(data().hasObtainedSpinReward);

    // From the 11th won filling on: 2 dice, 3 random and one slot chosen by a draw that
    // excludes prize 11 (a first ticket picks prize 1: high value; the last one prize 10: low).
    data().spinRoundCount = 11;
    for (const auto& [ticket, kind] : {std::pair{1, "high_value"}, std::pair{240, "low_value"}}) {
        random_->values = {ticket};
        spin_->RefreshSpinData();
        EXPECT_EQ(TypeCounts(),
                  (std::map<std::string, int>{{"dice", 2}, {"random", 3}, {kind, 1}}));
    }
}

TEST_F(SwSpinMgrTest, DrawWeighsUnclaimedSlotsByType) {
    data().spinList = {PrizeData{-1, false, "random"},    PrizeData{11, false, "dice"},
                       PrizeData{5, false, "low_value"},  PrizeData{6, false, "low_value"},
                       PrizeData{2, false, "high_value"}, PrizeData{-1, false, "random"}};
    struct Case {
        int ticket;
        int index;
    };
    // The weights are 100 for random, 80 for dice, 50 for low_value and 10 for high_value. In slot
    // order the tickets are 1-100, 101-180, 181-230, 231-280, 281-290 and 291-390, so the cases
    // test where these ranges begin or end.
    for (const auto& c : {Case{1, 0}, Case{100, 0}, Case{101, 1}, Case{181, 2}, Case{281, 4},
                          Case{290, 4}, Case{291, 5}}) {
        random_->values = {c.ticket};
        // A random slot needs further draws to settle its prize, so the slot draw is found as the
        // first call after this point, not as the last one.
        const size_t from = random_->calls.size();
        EXPECT_EQ(spin_->RandomSpinRewardIndex(), c.index) << c.ticket;
        EXPECT_EQ(DrawTotalSince(from), 390);
        // Drawing a random slot writes a prize into it; both are set back so that the next case
        // starts from the same wheel.
        data().spinList[0].prizeId = -1;
        data().spinList[5].prizeId = -1;
    }
    // Claimed slots lose their tickets: 390 - 100 - 10 = 280, and ticket 1 now falls to the dice
    // in slot 1.
    data().spinList[0].isClaimed = true;
    data().spinList[4].isClaimed = true;
    random_->values = {1};
    const size_t from = random_->calls.size();
    EXPECT_EQ(spin_->RandomSpinRewardIndex(), 1);
    EXPECT_EQ(DrawTotalSince(from), 280);
    // An unknown type weighs 0 and so cannot be drawn.
    EXPECT_EQ(Real::mgr::SwSpinMgr::GetSpinWeight("other"), 0);
}

TEST_F(SwSpinMgrTest, RandomSlotIsResolvedWhenDrawnAndShowsThePrizeOnceWon) {
    data().spinList = {PrizeData{11, true, "dice"}, PrizeData{-1, false, "random"}};
    EXPECT_TRUE(spin_->GetSpinShowInfo(1).isRandomChip);
    EXPECT_EQ(spin_->GetSpinShowInfo(1).typePageName, "random");

    // Slot 0 is claimed, which leaves slot 1 as the only possible result without scripting a
    // ticket.
    const int index = spin_->RandomSpinRewardIndex();
    ASSERT_EQ(index, 1);
    const int prize = data().spinList[1].prizeId;
    EXPECT_TRUE(prize >= 1 && prize <= 11);
    // The type stays "random" after the prize is settled; the display changes to "fixed" only
    // through the win below.
    EXPECT_EQ(data().spinList[1].type, "random");

    const float chips = spin_->RewardSpin(index);
    EXPECT_GT(chips, 0.0f);
    EXPECT_FLOAT_EQ(data().rewardDatas[prize], chips);
    const auto info = spin_->GetSpinShowInfo(1);
    EXPECT_FALSE(info.isRandomChip);
    EXPECT_EQ(info.prizeId, prize);
    EXPECT_EQ(info.prizeInfo.id, prize);
    EXPECT_EQ(info.typePageName, "fixed");
    EXPECT_EQ(info.isClaimPageName, "yes");
    EXPECT_EQ(info.colorPageName, "yellow");
    // Index 7 is outside the two slots: nothing is paid.
    EXPECT_FLOAT_EQ(spin_->RewardSpin(7), 0.0f);
}

TEST_F(SwSpinMgrTest, WinningTheLastSlotLeadsToANewFillingAndCountsTheRound) {
    spin_->CheckRefreshSpinData();
    for (int i = 0; i < 6; ++i) {
        const int index = spin_->RandomSpinRewardIndex();
        spin_->RewardSpin(index);
        // The filling is counted at its first win, not when it is used up, so the counter stays at
        // 1 for all six wins.
        EXPECT_EQ(data().spinRoundCount, 1);
        EXPECT_EQ(spin_->GetNotClaimedSpinIndexList().size(), static_cast<size_t>(5 - i));
    }
    spin_->CheckRefreshSpinData();  // the reward screen closes
    EXPECT_EQ(spin_->GetNotClaimedSpinIndexList().size(), 6u);
    // The refill clears this flag without counting; the next win then raises the counter to 2.
    EXPECT_FALSE(data().hasObtainedSpinReward);
    spin_->RewardSpin(spin_->RandomSpinRewardIndex());
    EXPECT_EQ(data().spinRoundCount, 2);

    // A draw over a fully won wheel fills it first.
    for (auto& slot : data().spinList)
        slot.isClaimed = true;
    const int index = spin_->RandomSpinRewardIndex();
    EXPECT_TRUE(index >= 0 && index < 6);
    EXPECT_EQ(spin_->GetNotClaimedSpinIndexList().size(), 6u);
    EXPECT_TRUE(HasLogLine("Spin Failed"));
}

TEST_F(SwSpinMgrTest, RefreshButtonCoolsDownForAnHourOfNetworkTime) {
    auto& m = Real::SwMgr::instance();
    spin_->CheckRefreshSpinData();
    // The button's state is worked out by the tick, so one is needed before the first check, and
    // again below after each change of time.
    m.OnSecondTick();
    ASSERT_TRUE(spin_->AllowClickRefreshBtn());

    spin_->OnClickRefreshBtn();
    EXPECT_FALSE(spin_->AllowClickRefreshBtn());
    EXPECT_EQ(data().spinRefreshTime, kStartTime + 3600);
    // Minutes do not roll over into hours: 3600 s read 60m00s.
    EXPECT_EQ(spin_->GetRefreshCdStr(), "60m00s");
    EXPECT_EQ(link_->statics, std::vector<std::string>{"512:refresh_c::"});

    const auto filling = data().spinList;
    // A click during the cooldown does nothing: the wheel keeps its filling and no second
    // statistic is sent.
    spin_->OnClickRefreshBtn();
    EXPECT_EQ(data().spinList, filling);
    EXPECT_EQ(link_->statics.size(), 1u);

    SetNtpSeconds(kStartTime + 3599);
    m.OnSecondTick();
    EXPECT_FALSE(spin_->AllowClickRefreshBtn());
    EXPECT_EQ(spin_->GetRefreshCdStr(), "00m01s");
    // The button is free again when the time is reached, not one second after it.
    SetNtpSeconds(kStartTime + 3600);
    m.OnSecondTick();
    EXPECT_TRUE(spin_->AllowClickRefreshBtn());

    link_->ntpMs = 0;
    EXPECT_EQ(spin_->GetRefreshCdStr(), "time error");
}

TEST_F(SwSpinMgrTest, NewDayRefillsAtTheNextCheckAndFreesTheRefreshButton) {
    auto& m = Real::SwMgr::instance();
    spin_->CheckRefreshSpinData();
    // Starts a cooldown, so that its removal by the new day can be seen.
    spin_->OnClickRefreshBtn();
    data().spinList[0].isClaimed = true;

    SetNtpSeconds(kLocalMidnight + 86400 + 10);
    m.OnSecondTick();
    // The tick only sets the mark. The wheel stays as it is until CheckRefreshSpinData refills it,
    // clears the mark and drops the cooldown.
    EXPECT_TRUE(data().isSpinNewDay);
    EXPECT_TRUE(data().spinList[0].isClaimed);  // waits for the panel

    spin_->CheckRefreshSpinData();
    EXPECT_FALSE(data().isSpinNewDay);
    EXPECT_TRUE(spin_->AllowClickRefreshBtn());
    EXPECT_EQ(data().spinRefreshTime, 0);
    EXPECT_EQ(spin_->GetNotClaimedSpinIndexList().size(), 6u);
}

}  // namespace
