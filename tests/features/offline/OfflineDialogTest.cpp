/*
 * Plays out an absence and the dialog that rewards it, checking what is offered, paid and
 * reported. The fixture reports the seconds away to the offline presenter, opens the dialog with
 * the same number, and the tests then read or tap its widgets. The expected gold is the board's
 * production per second, times the paid seconds, times the multiple of the tapped button. The
 * close statistic is expected only after simulated time has run past the close.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "features/FeatureDialogWorld.h"
#include "features/offline/OfflineDialog.h"
#include "features/offline/OfflinePresenter.h"
#include "platform/toolkit/Controller.h"
#include "sdk/AdPointId.h"
#include "sdk/GameTagHelper.h"

namespace {

using Dialogs::OfflineDialog;

// The shortest absence that gets the x2 page: 10800 seconds offer the video, 10799 do not.
constexpr int64_t kThreeHours = 10800;
// Paid time stops here: three days away are 259200 seconds, but 86400 are paid.
constexpr int64_t kOneDay = 86400;

class OfflineDialogTest : public Mewvale::Testing::FeatureDialogWorld {
  protected:
    void SetUp() override {
        FeatureDialogWorld::SetUp();
        // Without cats the production is zero, and a wrong multiple or a double payment would go
        // unnoticed.
        PutCats({4, 5, 6});
    }

    // The absence as the framework reports it, then the dialog the main scene opens for it.
    OfflineDialog& Open(int64_t away) {
        // The tick must come first, so that opening the dialog has a pending absence to take.
        Player::offline().OnOfflineTimeTick(away);
        dialog_ = dialogs().OpenDialog<OfflineDialog>(away);
        Settle();
        return *dialog_;
    }
    Toolkit::GObject& Child(const char* name) const {
        Toolkit::GObject* child = dialog_->contentPane()->GetChild(name);
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    std::string Page() const {
        return std::string(dialog_->contentPane()->GetController("type")->selectedPage());
    }
    // Asked anew at each call, so it follows a later PutCats.
    static BigInt perSecond() { return Player::cat().GetTotalSecondAutoGold(); }

    // Shared ownership keeps the dialog readable after the manager has let it go, as when
    // closeType() is checked on a closed dialog.
    std::shared_ptr<OfflineDialog> dialog_;
};

TEST_F(OfflineDialogTest, ThreeHoursAwayOfferTheVideoThatDoublesTheReward) {
    ASSERT_GT(perSecond(), BigInt(0));
    struct Case {
        int64_t away;
        const char* page;
        int64_t paidSeconds;
    };
    for (const Case& c : {Case{kThreeHours - 1, "x1", kThreeHours - 1},
                          Case{kThreeHours, "x2", kThreeHours}, Case{3 * kOneDay, "x2", kOneDay}}) {
        // Otherwise the request recorded for the second case would let the third pass without
        // making its own.
        sdk_->rewardPreloads.clear();
        Open(c.away);
        const bool offer = std::string(c.page) == "x2";
        EXPECT_EQ(Page(), c.page) << c.away;
        EXPECT_EQ(Child("videoBtn").internalVisible(), offer) << c.away;
        EXPECT_EQ(dialog_->from(), offer ? 2 : 1) << c.away;
        // A shown video button asks for its video in advance.
        EXPECT_EQ(!sdk_->rewardPreloads.empty(), offer) << c.away;
        // The single amount, even on the x2 page; the doubling comes with the video button's
        // payment.
        EXPECT_EQ(dialog_->rewardGold(), perSecond() * BigInt(c.paidSeconds)) << c.away;
        EXPECT_EQ(Child("rewardText").text(), BigIntUtil::ToUnitStr(dialog_->rewardGold()))
            << c.away;
        dialog_->Close();
        RunSeconds(0.5);
    }
}

TEST_F(OfflineDialogTest, OpeningTakesThePendingAbsenceSoItIsNotAskedForAgain) {
    int asked = 0;
    Player::gameListener().ShowOfflineDialog(this, [&] { ++asked; });
    Player::offline().OnOfflineTimeTick(2 * 3600);
    RunSeconds(1.1);
    // The absence has to raise a request first, or the zero count at the end would prove nothing.
    ASSERT_GT(asked, 0);
    asked = 0;
    Open(2 * 3600);
    // Open reported the 7200 seconds again, so zero here means that the dialog took them.
    EXPECT_EQ(Player::offline().offlineTime(), 0);
    // Longer than the 1.1 seconds that were enough for a request above.
    RunSeconds(2.5);
    EXPECT_EQ(asked, 0);
    // The listener refers to a local counter and must be gone before the test returns.
    Player::RemoveAllGameListener(this);
}

TEST_F(OfflineDialogTest, EachButtonPaysItsMultipleOnceAndTheCloseIsReported) {
    struct Case {
        int64_t away;
        const char* button;
        int mul;
        const char* report;  // from, close type
    };
    for (const Case& c : {Case{kThreeHours - 1, "claimBtn", 1, "eb_key1,1#eb_key2,1#"},
                          Case{kThreeHours, "claimBtn", 1, "eb_key1,2#eb_key2,1#"},
                          Case{kThreeHours, "videoBtn", 2, "eb_key1,2#eb_key2,2#"}}) {
        sdk_->statics.clear();
        Open(c.away);
        const BigInt before = gold();
        const BigInt reward = dialog_->rewardGold();
        Tap(Child(c.button));
        // The second tap must add nothing: a reward of 500 by video pays 1000, not 2000.
        Tap(Child(c.button));
        // A late video of this placement finds the dialog closed.
        GameTagHelper::instance().ClickVideoButton(AdPointId::Video_Offline);
        EXPECT_FALSE(dialogs().HasDialog<OfflineDialog>()) << c.button;
        EXPECT_EQ(gold() - before, reward * BigInt(c.mul)) << c.away << c.button;
        EXPECT_EQ(dialog_->closeType(), c.mul);
        // The close is reported once, when the dialog has gone.
        EXPECT_EQ(StaticsOf("offline_close"), std::vector<std::string>{});
        RunSeconds(0.5);
        EXPECT_EQ(StaticsOf("offline_close"), std::vector<std::string>{c.report})
            << c.away << c.button;
    }
}

TEST_F(OfflineDialogTest, ClosingWithoutEitherButtonPaysNothingAndReportsClaim) {
    Open(4 * 3600);
    const BigInt before = gold();
    dialog_->Close();
    RunSeconds(0.5);
    EXPECT_EQ(gold(), before);
    // Four hours offer the video, hence 2 in the first field; with no button tapped, the close
    // type is still 1.
    EXPECT_EQ(StaticsOf("offline_close"), std::vector<std::string>{"eb_key1,2#eb_key2,1#"});
}

TEST_F(OfflineDialogTest, AnEmptyBoardEarnedNothingButTheDialogStillOpens) {
    PutCats({});
    ASSERT_EQ(perSecond(), BigInt(0));
    Open(5 * 3600);
    ASSERT_TRUE(dialogs().HasDialog<OfflineDialog>());
    EXPECT_EQ(dialog_->rewardGold(), BigInt(0));
    EXPECT_EQ(Child("rewardText").text(), BigIntUtil::ToUnitStr(BigInt(0)));
    const BigInt before = gold();
    // Five hours show the video button, and twice nothing is nothing, yet the tap still closes the
    // dialog.
    Tap(Child("videoBtn"));
    EXPECT_EQ(gold(), before);
    EXPECT_FALSE(dialogs().HasDialog<OfflineDialog>());
}

}  // namespace
