/*
 * Checks what the video dialogs share: the offer reported on opening, the video started by the
 * button, and the reward given when a video of the dialog's own placement finishes. Some tests tap
 * the button and others announce a finished video directly through FinishVideo, which allows
 * videos of another placement or videos that end too late. Rewards are read from the player's
 * buffs and the number of open nests, not from the dialogs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "economy/records/NestDataItem.h"
#include "shell/GameConst.h"
#include "ui/dialogs/AutoMergeDialog.h"
#include "ui/dialogs/BuyNestDialog.h"
#include "ui/dialogs/DialogTestWorld.h"
#include "ui/dialogs/RewardX2Dialog.h"

namespace {

using Mewvale::Testing::DialogTestWorld;
using Presenter::GamePresenter;

class VideoDialogTest : public DialogTestWorld {
  protected:
    static bool HasBuff(const char* key) { return Player::game().HasBuffDuration(key); }
};

TEST_F(VideoDialogTest, TwoOpenDialogsEachReactOnlyToTheirOwnPlacement) {
    Open<Dialogs::AutoMergeDialog>();
    Open<Dialogs::RewardX2Dialog>();

    // This placement belongs to neither dialog, so both must stay open and no buff may start.
    FinishVideo(AdPointId::Video_UFO);
    EXPECT_TRUE(IsOpen<Dialogs::AutoMergeDialog>());
    EXPECT_TRUE(IsOpen<Dialogs::RewardX2Dialog>());
    EXPECT_FALSE(HasBuff(GamePresenter::BUFF_AUTO_MERGE));
    EXPECT_FALSE(HasBuff(GamePresenter::BUFF_GOLD_X2));

    // Only the double gold dialog may answer; the auto merge dialog under it must keep waiting for
    // its own video.
    FinishVideo(AdPointId::Video_X2);
    EXPECT_TRUE(HasBuff(GamePresenter::BUFF_GOLD_X2));
    EXPECT_FALSE(HasBuff(GamePresenter::BUFF_AUTO_MERGE));
    EXPECT_FALSE(IsOpen<Dialogs::RewardX2Dialog>());
    EXPECT_TRUE(IsOpen<Dialogs::AutoMergeDialog>());

    FinishVideo(AdPointId::Video_Auto_Merge);
    EXPECT_TRUE(HasBuff(GamePresenter::BUFF_AUTO_MERGE));
    EXPECT_FALSE(IsOpen<Dialogs::AutoMergeDialog>());
}

TEST_F(VideoDialogTest, AVideoFinishedAfterTheDialogClosedChangesNothing) {
    struct Case {
        const char* name;
        std::function<Master::SDialog&()> open;
        const AdPointId& point;
        std::function<bool()> rewarded;
    };
    // The buy nest case has no buff to look at, so a count different from this one stands for its
    // reward.
    const int nests = Player::nest().GetUnlockNestCount();
    // The lambdas spell out their reference return type; left to deduction they would return the
    // dialog by value.
    const std::vector<Case> cases = {
        {"auto merge", [&]() -> Master::SDialog& { return Open<Dialogs::AutoMergeDialog>(); },
         AdPointId::Video_Auto_Merge, [] { return HasBuff(GamePresenter::BUFF_AUTO_MERGE); }},
        {"double gold", [&]() -> Master::SDialog& { return Open<Dialogs::RewardX2Dialog>(); },
         AdPointId::Video_X2, [] { return HasBuff(GamePresenter::BUFF_GOLD_X2); }},
        {"buy nest", [&]() -> Master::SDialog& { return Open<Dialogs::BuyNestDialog>(1); },
         AdPointId::Video_Buy_Nest, [&] { return Player::nest().GetUnlockNestCount() != nests; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& dialog = c.open();
        // Closing without a video leaves the reward ungranted, so a reward seen later can only
        // come from the late video.
        TapChild(dialog, "node.closeBtn");
        EXPECT_FALSE(dialog.isOpen());
        // Once while the closing animation runs, once after it ended.
        FinishVideo(c.point);
        EXPECT_FALSE(c.rewarded());
        FinishClosing();
        FinishVideo(c.point);
        EXPECT_FALSE(c.rewarded());
    }
}

TEST_F(VideoDialogTest, TheVideoButtonIsReportedOncePerDialogAndPlaysItsPlacement) {
    auto& dialog = Open<Dialogs::BuyNestDialog>(1);
    // The page show and the preload are both expected before any tap, from the opening alone.
    EXPECT_EQ(sdk_->pageShows, std::vector<int>{AdPointId::Video_Buy_Nest.position});
    EXPECT_EQ(sdk_->rewardPreloads.back(), AdPointId::Video_Buy_Nest.position);
    TapChild(dialog, "videoBtn");
    EXPECT_EQ(sdk_->pageClicks, std::vector<int>{AdPointId::Video_Buy_Nest.position});
    EXPECT_EQ(VideosOf(AdPointId::Video_Buy_Nest), 1);
    FinishClosing();

    // A new dialog object is a new offer.
    Open<Dialogs::BuyNestDialog>(1);
    // The list was not cleared, so 2 means one report from each of the two dialogs.
    EXPECT_EQ(sdk_->pageShows.size(), 2u);
}

TEST_F(VideoDialogTest, AVideoButtonTappedTwiceWithinASecondPlaysOneVideo) {
    // With every nest open the dialog stays up after its video, so the second tap lands.
    for (int id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id)
        Player::nest().GetNestSaveData(id).isUnlock = true;
    auto& dialog = Open<Dialogs::BuyNestDialog>(1);
    TapChild(dialog, "videoBtn");
    // The second tap lands about 0.3 seconds after the first and must not add a video.
    RunSeconds(0.3);
    TapChild(dialog, "videoBtn");
    EXPECT_EQ(VideosOf(AdPointId::Video_Buy_Nest), 1);
    // Together with the 0.3 seconds above, more than a second has passed since the first tap, so
    // the third one counts and the total becomes 2.
    RunSeconds(1.0);
    TapChild(dialog, "videoBtn");
    EXPECT_EQ(VideosOf(AdPointId::Video_Buy_Nest), 2);
}

TEST_F(VideoDialogTest, BoostDialogsGrantTheirBuffOnlyForTheVideo) {
    struct Case {
        const char* name;
        std::function<Master::SDialog&()> open;
        const char* buff;
        int duration;
    };
    const std::vector<Case> cases = {
        {"auto merge", [&]() -> Master::SDialog& { return Open<Dialogs::AutoMergeDialog>(); },
         GamePresenter::BUFF_AUTO_MERGE, GameConst::buff_duration_auto_merge},
        {"double gold", [&]() -> Master::SDialog& { return Open<Dialogs::RewardX2Dialog>(); },
         GamePresenter::BUFF_GOLD_X2, GameConst::buff_duration_gold_X2},
    };
    // Each boost is opened twice: closed by its button first, which must leave no buff, then ended
    // by the video. The other order would leave the buff running and spoil the first check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TapChild(c.open(), "node.closeBtn");
        FinishClosing();
        EXPECT_FALSE(HasBuff(c.buff));

        auto& dialog = c.open();
        TapChild(dialog, "videoBtn");
        EXPECT_FALSE(dialog.isOpen());
        EXPECT_TRUE(HasBuff(c.buff));
        // Read before FinishClosing lets any time pass, so the full duration is expected.
        EXPECT_EQ(Player::game().GetBuffLeftDuration(c.buff), c.duration);
        FinishClosing();
    }
}

}  // namespace
