/*
 * Tests buffs, the cat countdown and its catch-up after absence, merge cash and feature switches
 * on a started player. Most tests write the game record directly, then move time with RunSeconds
 * or Restart, or backdate a timestamp, and read the result through game() or the record. Catch-up
 * is reached in three ways: by a direct call, on launch through CheckInit and on return to the
 * foreground.
 */
#include <gtest/gtest.h>

#include <string>

#include "EconomyTestWorld.h"
#include "framework/SDataManager.h"
#include "framework/SPlayer.h"
#include "framework/Util.h"

namespace {

using Mewvale::Testing::EconomyTestWorld;
using Presenter::GamePresenter;

class GamePresenterTest : public EconomyTestWorld {
  protected:
    // The countdown's timestamps are compared with this local time, while buff end times below are
    // measured against SPlayer::curTime().
    static int64_t now() { return Master::Util::localTimeStamp(); }
    static int CatsOnBoard() {
        int count = 0;
        for (const auto& [id, n] : data().nestDict)
            count += n.type == "cat" ? 1 : 0;
        return count;
    }
    // All 25 nests unlocked and empty, the guide done, the countdown last ticking `ago` s back.
    static void PrepareCatchUp(int64_t ago) {
        SetBoard(std::vector<int>(25, 0));
        // guideId is the step in progress, so 1005 means that step 1004 is finished.
        game().guideId(1005);
        data().cdCatData.lastRefreshTime = now() - ago;
    }
};

TEST_F(GamePresenterTest, DoubleGoldExtendsRemainingTimeAndExpiresOnTheClock) {
    const int64_t t = Master::SPlayer::curTime();
    ASSERT_GT(t, 0);
    EventLog buffs(GameEventType::OnBuffChanged);
    game().RewardBuffDuration(GamePresenter::BUFF_GOLD_X2, 100);
    game().RewardBuffDuration(GamePresenter::BUFF_GOLD_X2, 7200);
    // The second grant is added to the running one: 100 + 7200 = 7300 seconds from t.
    EXPECT_EQ(data().buffDict["X2"].endTimeStamp, t + 7300);
    EXPECT_EQ(buffs.count, 2);

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Without a full hour the text has only
    // minutes and seconds.
    data().buffDict["X2"].endTimeStamp = t + 3725;
    EXPECT_EQ(game().GetBuffLeftDurationStr("X2"), "01:02:05");
    data().buffDict["X2"].endTimeStamp = t + 2;
    EXPECT_TRUE(game().HasBuffDuration("X2"));
    RunSeconds(3);
    EXPECT_FALSE(game().HasBuffDuration("X2"));
    EXPECT_EQ(game().GetBuffLeftDurationStr("X2"), "00:00");
    // An expired grant starts from now again.
    game().RewardBuffDuration("X2", 60);
    EXPECT_EQ(game().GetBuffLeftDuration("X2"), 60);
}

TEST_F(GamePresenterTest, AutoMergeTimeIsReplacedAndRunsOnlyOnTheBoard) {
    game().RewardBuffDuration(GamePresenter::BUFF_AUTO_MERGE, 100);
    game().RewardBuffDuration(GamePresenter::BUFF_AUTO_MERGE, 180);
    // The new grant replaces the old one, so 180 is left and not 280.
    EXPECT_EQ(game().GetBuffLeftDuration("auto_merge"), 180);
    EXPECT_EQ(game().GetBuffLeftDurationStr("auto_merge"), "03:00");

    RunSeconds(3);  // main scene not entered yet: the time does not run
    EXPECT_EQ(game().GetBuffLeftDuration("auto_merge"), 180);
    game().isEnterMainScene = true;
    RunSeconds(3);
    EXPECT_EQ(game().GetBuffLeftDuration("auto_merge"), 177);
    EXPECT_TRUE(game().IsAutoMergeBuffValid());

    // Wall-clock time away does not use it up.
    Master::SDataManager::SaveAllAndFlush();
    Restart(1000);
    Player::instance().CheckInit();
    EXPECT_EQ(game().GetBuffLeftDuration("auto_merge"), 177);
}

TEST_F(GamePresenterTest, BadBuffGrantsAreRefused) {
    game().RewardBuffDuration("X2", -5);
    game().RewardBuffDuration("auto_merge", 0);
    // A refused grant must not leave even an empty entry behind.
    EXPECT_TRUE(data().buffDict.empty());
    EXPECT_EQ(game().GetBuffLeftDurationStr("other"), "00:00");
}

TEST_F(GamePresenterTest, CountdownRunTime) {
    // Ten seconds is the longest run time reported. An older timestamp, or one in the future,
    // counts as no run time.
    data().cdCatData.lastRefreshTime = now() - 10;
    EXPECT_FLOAT_EQ(game().GetCdCatRunTime(), 10.0f);
    data().cdCatData.lastRefreshTime = now() - 11;
    EXPECT_FLOAT_EQ(game().GetCdCatRunTime(), 0.0f);
    data().cdCatData.lastRefreshTime = now() + 30;  // clock set back
    EXPECT_FLOAT_EQ(game().GetCdCatRunTime(), 0.0f);
}

TEST_F(GamePresenterTest, CatchUpAfterAbsence) {
    PrepareCatchUp(95);
    game().CheckOfflineCdCat();
    // With ten seconds for each cat, 95 seconds give nine whole countdowns and a rest of 5. The 25
    // empty nests make sure that space is not the limit.
    EXPECT_EQ(CatsOnBoard(), 9);

    // Before the guide step 1004 is done nothing arrives, however long the absence.
    SetBoard(std::vector<int>(25, 0));
    game().guideId(1004);
    data().cdCatData.lastRefreshTime = now() - 100000;
    game().CheckOfflineCdCat();
    EXPECT_EQ(CatsOnBoard(), 0);
    // A countdown that never ran gives nothing.
    game().guideId(1005);
    data().cdCatData.lastRefreshTime = 0;
    game().CheckOfflineCdCat();
    EXPECT_EQ(CatsOnBoard(), 0);
}

TEST_F(GamePresenterTest, CatchUpOnTheNextLaunch) {
    // An absence of 0 here means that the 95 seconds come from the restart alone.
    PrepareCatchUp(0);
    data().cdCatData.type = "cat";
    // The record was changed directly, so it is marked dirty for the save that follows.
    option().SetDirty();
    Master::SDataManager::SaveAllAndFlush();
    Restart(95);
    Player::instance().CheckInit();
    EXPECT_EQ(CatsOnBoard(), 9);
    EXPECT_TRUE(data().cdCatData.type.has_value());
}

TEST_F(GamePresenterTest, VideoFlagSkipsOneCatchUp) {
    PrepareCatchUp(95);
    game().OnClickVideoBtn();
    Player::instance().OnEnterForeground();
    // The first return to the foreground uses up the flag and adds nothing. It must also leave
    // lastRefreshTime alone, because the second return still finds the full 95 seconds due.
    EXPECT_EQ(CatsOnBoard(), 0);
    EXPECT_FALSE(game().isClickVideoBtn);
    Player::instance().OnEnterForeground();
    EXPECT_EQ(CatsOnBoard(), 9);
}

TEST_F(GamePresenterTest, VideoFlagClearsAfterFiveSecondsOfFrames) {
    game().OnClickVideoBtn();
    RunSeconds(4.5);
    EXPECT_TRUE(game().isClickVideoBtn);
    RunSeconds(1);
    EXPECT_FALSE(game().isClickVideoBtn);
}

TEST_F(GamePresenterTest, CountdownLevelStopsAtThirty) {
    game().AddCdCatId();
    EXPECT_EQ(data().cdCatLv, 2);
    data().cdCatLv = 30;
    // Clearing the flag first shows whether the call at the cap of 30 marks the record as changed;
    // it must not.
    option().isDirty = false;
    game().AddCdCatId();
    EXPECT_EQ(data().cdCatLv, 30);
    EXPECT_FALSE(option().isDirty);
    EXPECT_EQ(cat().nextCdCatLvStr(), "30");
}

TEST_F(GamePresenterTest, QuickBuyLevelIsChosenOnceThenKept) {
    data().maxUnlockCatId = 10;
    // Zero stands for no choice yet and triggers the selection, which gives 4 for a highest level
    // of 10. A stored 7 is kept even though 4 would be cheaper.
    data().quickBuyCatId = 0;
    EXPECT_EQ(game().quickBuyCatId(), 4);
    data().quickBuyCatId = 7;
    EXPECT_EQ(game().quickBuyCatId(), 7);
}

TEST_F(GamePresenterTest, MergeCashAmount) {
    SetSdk(true, true);
    EXPECT_EQ(game().GetMergeCashCoin(), 100);
    SetSdk(true, false);
    // Base 0.5 money units at the first ratio 1.0.
    EXPECT_EQ(game().GetMergeCashCoin(), 5000);
    // 1500000 is 150 money units at 10000 each, half of the goal of 300. The amount is then 0.5 x
    // 0.5 x 10000 = 2500.
    reward().cash(1500000);  // progress 0.5: ratio 0.5
    EXPECT_EQ(game().GetMergeCashCoin(), 2500);
}

TEST_F(GamePresenterTest, MergeCashOfferGates) {
    data().maxUnlockCatId = 10;
    // With chances succeeding, each refusal below comes from the one gate just closed. The gate is
    // reopened before the next is tried, and the chance itself is tested last.
    ChancesSucceed();
    SetSdk(false, false);
    EXPECT_FALSE(game().AllowShowMergeCashDialog());
    SetSdk(true, false);
    EXPECT_TRUE(game().AllowShowMergeCashDialog());
    data().maxUnlockCatId = 4;
    EXPECT_FALSE(game().AllowShowMergeCashDialog());
    data().maxUnlockCatId = 10;
    // This is 98 percent of the 300-unit goal, where the offer has already ended.
    reward().cash(static_cast<int64_t>(0.98 * 300 * 10000));
    EXPECT_FALSE(game().AllowShowMergeCashDialog());
    reward().cash(0);
    ChancesFail();
    EXPECT_FALSE(game().AllowShowMergeCashDialog());
}

TEST_F(GamePresenterTest, GuideAndFeatureSwitches) {
    game().guideId(1003);
    EXPECT_TRUE(game().HasFinishGuide(1002));
    // A step counts as finished only once guideId has moved past it, so the current step 1003 is
    // not.
    EXPECT_FALSE(game().HasFinishGuide(1003));
    // Level 3 is enough for double gold but not for the shop or auto merge.
    data().maxUnlockCatId = 3;
    EXPECT_TRUE(game().IsRewardX2Open());
    EXPECT_FALSE(game().IsShopOpen());
    EXPECT_FALSE(game().IsAutoMergeOpen());
    EXPECT_FALSE(game().AllowShowAchieveGuide());
    game().guideId(1005);
    EXPECT_TRUE(game().AllowShowAchieveGuide());
    EventLog idfa(GameEventType::OnIDFAStateChange);
    game().IDFACallback();
    EXPECT_EQ(idfa.count, 1);
}

}  // namespace
