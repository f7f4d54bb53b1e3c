/*
 * Checks achievements from counted actions to claimed rewards. An action raises a lifetime count;
 * when the count reaches the current target the state goes from undo to complete, and a claim
 * moves on to the next star and target, or to done after the last one. Targets come from the
 * config list, except for videos, where they follow the free cat's level. The tests read the live
 * save items, so they see the state that claims are decided on.
 */
#include <gtest/gtest.h>

#include "economy/CatPresenter.h"
#include "economy/records/AchievementData.h"
#include "economy/records/GameData.h"
#include "features/FeatureWorld.h"
#include "features/achievements/AchievementPresenter.h"
#include "shell/Player.h"

namespace {

using Presenter::AchievementPresenter;

class AchievementPresenterTest : public Mewvale::Testing::FeatureWorld {
  protected:
    void SetUp() override {
        FeatureWorld::SetUp();
        StartGame({{"achievement_config", kAchievements}});
    }

    static AchievementPresenter& achieve() { return Player::achievement(); }
    // Returns the live save item, so a later action or claim shows through the reference. The id
    // must be a configured one, as the result is dereferenced without a check.
    static const SaveData::AchievementDataItem& Item(int id) {
        return *achieve().GetSaveDataItem(id);
    }
    static void Act(int id, int times) {
        for (int i = 0; i < times; ++i)
            achieve().OnAchieveAction(id);
    }

    // Videos, purchases with three stars, and two collect achievements (levels 5 and 8).
    static constexpr const char* kAchievements = R"({"dict": {
        "1001": {"id": 1001, "type": 1, "name": "Videos", "rewardCoefList": [], "targetLv": 0,
                 "targetCountList": []},
        "2002": {"id": 2002, "type": 2, "name": "Buy {targetCount}",
                 "rewardCoefList": [10, 20, 30], "targetLv": 0, "targetCountList": [3, 6, 9]},
        "3001": {"id": 3001, "type": 3, "name": "Lv.{targetLv}", "rewardCoefList": [600],
                 "targetLv": 5, "targetCountList": [1]},
        "3002": {"id": 3002, "type": 3, "name": "Lv.{targetLv}", "rewardCoefList": [900],
                 "targetLv": 8, "targetCountList": [1]}
    }})";
};

TEST_F(AchievementPresenterTest, FreshSaveStartsEveryAchievementAtItsFirstStar) {
    EXPECT_EQ(achieve().GetShowList(), (std::vector<int32_t>{1001, 2002, 3001, 3002}));
    EXPECT_EQ(Item(2002).targetCount, 3);
    EXPECT_EQ(Item(2002).state, "undo");
    EXPECT_EQ(Item(3002).targetCount, 1);
    // The free cat starts at level 1: five videos.
    EXPECT_EQ(Item(1001).targetCount, 5);
    const auto bean = *achieve().GetShowInfoById(2002);
    // The page name follows the stars already earned, lv0 before the first claim and lv1 after it,
    // while videos have the fixed page "ad".
    EXPECT_EQ(bean.typePage, "lv0");
    EXPECT_EQ(bean.progressStr, "0/3");
    EXPECT_EQ(achieve().GetShowInfoById(1001)->typePage, "ad");
}

TEST_F(AchievementPresenterTest, ThreeStarsThenDone) {
    int claims = 0;
    achieve().listener.OnAchieveClaim(this, [&] { ++claims; });
    Act(2002, 3);
    EXPECT_EQ(Item(2002).state, "complete");
    // The reward is the gold per second times the coefficient of the current star, here the first
    // entry of [10, 20, 30].
    EXPECT_EQ(achieve().GetReward(2002), Player::cat().GetTotalSecondAutoGold() * BigInt(10));

    // The claim raises the target from 3 to 6 but keeps the count at 3, which is why the state
    // falls back to undo and the progress reads 3/6.
    ASSERT_TRUE(achieve().OnClaimReward(2002, BigInt(100)));
    EXPECT_EQ(Item(2002).index, 1);
    EXPECT_EQ(Item(2002).starLv, 1);
    EXPECT_EQ(Item(2002).targetCount, 6);
    EXPECT_EQ(Item(2002).state, "undo");
    EXPECT_EQ(achieve().GetShowInfoById(2002)->typePage, "lv1");
    EXPECT_EQ(achieve().GetShowInfoById(2002)->progressStr, "3/6");
    // The received amount is still empty after the first of three claims; the last claim stores
    // the amount passed to it, 300.
    EXPECT_FALSE(Item(2002).receiveGold.has_value());

    // A lifetime count past the next targets completes them at once after each claim.
    Act(2002, 7);
    // The count is now 3 + 7 = 10, past both 6 and 9, so no further action is needed between the
    // two claims.
    ASSERT_TRUE(achieve().OnClaimReward(2002, BigInt(200)));
    EXPECT_EQ(Item(2002).targetCount, 9);
    EXPECT_EQ(Item(2002).state, "complete");
    ASSERT_TRUE(achieve().OnClaimReward(2002, BigInt(300)));
    EXPECT_EQ(Item(2002).state, "done");
    EXPECT_EQ(Item(2002).starLv, 3);
    EXPECT_EQ(*Item(2002).receiveGold, "300");
    // With no star left to pay for, the answer is -1, which callers can tell from a reward of
    // zero.
    EXPECT_EQ(achieve().GetReward(2002), BigInt(-1));
    EXPECT_EQ(claims, 3);

    // Counting goes on, nothing else changes; a done achievement cannot be claimed.
    Act(2002, 1);
    EXPECT_EQ(Item(2002).finishCount, 11);
    EXPECT_EQ(Item(2002).state, "done");
    EXPECT_FALSE(achieve().OnClaimReward(2002, BigInt(1)));
    // The count is 11 by now, but the text stops at the last target.
    EXPECT_EQ(achieve().GetShowInfoById(2002)->progressStr, "9/9");
    Player::RemoveAllGameListener(this);
}

TEST_F(AchievementPresenterTest, ClaimIsRefusedUnlessComplete) {
    Act(2002, 2);
    // A copy is needed here: comparing the live item with itself would pass whatever the refused
    // claim had changed.
    const SaveData::AchievementDataItem before = Item(2002);
    EXPECT_FALSE(achieve().OnClaimReward(2002, BigInt(1)));
    EXPECT_EQ(Item(2002), before);
    // An id that is not in the config is refused in the same way as an incomplete achievement.
    EXPECT_FALSE(achieve().OnClaimReward(9999, BigInt(1)));
}

TEST_F(AchievementPresenterTest, CollectAchievementsAreFoundByExactCatLevel) {
    struct Case {
        int catId;
        int expected;
    };
    // The level is matched, not used as a threshold: 6 is past 5 and still finds nothing.
    for (const Case& c : {Case{5, 3001}, Case{8, 3002}, Case{6, -1}, Case{1, -1}}) {
        EXPECT_EQ(achieve().GetCollectAchieveId(c.catId), c.expected) << c.catId;
    }
    achieve().OnAchieveAction(achieve().GetCollectAchieveId(6));  // -1: ignored
    achieve().OnAchieveAction(achieve().GetCollectAchieveId(5));
    EXPECT_EQ(Item(3001).state, "complete");
    // Both collect achievements share type 3, yet the action for level 5 must leave the one for
    // level 8 alone.
    EXPECT_EQ(Item(3002).state, "undo");
    ASSERT_TRUE(achieve().OnClaimReward(3001, BigInt(77)));
    EXPECT_EQ(Item(3001).state, "done");
    EXPECT_EQ(*Item(3001).receiveGold, "77");
}

TEST_F(AchievementPresenterTest, VideoTargetsFollowTheFreeCatLevel) {
    // b = level + 1: b*b + 2b - 3.
    struct Case {
        int cdCatLv;
        int target;
    };
    // Level 1 gives b = 2 and 4 + 4 - 3 = 5; level 2 gives 9 + 6 - 3 = 12; level 29 gives 900 + 60
    // - 3 = 957.
    for (const Case& c : {Case{1, 5}, Case{2, 12}, Case{29, 957}}) {
        // Setting the level is enough, since the target is worked out from it when asked for.
        gameData().cdCatLv = c.cdCatLv;
        EXPECT_EQ(achieve().GetTargetCount(AchievementPresenter::ACHI_ID_VIDEO), c.target);
    }
    EXPECT_EQ(achieve().GetMaxTargetCount(AchievementPresenter::ACHI_ID_VIDEO), 957);
    // Videos pay no gold, so there is no amount to report; their claim raises the free cat's level
    // instead, and is made with this same -1.
    EXPECT_EQ(achieve().GetReward(AchievementPresenter::ACHI_ID_VIDEO), BigInt(-1));
}

TEST_F(AchievementPresenterTest, VideoClaimRaisesTheFreeCatLevel) {
    // Thirteen passes the first target of 5 and leaves enough for the check after the claim.
    Act(1001, 13);
    ASSERT_EQ(Item(1001).state, "complete");
    ASSERT_TRUE(achieve().OnClaimReward(1001, BigInt(-1)));
    EXPECT_EQ(gameData().cdCatLv, 2);
    // The lifetime count is kept: 13 videos already reach level 2's target of 12.
    EXPECT_EQ(Item(1001).targetCount, 12);
    EXPECT_EQ(Item(1001).state, "complete");
    EXPECT_EQ(Item(1001).finishCount, 13);

    // The last level ends the achievement.
    gameData().cdCatLv = 29;
    // The claim goes by the stored state, still complete from level 2, and not by a fresh
    // comparison: 13 videos are far below level 29's target of 957.
    ASSERT_TRUE(achieve().OnClaimReward(1001, BigInt(-1)));
    EXPECT_EQ(gameData().cdCatLv, 30);
    EXPECT_EQ(Item(1001).state, "done");
}

TEST_F(AchievementPresenterTest, TestHookCompletesEverythingNotDone) {
    Act(3001, 1);
    // Brings one achievement to done first, so that the hook has something it must not touch.
    ASSERT_TRUE(achieve().OnClaimReward(3001, BigInt(1)));
    achieve().FinishAllAchieve_Test();
    // The hook fills the count up to the last target, not the current one: 9 instead of 3 here,
    // and 957 instead of 5 for videos.
    EXPECT_EQ(Item(2002).finishCount, 9);
    EXPECT_EQ(Item(2002).state, "complete");
    EXPECT_EQ(Item(1001).finishCount, 957);
    EXPECT_EQ(Item(3001).state, "done");
    // These are 1001, 2002 and 3002; an achievement that is done no longer counts as complete.
    EXPECT_EQ(achieve().GetCompleteCount(), 3);
    EXPECT_TRUE(achieve().HasAnyAchieveToBeClaimed());
}

// The list shows the achievements in the order of the file, not sorted by id.
class AchievementOrderTest : public Mewvale::Testing::FeatureWorld {};

TEST_F(AchievementOrderTest, TheListFollowsTheOrderOfTheFile) {
    // Sorting these ids, as numbers or as text, would put 1001 first, so a config read through a
    // sorted map fails this test.
    StartGame({{"achievement_config", R"({"dict": {
        "2003": {"id": 2003, "type": 2, "name": "Merge", "rewardCoefList": [10],
                 "targetLv": 0, "targetCountList": [5]},
        "1001": {"id": 1001, "type": 1, "name": "Videos", "rewardCoefList": [], "targetLv": 0,
                 "targetCountList": []},
        "2001": {"id": 2001, "type": 2, "name": "Levels", "rewardCoefList": [10],
                 "targetLv": 0, "targetCountList": [2]}
    }})"}});
    EXPECT_EQ(Player::achievement().GetShowList(), (std::vector<int32_t>{2003, 1001, 2001}));
    // Every listed achievement is kept in the save.
    EXPECT_EQ(Player::achievement().GetSaveDataItem(2001)->targetCount, 2);
}

}  // namespace
