/*
 * Exercises the advert rules of AdPresenter against a fake SDK whose recorded requests and
 * settable answers stand in for real adverts. One group of tests closes dialogs and checks which
 * closings ask for an interstitial, with the counts kept in preferences. The other pays videos,
 * either by a button press that travels through the SDK and back to the listeners, or by calling
 * OnVideoAdFinish directly, and then reads the total and daily counts. Restarting the game or
 * starting a new day between steps shows which counts survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/records/TaskData.h"
#include "economy/records/TaskDataItem.h"
#include "features/tasks/TaskPresenter.h"
#include "framework/World.h"
#include "platform/prefs/PrefsStore.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "sdk/GameTagHelper.h"
#include "sdk/SdkWorld.h"
#include "sdk/VideoBtnStatics.h"
#include "shell/DataManager.h"
#include "shell/Player.h"

namespace {

using Mewvale::Testing::SdkWorld;
using Presenter::AdPresenter;

// Tests run in a started game, because the presenters are reached through Player. The base SetUp
// has to come first, as StartGame builds on the world it prepares.
class AdPresenterTest : public SdkWorld {
  protected:
    void SetUp() override {
        SdkWorld::SetUp();
        StartGame();
    }

    // Looked up afresh on each call, so no reference to a presenter is carried across a restart.
    AdPresenter& ad() { return Player::ad(); }

    // The closings (1-based) after which an interstitial was requested.
    std::vector<int> ShowsOver(int closings, void (AdPresenter::*close)()) {
        std::vector<int> shows;
        for (int i = 1; i <= closings; ++i) {
            // Comparing the number of requests before and after a closing also catches a request
            // that the SDK answered with no advert. Numbering starts at 1 on each call, while the
            // presenter's own count runs on from earlier calls.
            const size_t before = sdk_->interstitialRequests.size();
            (ad().*close)();
            if (sdk_->interstitialRequests.size() > before) shows.push_back(i);
        }
        return shows;
    }
};

TEST_F(AdPresenterTest, GatesLetEveryNthClosingThrough) {
    struct Case {
        const char* dialog;
        void (AdPresenter::*close)();
        std::vector<int> shows;
        const char* key;
    };
    const Case cases[] = {
        {"free upgrade", &AdPresenter::CloseFreeUpgradeDialog, {3, 6}, "fl_1count"},
        {"merge cash", &AdPresenter::CloseMergeCashDialog, {2, 4, 6}, "fl_2count"},
        {"online reward", &AdPresenter::CloseOnlineRewardDialog, {4}, "fl_3count"},
    };
    // All the cases share one game, so the online reward gate showing at its fourth closing also
    // proves that the twelve closings before it did not touch its count. Six closings with the
    // last show at the fourth leave 6 - 4 = 2 in the preference; the fallback of -1 tells a
    // missing key from a stored 0.
    for (const Case& c : cases) {
        EXPECT_EQ(ShowsOver(6, c.close), c.shows) << c.dialog;
        // Closings since the last interstitial, kept as a single preference value.
        EXPECT_EQ(Master::World::prefs().GetInt(c.key, -1), 6 - c.shows.back()) << c.dialog;
    }
    EXPECT_EQ(sdk_->interstitialRequests.front(), 1201);
    EXPECT_EQ(sdk_->interstitialBeans.front(), "ext_key1,fl_1#");
}

TEST_F(AdPresenterTest, CountsCarryOverLaunches) {
    ad().CloseFreeUpgradeDialog();
    ad().CloseFreeUpgradeDialog();
    RestartWithFake();
    StartGame();
    // Two closings before the restart and one after it make the third, which the default interval
    // lets through.
    EXPECT_EQ(ShowsOver(1, &AdPresenter::CloseFreeUpgradeDialog), std::vector<int>{1});
}

TEST_F(AdPresenterTest, AnAdvertNotShownLeavesTheCountSoTheNextClosingTriesAgain) {
    sdk_->interstitialShown = false;
    // The count reaches 2 and is not reset, so closings 3 and 4 ask again.
    EXPECT_EQ(ShowsOver(4, &AdPresenter::CloseMergeCashDialog), (std::vector<int>{2, 3, 4}));
    sdk_->interstitialShown = true;
    // The first closing finally shows the advert and resets the count; the next two build it up to
    // 2 again, hence 1 and 3.
    EXPECT_EQ(ShowsOver(3, &AdPresenter::CloseMergeCashDialog), (std::vector<int>{1, 3}));
}

TEST_F(AdPresenterTest, NoInterstitialOverTheRatingPrompt) {
    bool ratingOpen = true;
    // The query captures the flag by reference, so changing the local below changes the
    // presenter's next answer.
    ad().SetRatingPromptOpenQuery([&] { return ratingOpen; });
    EXPECT_TRUE(ShowsOver(2, &AdPresenter::CloseMergeCashDialog).empty());
    EXPECT_EQ(Master::World::prefs().GetInt("fl_2count"), 2);  // counted all the same
    ratingOpen = false;
    EXPECT_EQ(ShowsOver(1, &AdPresenter::CloseMergeCashDialog), std::vector<int>{1});
}

TEST_F(AdPresenterTest, RemoteIntervalReplacesTheDefault) {
    // Set after the game has started, yet it takes effect at the next closing. An interval of 0
    // lets both closings through, where the default would have allowed neither.
    sdk_->abContent["fun_game"] = R"({"box_full":0})";
    EXPECT_EQ(ShowsOver(2, &AdPresenter::CloseFreeUpgradeDialog), (std::vector<int>{1, 2}));
    sdk_->abContent["fun_game"] = R"({"box_full":"oops"})";  // keeps the last good value
    EXPECT_EQ(ShowsOver(2, &AdPresenter::CloseFreeUpgradeDialog), (std::vector<int>{1, 2}));
    EXPECT_EQ(ad().AD_FULL_COUNT_FILTER_FreeUpgrade.interval(), 0);
}

TEST_F(AdPresenterTest, TestSwitchSkipsInterstitialsWithoutCounting) {
    GameTagHelper::instance().skipAd_test = true;
    EXPECT_TRUE(ShowsOver(3, &AdPresenter::CloseMergeCashDialog).empty());
    EXPECT_FALSE(Master::World::prefs().HasKey("fl_2count"));
    EXPECT_TRUE(HasLogLine("AdPresenter->测试功能，不播放插屏"));
}

TEST_F(AdPresenterTest, PressedVideoButtonRewardsOnlyTheOfferingDialog) {
    int x2Rewards = 0;
    int offlineRewards = 0;
    int x2Owner = 0;
    int offlineOwner = 0;
    // Every subscriber hears of every finished video and picks out its own by the address of the
    // AdPointId, so a copy of one would not match. The inner lambda captures reference parameters,
    // which refer to the caller's objects and stay valid after this helper returns.
    auto mine = [](const AdPointId& own, int& count) {
        return [&own, &count](const AdPointId& p) {
            if (&p == &own) ++count;
        };
    };
    ad().listener.OnVideoAdReward(&x2Owner, mine(AdPointId::Video_X2, x2Rewards));
    ad().listener.OnVideoAdReward(&offlineOwner, mine(AdPointId::Video_Offline, offlineRewards));

    GameTagHelper::instance().ClickVideoButton(AdPointId::Video_X2);
    EXPECT_EQ(x2Rewards, 1);
    EXPECT_EQ(offlineRewards, 0);
    EXPECT_EQ(ad().GetTotalCount("AD_Video_X2"), 1);
    EXPECT_EQ(ad().GetDailyCount("AD_Video_X2"), 1);
    EXPECT_EQ(ad().totalAdPlayCount(), 1);
    EXPECT_TRUE(HasLogLine("OnVideoAdFinish: ->Video_X2 => (ji_5, 1401)"));

    // Saved on the next frame, not after the usual delay.
    RunFrame(1.0 / 60);
    Restart();
    StartGame();
    EXPECT_EQ(Player::ad().GetTotalCount("AD_Video_X2"), 1);
}

// The button asks the SDK for the video; the reward follows the SDK's callback (at once on
// the desktop, when the video ends on a phone), and a video the SDK never pays counts nothing.
TEST_F(AdPresenterTest, PressedVideoButtonIsPaidWhenTheSdkGrantsTheVideo) {
    // The fake now holds each reward callback in videoShows, and the test decides which of them to
    // run.
    sdk_->videosPayAtOnce = false;
    int rewards = 0;
    int owner = 0;
    ad().listener.OnVideoAdReward(&owner, [&](const AdPointId&) { ++rewards; });
    GameTagHelper::instance().ClickVideoButton(AdPointId::Video_X2);
    GameTagHelper::instance().ClickVideoButton(AdPointId::Video_UFO);
    ASSERT_EQ(sdk_->videoShows.size(), 2u);
    EXPECT_EQ(sdk_->videoShows[0].first, AdPointId::COM_VIDEO_PID);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ad().totalAdPlayCount(), 0);
    // Only the first video is watched to its end.
    sdk_->videoShows[0].second();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ad().GetTotalCount("AD_Video_X2"), 1);
    EXPECT_EQ(ad().GetTotalCount("AD_Video_UFO"), 0);
    EXPECT_EQ(ad().totalAdPlayCount(), 1);
}

TEST_F(AdPresenterTest, UnsubscribedDialogIsNotRewarded) {
    int rewards = 0;
    int owner = 0;
    ad().listener.OnVideoAdReward(&owner, [&](const AdPointId&) { ++rewards; });
    Player::RemoveAllGameListener(&owner);
    GameTagHelper::instance().ClickVideoButton(AdPointId::Video_UFO);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdPresenterTest, DailyCountsRestartAtNewDayWhileTotalsGrow) {
    const AdPointId& p = AdPointId::Video_Unlock_Cat;
    ad().OnVideoAdFinish(p);
    ad().OnVideoAdFinish(p);
    ad().OnNewDay();
    EXPECT_EQ(ad().GetDailyCount("AD_Video_Unlock_Cat"), 0);
    EXPECT_EQ(ad().dailyAdPlayCount(), 0);
    ad().OnVideoAdFinish(p);
    EXPECT_EQ(ad().GetDailyCount("AD_Video_Unlock_Cat"), 1);
    EXPECT_EQ(ad().GetTotalCount("AD_Video_Unlock_Cat"), 3);
    EXPECT_EQ(ad().totalAdPlayCount(), 3);
}

TEST_F(AdPresenterTest, ADayWithoutVideosWritesNothing) {
    ad().OnNewDay();
    // Time for a delayed save to happen. A clean flag alone would also fit a save already done;
    // the missing key rules that out.
    RunSeconds(11.0);
    EXPECT_FALSE(DataManager::instance().adDataOption->isDirty);
    EXPECT_FALSE(Master::World::prefs().HasKey("Mewvale_AdData"));
}

TEST_F(AdPresenterTest, QuickBuyVideosAreLimitedPerDay) {
    // Nine videos stay under the limit of ten; the tenth uses it up until the next day.
    for (int i = 0; i < 9; ++i)
        ad().OnVideoAdFinish(AdPointId::Video_Qucik_Buy);
    EXPECT_TRUE(ad().AllowShowQuickBuyCatAd());
    ad().OnVideoAdFinish(AdPointId::Video_Qucik_Buy);
    EXPECT_FALSE(ad().AllowShowQuickBuyCatAd());
    EXPECT_TRUE(HasLogLine("AdPresenter->Video_Qucik_Buy dailyLimit=10/10"));
    ad().OnNewDay();
    EXPECT_TRUE(ad().AllowShowQuickBuyCatAd());
}

TEST_F(AdPresenterTest, FreeClaimsAreCountedPerPlacement) {
    EXPECT_EQ(ad().GetUseFreeCount(AdPointId::Video_UFO), 0);
    ad().AddAdUseFreeCount(AdPointId::Video_UFO, 1);
    ad().AddAdUseFreeCount(AdPointId::Video_UFO, 2);
    ad().OnNewDay();  // never reset
    EXPECT_EQ(ad().GetUseFreeCount("AdUseFree_Video_UFO"), 3);
    EXPECT_EQ(ad().GetUseFreeCount(AdPointId::Video_Nest_SwChip), 0);
}

TEST_F(AdPresenterTest, VideoCountsTowardsTheVideoTask) {
    auto* taskData = DataManager::instance().taskDataOption->data();
    // The number is copied out before the video, since taskData points at the live record.
    const auto before = taskData->taskDict.at(Presenter::TaskPresenter::TASK_ID_VIDEO).finishCount;
    ad().OnVideoAdFinish(AdPointId::Video_Offline);
    EXPECT_EQ(taskData->taskDict.at(Presenter::TaskPresenter::TASK_ID_VIDEO).finishCount,
              before + 1);
}

TEST(VideoBtnStaticsTest, ReportsShowAndClickOnceUntilReset) {
    VideoBtnStatics statics;
    int shows = 0;
    int clicks = 0;
    EXPECT_TRUE(statics.CheckShowStatics([&] { ++shows; }));
    EXPECT_FALSE(statics.CheckShowStatics([&] { ++shows; }));
    // Showing and clicking are tracked apart: the show reported above does not use up the click.
    EXPECT_TRUE(statics.CheckClickStatics([&] { ++clicks; }));
    EXPECT_FALSE(statics.CheckClickStatics([&] { ++clicks; }));
    statics.ResetAll();
    // A null callback still counts as a report, but runs nothing, so shows stays at 1.
    EXPECT_TRUE(statics.CheckShowStatics(nullptr));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
