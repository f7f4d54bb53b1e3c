/*
 * Plays the guide on the main scene with its own buttons and dialogs, where each player action,
 * such as a merge, a claim or closing a list, brings up the next step. ShownStep() runs the clock
 * past the step delay and reads the current step, and Frames() checks that the highlight covers
 * the expected element. The order matters: a step appears only after the action before it, and its
 * frame needs a further short wait. The tests cover a full run, an achievement list closed early
 * and a restart from a saved step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/records/AchievementDataItem.h"
#include "features/achievements/AchievementDialog.h"
#include "features/achievements/AchievementPresenter.h"
#include "framework/SDialogManager.h"
#include "platform/toolkit/GList.h"
#include "ui/CdCatBtn.h"
#include "ui/MainSceneTestWorld.h"
#include "ui/QuickBuyBtn.h"
#include "ui/dialogs/UnlockCatDialog.h"
#include "ui/guide/GuideDialog.h"

namespace {

using Dialogs::GuideDialog;
using Master::SDialogManager;
using Mewvale::Testing::MainSceneTestWorld;

// The guide played through on the real main scene and its dialogs.
class GuideWalkthroughTest : public MainSceneTestWorld {
  protected:
    // Null when no guide is open. The pointer does not own the dialog, so it is fetched again
    // after anything that may have closed it.
    static GuideDialog* Guide() { return SDialogManager::instance().GetDialog<GuideDialog>(); }
    // The step on show once its delay has passed, or 0.
    int ShownStep() {
        // Each call moves the clock by more than kStepDelay, so this is not a plain getter:
        // calling it twice lets the game run on.
        RunSeconds(GuideDialog::kStepDelay + 0.05);
        auto* g = Guide();
        return g ? g->guideId() : 0;
    }
    // Whether the guide's frame sits on the object.
    static bool Frames(const Toolkit::GObject& target) {
        auto* g = Guide();
        if (!g || !g->maskSprite()->visible()) return false;
        const auto f = g->maskSprite()->TransformRect(
            {0, 0, g->maskSprite()->width(), g->maskSprite()->height()}, nullptr);
        const auto t = target.TransformRect({0, 0, target.width(), target.height()}, nullptr);
        // Tests for containment, not equality, since the frame is larger than its element. A
        // button at (300, 700) sized 120 x 100 in a frame at (285, 685) sized 150 x 130 passes:
        // 285 <= 300, 685 <= 700, 435 >= 420 and 815 >= 800.
        return f.x <= t.x && f.y <= t.y && f.x + f.w >= t.x + t.w && f.y + f.h >= t.y + t.h;
    }
};

TEST_F(GuideWalkthroughTest, ANewPlayerIsLedThroughEveryStep) {
    // The levels allow two merges in a row: 1 + 1 makes a 2 on nest 1, which then merges with the
    // 2 on nest 2 into a 3.
    SetBoard({1, 1, 2, 0, 0, 0});
    OpenScene(0);
    ASSERT_EQ(ShownStep(), GuideDialog::kFirstMerge);
    EXPECT_EQ(Player::game().guideId(), 1001);

    Drag(0, Centre(Node(1)));
    EXPECT_EQ(Level(1), 2);
    auto* unlock = SDialogManager::instance().GetDialog<Dialogs::UnlockCatDialog>();
    ASSERT_NE(unlock, nullptr);
    ASSERT_EQ(ShownStep(), GuideDialog::kClaimUnlockReward);
    // The frame appears later than the step itself, so it needs this extra time before Frames()
    // can succeed.
    RunSeconds(0.3);
    EXPECT_TRUE(Frames(*unlock->claimBtn()));
    Tap(*unlock->claimBtn());
    EXPECT_FALSE(IsOpen<Dialogs::UnlockCatDialog>()) << "the claim itself went through";

    ASSERT_EQ(ShownStep(), GuideDialog::kFreeCat);
    RunSeconds(0.3);
    EXPECT_TRUE(Frames(*scene().cdCatBtn()));
    Tap(*scene().cdCatBtn());
    // The saved step goes from 1002 to 1004; 1003 is not stored along the way.
    EXPECT_EQ(Player::game().guideId(), 1004);

    ASSERT_EQ(ShownStep(), GuideDialog::kQuickBuy);
    RunSeconds(0.3);
    EXPECT_TRUE(Frames(*scene().quickBuyBtn()));
    Tap(*scene().quickBuyBtn());
    EXPECT_EQ(Player::game().guideId(), 1005);
    RunSeconds(0.3);
    EXPECT_EQ(Guide(), nullptr);

    // A new level above 2 makes the achievement guide due.
    Drag(1, Centre(Node(2)));
    EXPECT_EQ(Level(2), 3);
    // Fetched again because the earlier pointer belonged to the dialog closed by the first claim.
    unlock = SDialogManager::instance().GetDialog<Dialogs::UnlockCatDialog>();
    ASSERT_NE(unlock, nullptr);
    Tap(*unlock->claimBtn());
    // The guide claims the fifth achievement, which has to be claimable by now.
    auto& achievements = Player::achievement();
    const int fifth = achievements.GetShowList().at(4);
    // Repeats the action until the state leaves "undo". The limit of 1000 ends the loop even if
    // the achievement never becomes claimable, and the later claim checks would then fail.
    for (int i = 0; i < 1000 && achievements.GetSaveDataItem(fifth)->state == "undo"; ++i)
        achievements.OnAchieveAction(fifth);
    ASSERT_EQ(ShownStep(), GuideDialog::kOpenAchievements);
    RunSeconds(0.3);
    EXPECT_TRUE(Frames(*scene().achieveBtn()));
    Tap(*scene().achieveBtn());
    auto* achieve = SDialogManager::instance().GetDialog<Dialogs::AchievementDialog>();
    ASSERT_NE(achieve, nullptr);

    ASSERT_EQ(ShownStep(), GuideDialog::kClaimAchievement);
    RunSeconds(0.3);
    // List items and child objects are numbered separately, so item 4, the fifth achievement, is
    // translated to its child first.
    auto* entry = achieve->list()->GetChildAt(achieve->list()->ItemIndexToChildIndex(4));
    ASSERT_NE(entry, nullptr);
    auto* claim = entry->asCom()->GetChild("claimBtn");
    EXPECT_TRUE(Frames(*claim));
    Tap(*claim);
    EXPECT_EQ(Player::game().guideId(), 1007);
    EXPECT_EQ(achievements.GetSaveDataItem(fifth)->starLv, 1) << "the claim itself went through";

    RunSeconds(0.3);
    // Closing the list is what brings up the closing message; the claim alone does not show it
    // here.
    TapChild(*achieve, "node.closeBtn");
    RunSeconds(0.5);
    auto* closing = Guide();
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->guideId(), GuideDialog::kClosingMessage);
    // The message ignores touches at first, so the tap that dismisses it has to wait.
    RunSeconds(GuideDialog::kStepDelay + 0.05);
    Tap(*scene().quickBuyBtn());
    RunSeconds(0.3);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(Player::game().guideId(), 1007);

    // Builds seven entries, from "eb_key1,1001#" to "eb_key1,1007#". Comparing whole vectors also
    // catches a repeated, missing or misplaced report.
    std::vector<std::string> reported;
    for (int step = 1001; step <= 1007; ++step)
        reported.push_back("eb_key1," + std::to_string(step) + "#");
    EXPECT_EQ(Statics("s_guide"), reported) << "each step is reported once when it shows";
}

TEST_F(GuideWalkthroughTest, ClosingTheAchievementsDuringTheirStepStillEndsWithTheMessage) {
    SetBoard({3, 1, 0, 0, 0, 0});
    // The highest unlocked cat matches the level 3 on the board, so with 1005 saved the scene
    // starts straight at the achievement step.
    Player::cat().SetMaxUnlockCatId(3);
    OpenScene(1005);
    ASSERT_EQ(ShownStep(), GuideDialog::kOpenAchievements);
    Tap(*scene().achieveBtn());
    auto* achieve = SDialogManager::instance().GetDialog<Dialogs::AchievementDialog>();
    ASSERT_NE(achieve, nullptr);
    ASSERT_EQ(ShownStep(), GuideDialog::kClaimAchievement);

    // The list goes with the button the step points at; the guide must not stay behind.
    TapChild(*achieve, "node.closeBtn");
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpen<Dialogs::AchievementDialog>());
    auto* closing = Guide();
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->guideId(), GuideDialog::kClosingMessage);
    // A completed claim step would have saved 1007, so 1005 shows that the message came without
    // it.
    EXPECT_EQ(Player::game().guideId(), 1005) << "the claim step was not done";
}

TEST_F(GuideWalkthroughTest, AGuideLeftAtTheFreeCatStepStartsThereAgain) {
    SetBoard({1, 2, 0, 0, 0, 0});
    // The claim was done, the free-cat step was not: the saved step is still 1002.
    OpenScene(1002);
    // Saved step 1002 resumes at the free cat here, not at the claim, because no unlock dialog is
    // open to point into.
    ASSERT_EQ(ShownStep(), GuideDialog::kFreeCat);
    RunSeconds(0.3);
    EXPECT_TRUE(Frames(*scene().cdCatBtn()));

    // The scene goes while the step waits: nothing of the guide stays behind.
    CloseScene();
    RunSeconds(0.5);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_FALSE(SDialogManager::instance().hasAnyDialog());
    // Losing the scene does not count as finishing the step, so the next start can resume at the
    // same place.
    EXPECT_EQ(Player::game().guideId(), 1002);
}

}  // namespace
