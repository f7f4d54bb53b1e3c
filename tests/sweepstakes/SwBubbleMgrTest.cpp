/*
 * Checks how the reward bubbles of a running round choose a prize, pay out and fill again. The
 * fixture starts a round and keeps its bubble manager; the tests script random tickets through
 * random_ and compare the results with the save record behind data().
 */
#include <gtest/gtest.h>

#include "SwTestSupport.h"
#include "sweepstakes/mgr/SwBubbleMgr.h"

namespace {

using Mewvale::Testing::SwFixture;
using Real::data::PrizeRewardBean;

class SwBubbleMgrTest : public SwFixture {
  protected:
    void SetUp() override {
        SwFixture::SetUp();
        bubbles_ = StartRound().BubbleMgr;
    }
    Real::mgr::SwBubbleMgr* bubbles_ = nullptr;
};

TEST_F(SwBubbleMgrTest, FreshRoundOffersPrizesOneToFourThenRandom) {
    // Positions 1 to 4 hold the prize of the same number; 5 and 6 hold the marker -1, which has no
    // display record, hence id 0.
    const int expected[] = {1, 2, 3, 4, -1, -1};
    for (int i = 1; i <= 6; ++i) {
        const auto info = bubbles_->GetBubbleShowInfo(i);
        EXPECT_EQ(bubbles_->GetBubbleData(i).prizeId, expected[i - 1]) << i;
        EXPECT_EQ(info.typePageName, i <= 4 ? "fixed" : "random") << i;
        EXPECT_EQ(info.prizeInfo.id, i <= 4 ? i : 0) << i;
    }
    EXPECT_EQ(data().bubbleDatas.size(), 6u);
}

TEST_F(SwBubbleMgrTest, WonBubbleIsRefilledAndTurnsRandomOnceItsPrizeHasMoreThanThreeChips) {
    // 2.5 chips plus the 1 won make 3.5, more than 3, so the refill gives -1 instead of prize 2.
    data().rewardDatas[2] = 2.5f;
    bubbles_->GetBubbleData(2);
    random_->values = {1};  // 1 chip
    EXPECT_EQ(bubbles_->RewardBubble(2), (PrizeRewardBean{2, 1.0f}));
    EXPECT_FLOAT_EQ(data().rewardDatas[2], 3.5f);
    EXPECT_EQ(bubbles_->GetBubbleData(2).prizeId, -1);
}

TEST_F(SwBubbleMgrTest, RandomBubbleIsResolvedOnlyWhenWon) {
    EXPECT_EQ(bubbles_->GetBubbleData(5).prizeId, -1);
    random_->values = {1, 1};  // prize 1, then 1 chip
    EXPECT_EQ(bubbles_->RewardBubble(5), (PrizeRewardBean{1, 1.0f}));
    EXPECT_FLOAT_EQ(data().rewardDatas[1], 1.0f);
    EXPECT_EQ(bubbles_->GetBubbleData(5).prizeId, -1);
}

TEST_F(SwBubbleMgrTest, ARoundResetEmptiesTheBubbles) {
    for (int i = 1; i <= 6; ++i)
        bubbles_->GetBubbleData(i);
    // The round is already over at endTime itself, not a second later.
    SetNtpSeconds(data().endTime);
    Real::SwMgr::instance().OnSecondTick();
    EXPECT_TRUE(data().bubbleDatas.empty());
    EXPECT_EQ(bubbles_->GetBubbleData(1).prizeId, 1);
}

}  // namespace
