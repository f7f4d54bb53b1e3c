// The Android back key and Escape: the topmost dialog's close button, as a tap would press it.
#include <gtest/gtest.h>

#include <string>

#include "economy/NestPresenter.h"
#include "economy/records/NestDataItem.h"
#include "platform/toolkit/GRoot.h"
#include "shell/LoadingPrivacyDialog.h"
#include "ui/dialogs/AutoMergeDialog.h"
#include "ui/dialogs/DialogTestWorld.h"
#include "ui/dialogs/FreeUpgradeDialog.h"
#include "ui/dialogs/UnlockCatDialog.h"
#include "ui/testtools/TestModeDialog.h"

namespace {

using Master::SDialogManager;
using Mewvale::Testing::DialogTestWorld;

class BackKeyTest : public DialogTestWorld {
  protected:
    static bool Back() { return SDialogManager::instance().OnBackKey(); }
    static std::string OpenNames() {
        std::string names;
        for (const auto& name : SDialogManager::instance().openDialogNames())
            names += (names.empty() ? "" : " ") + name;
        return names;
    }
};

// The close button's own handler runs: the free-upgrade dialog's opens the box with the cat it
// held and counts the closing for its interstitial, as a tap does.
TEST_F(BackKeyTest, BackRunsTheCloseButtonsOwnHandler) {
    constexpr int kNest = 2;
    auto& nest = Player::nest().GetNestSaveData(kNest);
    nest.isUnlock = true;
    nest.type = Presenter::NestPresenter::Nest_Type_Box;
    nest.catId = 3;
    auto& dialog = Open<Dialogs::FreeUpgradeDialog>(kNest, 3);
    sdk_->statics.clear();

    EXPECT_TRUE(Back());
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(dialog.closeType(), Dialogs::FreeUpgradeDialog::Closed);
    EXPECT_EQ(Player::nest().GetNestSaveData(kNest).type, Presenter::NestPresenter::Nest_Type_Cat);
    EXPECT_EQ(Player::nest().GetNestSaveData(kNest).catId, 3);
    FinishClosing();
    EXPECT_EQ(Statics("cat_box_close"),
              std::vector<std::string>{"eb_key1," +
                                       std::to_string(Dialogs::FreeUpgradeDialog::Closed) + "#"});
}

// One press, one dialog: the top one first, then the one it covered.
TEST_F(BackKeyTest, EachPressClosesTheTopDialog) {
    Open<Dialogs::AutoMergeDialog>();
    Open<Dialogs::TestModeDialog>();
    ASSERT_EQ(OpenNames(), "AutoMergeDialog TestModeDialog");
    EXPECT_TRUE(Back());
    EXPECT_EQ(OpenNames(), "AutoMergeDialog");
    EXPECT_TRUE(Back());
    EXPECT_EQ(OpenNames(), "");
    // With no dialog open the key does nothing.
    FinishClosing();
    EXPECT_FALSE(Back());
}

// A dialog without a close button keeps the key, and its dimming keeps the dialogs under it
// from being closed; a dialog still opening takes no touches, so neither its close button.
TEST_F(BackKeyTest, DialogsThatCannotBeClosedByATapKeepTheKey) {
    Toolkit::UIPackage::AddPackage("loading");
    auto& privacy = Open<Dialogs::LoadingPrivacyDialog>();
    EXPECT_FALSE(Back());
    EXPECT_TRUE(privacy.isOpen());
    privacy.Close();
    FinishClosing();

    Open<Dialogs::AutoMergeDialog>();
    Open<Dialogs::UnlockCatDialog>(4);
    EXPECT_FALSE(Back());
    EXPECT_EQ(OpenNames(), "AutoMergeDialog UnlockCatDialog");
    SDialogManager::instance().CloseDialog<Dialogs::UnlockCatDialog>();
    SDialogManager::instance().CloseDialog<Dialogs::AutoMergeDialog>();
    FinishClosing();

    SDialogManager::instance().OpenDialog<Dialogs::AutoMergeDialog>();
    EXPECT_FALSE(Back());
    RunSeconds(0.5);
    EXPECT_TRUE(Back());
    EXPECT_EQ(OpenNames(), "");
}

}  // namespace
