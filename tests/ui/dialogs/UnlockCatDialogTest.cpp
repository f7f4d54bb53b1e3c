/*
 * Checks the dialog shown when a cat level is reached for the first time: what it displays, what
 * each button pays and how its closing is reported. Reach records the level as the highest
 * unlocked and opens the dialog, after which the tests tap a button or announce a finished video
 * and compare the balance with the one before. The layout is read through the selected pages of
 * its controllers, which depend on the level and on the real money switch. The last test covers
 * the guide step that opens along with the dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "framework/SNameTree.h"
#include "platform/toolkit/Controller.h"
#include "ui/dialogs/DialogTestWorld.h"
#include "ui/dialogs/UnlockCatDialog.h"
#include "ui/guide/GuideDialog.h"

namespace {

using Dialogs::UnlockCatDialog;
using Mewvale::Testing::DialogTestWorld;

class UnlockCatDialogTest : public DialogTestWorld {
  protected:
    // A merge reached `level` for the first time and opened the dialog for it.
    UnlockCatDialog& Reach(int level) {
        Player::cat().SetMaxUnlockCatId(level);
        return Open<UnlockCatDialog>(level);
    }
    // A null path means the dialog's own pane, otherwise the child at that path. A missing owner
    // or controller gives "(none)", so the comparison fails with a readable value instead of a
    // crash.
    static std::string Page(const Master::SDialog& dialog, const char* path, const char* name) {
        auto* owner =
            path ? dynamic_cast<Toolkit::GComponent*>(dialog.contentPane()->GetChildByPath(path))
                 : dialog.contentPane();
        if (!owner || !owner->GetController(name)) return "(none)";
        return std::string(owner->GetController(name)->selectedPage());
    }
    // For level 7 and a closing type of 1 this gives "eb_key1,7#eb_key2,1#".
    std::string CloseReport(int level, int closeType) const {
        return "eb_key1," + std::to_string(level) + "#eb_key2," + std::to_string(closeType) + "#";
    }
};

TEST_F(UnlockCatDialogTest, ShowsTheNewCatItsRewardAndTheBalance) {
    ShowRealMoney(true);
    auto& dialog = Reach(6);
    const auto info = Player::cat().GetCatInfoById(6);
    const auto& reward = Player::reward();
    const int64_t cash = Player::cat().GetCashByUnlockCat(6);
    auto* pane = dialog.contentPane();
    EXPECT_EQ(pane->GetChild("icon")->icon(), info.IconCom);
    EXPECT_EQ(pane->GetChild("lvText")->text(), info.lvStr);
    EXPECT_NE(Shown(dialog, "rewardText").find(reward.ToCashString(cash, true)), std::string::npos)
        << Shown(dialog, "rewardText");
    EXPECT_EQ(pane->GetChildByPath("Cashbalance.totalCashText")->text(), reward.cashStr());
    EXPECT_EQ(dialog.claimBtn(), pane->GetChild("claimBtn"));
}

TEST_F(UnlockCatDialogTest, PaysByLevelAndButtonAndReportsHowItClosed) {
    // Here page is the pane's "zzSwitch" page and videoPage the video button's "isFree" page. The
    // reward is multiplied by paidTimes, and offerReported tells whether an ad page show is
    // expected.
    struct Case {
        int level;
        const char* page;
        const char* videoPage;
        const char* button;
        int paidTimes;
        int closeType;
        int videos;
        bool offerReported;
    };
    // Levels 6 and 7 stand for the ordinary layout, where doubling costs a video. At level 3 the
    // same button doubles for free: the reward is paid twice, the video count stays put and the
    // closing type is FreeDouble. Level 2 has its own page and reports no offer.
    const std::vector<Case> cases = {
        {6, "on", "video", "claimBtn", 1, UnlockCatDialog::Claim, 0, true},
        {7, "on", "video", "videoBtn", 2, UnlockCatDialog::Video, 1, true},
        {2, "onCat2", "video", "claimBtn", 1, UnlockCatDialog::Claim, 0, false},
        {3, "onCat3", "claimx2", "videoBtn", 2, UnlockCatDialog::FreeDouble, 0, false},
        {3, "onCat3", "claimx2", "claimBtn", 1, UnlockCatDialog::Claim, 0, false},
    };
    // Must come before the dialogs open; with the switch off the page is "off" and nothing is
    // paid.
    ShowRealMoney(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.button);
        sdk_->statics.clear();
        sdk_->pageShows.clear();
        // Balance and video count carry over from round to round, so each round compares
        // differences with its own starting values.
        const int64_t before = Player::reward().cash();
        const int videosBefore = VideosOf(AdPointId::Video_Unlock_Cat);
        const int64_t reward = Player::cat().GetCashByUnlockCat(c.level);
        // With a reward of zero, paying once, twice or not at all would look the same.
        ASSERT_GT(reward, 0);

        auto& dialog = Reach(c.level);
        EXPECT_EQ(Page(dialog, nullptr, "zzSwitch"), c.page);
        EXPECT_EQ(Page(dialog, "videoBtn", "isFree"), c.videoPage);
        EXPECT_EQ(!sdk_->pageShows.empty(), c.offerReported);
        TapChild(dialog, c.button);
        EXPECT_FALSE(dialog.isOpen());
        EXPECT_EQ(dialog.closeType(), c.closeType);
        EXPECT_EQ(Player::reward().cash() - before, reward * c.paidTimes);
        EXPECT_EQ(VideosOf(AdPointId::Video_Unlock_Cat) - videosBefore, c.videos);

        EXPECT_TRUE(Statics("new_kitten_bouns_close").empty()) << "reported before the exit";
        FinishClosing();
        EXPECT_EQ(Statics("new_kitten_bouns_close"),
                  std::vector<std::string>{CloseReport(c.level, c.closeType)});
    }
}

TEST_F(UnlockCatDialogTest, WithRealMoneyHiddenNothingIsPaidWhateverEndsIt) {
    ShowRealMoney(false);
    // With real money shown, 2 and 3 have pages of their own and 8 does not; hidden, they must all
    // end on "off".
    for (int level : {2, 3, 8}) {
        SCOPED_TRACE(level);
        const int64_t before = Player::reward().cash();
        auto& claimed = Reach(level);
        EXPECT_EQ(Page(claimed, nullptr, "zzSwitch"), "off");
        TapChild(claimed, "claimBtn");
        EXPECT_EQ(Player::reward().cash(), before);
        FinishClosing();

        // Even a video of its placement pays nothing.
        auto& watched = Open<UnlockCatDialog>(level);
        // The video is announced directly, without a tap on the button, and the dialog still
        // closes as Video.
        FinishVideo(AdPointId::Video_Unlock_Cat);
        EXPECT_FALSE(watched.isOpen());
        EXPECT_EQ(watched.closeType(), UnlockCatDialog::Video);
        EXPECT_EQ(Player::reward().cash(), before);
        FinishClosing();
    }
    // The page shows are not cleared between rounds, so this covers every dialog opened above.
    EXPECT_TRUE(sdk_->pageShows.empty());
}

TEST_F(UnlockCatDialogTest, ALateVideoAfterTheClaimDoesNotPayAgain) {
    ShowRealMoney(true);
    auto& dialog = Reach(9);
    const int64_t before = Player::reward().cash();
    TapChild(dialog, "claimBtn");
    // Measured before the late video, which arrives while the closing animation has yet to run; a
    // second payment would show as a larger difference.
    const int64_t paid = Player::reward().cash() - before;
    FinishVideo(AdPointId::Video_Unlock_Cat);
    EXPECT_EQ(Player::reward().cash() - before, paid);
    EXPECT_EQ(dialog.closeType(), UnlockCatDialog::Claim);
}

TEST_F(UnlockCatDialogTest, OpensTheGuidesClaimStepOnlyWhileTheGuideWaitsForIt) {
    ShowRealMoney(true);
    using Dialogs::GuideDialog;
    for (int step : {GuideDialog::kFirstMerge, GuideDialog::kFreeCat}) {
        // The step is set before Reach, since the guide is expected to be open as soon as the
        // dialog is.
        Player::game().guideId(step);
        TapChild(Reach(2), "claimBtn");
        FinishClosing();
        EXPECT_FALSE(IsOpen<GuideDialog>()) << step;
    }
    // No button is tapped this time: opening the dialog is enough to bring up the guide at this
    // step.
    Player::game().guideId(GuideDialog::kClaimUnlockReward);
    auto& dialog = Reach(2);
    ASSERT_TRUE(IsOpen<GuideDialog>());
    EXPECT_EQ(Master::SDialogManager::instance().GetDialog<GuideDialog>()->initGuideId(),
              GuideDialog::kClaimUnlockReward);
    EXPECT_NE(dialog.claimBtn(), nullptr);
}

}  // namespace
