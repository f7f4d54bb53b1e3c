/*
 * Checks the dialog that offers the cat waiting in a box or, for a video, a higher one. The
 * fixture writes the box into the nest record, opens the dialog on it and afterwards reads the
 * same record back, so the dialog's result is judged by what the nest holds. Events, ad pages and
 * interstitial requests are read from the recording SDK stub. Checks on a dialog object come
 * before FinishClosing, because the tests hold a plain reference and not a share in its ownership.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/CatPresenter.h"
#include "economy/NestPresenter.h"
#include "economy/records/NestDataItem.h"
#include "economy/records/NumConfig.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "ui/dialogs/DialogTestWorld.h"
#include "ui/dialogs/FreeUpgradeDialog.h"

namespace {

using Dialogs::FreeUpgradeDialog;
using Mewvale::Testing::DialogTestWorld;

class FreeUpgradeDialogTest : public DialogTestWorld {
  protected:
    static constexpr int kNest = 2;

    // A box holding `level` waits in the nest; the board opens the dialog for it.
    FreeUpgradeDialog& OpenBox(int level) {
        // The record is taken by reference, so these writes change the player's own nest, the one
        // NestContent reads later.
        auto& n = Player::nest().GetNestSaveData(kNest);
        n.isUnlock = true;
        n.type = Presenter::NestPresenter::Nest_Type_Box;
        n.catId = level;
        return Open<FreeUpgradeDialog>(kNest, level);
    }
    static std::string NestContent() {
        const auto& n = Player::nest().GetNestSaveData(kNest);
        // Type and level in one string let a single comparison check both: a nest holding a level
        // 5 cat gives "cat 5".
        return n.type + " " + std::to_string(n.catId);
    }
    static int Delta() { return JsonMeta::numConfig().box_catLv_deltaLv; }
};

TEST_F(FreeUpgradeDialogTest, ShowsTheCatInTheBoxAndTheUpgradedOne) {
    // With a difference of zero both cards would show level 4, and the checks below could not tell
    // them apart.
    ASSERT_GT(Delta(), 0);
    auto& dialog = OpenBox(4);
    auto* pane = dialog.contentPane();
    for (const auto& [label, level] : {std::pair{"label1", 4}, std::pair{"label2", 4 + Delta()}}) {
        SCOPED_TRACE(label);
        const auto info = Player::cat().GetCatInfoById(level);
        auto* card = dynamic_cast<Toolkit::GComponent*>(pane->GetChild(label));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetChild("icon")->icon(), info.IconCom);
        EXPECT_EQ(card->GetChild("lvText")->text(), info.lvStr);
        EXPECT_EQ(card->GetChild("nameText")->text(), info.name);
    }
    EXPECT_NE(Shown(dialog, "text").find("Lv." + std::to_string(4 + Delta())), std::string::npos)
        << Shown(dialog, "text");
    EXPECT_EQ(sdk_->pageShows, std::vector<int>{AdPointId::Video_FreeUpgrade.position});
}

TEST_F(FreeUpgradeDialogTest, ClosingGivesTheBoxedLevelAndTheVideoTheUpgradedOne) {
    struct Case {
        const char* button;
        int level;
        int expected;
        int closeType;
    };
    // The closing type is part of each case, so a right level granted by the wrong path still
    // fails.
    const std::vector<Case> cases = {
        {"node.closeBtn", 5, 5, FreeUpgradeDialog::Closed},
        {"videoBtn", 5, 5 + Delta(), FreeUpgradeDialog::Video},
        // Past the last level the video still opens the box, at the last level.
        {"videoBtn", GameConst::max_catId - 1, GameConst::max_catId, FreeUpgradeDialog::Video},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.level));
        // The stub keeps its events across rounds; without clearing, the second round would find
        // two closings where one is expected.
        sdk_->statics.clear();
        auto& dialog = OpenBox(c.level);
        TapChild(dialog, c.button);
        EXPECT_FALSE(dialog.isOpen());
        EXPECT_EQ(dialog.closeType(), c.closeType);
        EXPECT_EQ(NestContent(), "cat " + std::to_string(c.expected));
        FinishClosing();
        EXPECT_EQ(Statics("cat_box_close"),
                  std::vector<std::string>{"eb_key1," + std::to_string(c.closeType) + "#"});
    }
}

TEST_F(FreeUpgradeDialogTest, OnlyClosingWithoutAVideoCountsTowardsTheInterstitial) {
    // The gate lets every third closing through by default; videos must not advance it.
    for (int i = 0; i < 3; ++i) {
        TapChild(OpenBox(3), "videoBtn");
        FinishClosing();
    }
    // Checked between the loops: if videos counted, three of them would already have brought a
    // request here.
    EXPECT_TRUE(sdk_->interstitialRequests.empty());
    for (int i = 0; i < 3; ++i) {
        TapChild(OpenBox(3), "node.closeBtn");
        FinishClosing();
    }
    // Exactly one request, after the third tap on the close button.
    EXPECT_EQ(sdk_->interstitialRequests, std::vector<int>{AdPointId::Full_FreeUpgrade.position});
}

}  // namespace
