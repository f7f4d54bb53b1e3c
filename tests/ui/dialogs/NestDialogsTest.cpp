#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "economy/NestPresenter.h"
#include "economy/records/NestDataItem.h"
#include "ui/dialogs/BuyNestDialog.h"
#include "ui/dialogs/DialogTestWorld.h"
#include "ui/dialogs/ObtainNestDialog.h"

namespace Testing::Shop {

// Stands in for the shop: BuyNestDialog closes the dialog of this class name.
class ShopDialog final : public Master::SDialog {
  protected:
    // The content comes from the "main" package, which DialogTestWorld::SetUp has already added.
    void OnInit() override { SetContentWith("main", "Layer", FixMode::Full); }
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

}  // namespace Testing::Shop

namespace {

using Mewvale::Testing::DialogTestWorld;

class NestDialogsTest : public DialogTestWorld {
  protected:
    void SetUp() override {
        DialogTestWorld::SetUp();
        // The fixture passes itself as the listener's owner, and TearDown uses the same pointer to
        // remove it.
        Player::gameListener().OnNestUnlock(this, [this](const Master::EventArgs& args) {
            unlocked_.push_back(std::any_cast<int>(args.at(0)));
        });
    }
    void TearDown() override {
        // The callback captures this fixture, so it must be gone before the fixture is destroyed.
        Player::RemoveAllGameListener(this);
        DialogTestWorld::TearDown();
    }
    static bool Unlocked(int id) { return Player::nest().GetNestSaveData(id).isUnlock; }

    std::vector<int> unlocked_;
};

TEST_F(NestDialogsTest, TheVideoOpensTheNextNestKeptOutOfPlayUntilItsEffect) {
    auto& nest = Player::nest();
    const int next = nest.GetNextUnlockNestId();
    ASSERT_NE(next, -1);
    auto& dialog = Open<Dialogs::BuyNestDialog>(1);
    EXPECT_EQ(dialog.nestId(), next);

    TapChild(dialog, "videoBtn");
    EXPECT_TRUE(Unlocked(next));
    EXPECT_EQ(nest.GetNestSaveData(next).type, "empty");
    // The record already says unlocked, yet the nest also stands in the lock list, which is what
    // keeps it out of play.
    EXPECT_TRUE(nest.IsInLockList(next));
    EXPECT_EQ(unlocked_, std::vector<int>{next});
    EXPECT_FALSE(IsOpen<Dialogs::BuyNestDialog>());
}

TEST_F(NestDialogsTest, WithEveryNestOpenTheVideoGrantsNothing) {
    // The flags are written straight into the records and not through UnlockNest, so the dialog
    // finds no nest to offer and its id is -1.
    for (int id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id)
        Player::nest().GetNestSaveData(id).isUnlock = true;
    auto& dialog = Open<Dialogs::BuyNestDialog>(3);
    EXPECT_EQ(dialog.nestId(), -1);
    TapChild(dialog, "videoBtn");
    // The video still counts as watched, though no unlock is announced and the dialog stays open.
    EXPECT_EQ(VideosOf(AdPointId::Video_Buy_Nest), 1);
    EXPECT_TRUE(unlocked_.empty());
    EXPECT_TRUE(dialog.isOpen());
    TapChild(dialog, "node.closeBtn");
    EXPECT_FALSE(dialog.isOpen());
}

TEST_F(NestDialogsTest, ANestOpenedByMergesMeanwhileLetsTheVideoPayForTheNextOne) {
    auto& nest = Player::nest();
    auto& dialog = Open<Dialogs::BuyNestDialog>(1);
    const int offered = dialog.nestId();
    // The nest on offer is opened behind the dialog's back, so the id the dialog took when it
    // opened is now out of date.
    nest.UnlockNest(offered, false);
    const int next = nest.GetNextUnlockNestId();
    ASSERT_NE(next, -1);
    // Drops anything the direct unlock announced, leaving only the video's nest to be compared.
    unlocked_.clear();

    TapChild(dialog, "videoBtn");
    EXPECT_EQ(unlocked_, std::vector<int>{next});
    EXPECT_TRUE(Unlocked(next));
}

TEST_F(NestDialogsTest, ANestBoughtFromTheShopClosesTheShop) {
    struct Case {
        int from;
        bool shopOpenAfter;
    };
    // Only an offer opened with 4 takes the shop down with it; 1, 2 and 3 leave it open.
    for (const Case c : {Case{4, false}, Case{1, true}, Case{2, true}, Case{3, true}}) {
        SCOPED_TRACE(c.from);
        Open<Testing::Shop::ShopDialog>();
        ASSERT_STREQ(Dialogs::BuyNestDialog::kShopDialogName,
                     Master::SDialogManager::instance().openDialogNames().back().c_str());
        TapChild(Open<Dialogs::BuyNestDialog>(c.from), "videoBtn");
        EXPECT_EQ(IsOpen<Testing::Shop::ShopDialog>(), c.shopOpenAfter);
        // After 1, 2 and 3 the shop is still open and must go before the next round opens its own.
        Master::SDialogManager::instance().CloseDialog<Testing::Shop::ShopDialog>();
        FinishClosing();
    }
}

TEST_F(NestDialogsTest, ClosingTheShopsOfferWithoutAVideoLeavesTheShopOpen) {
    Open<Testing::Shop::ShopDialog>();
    // Uses 4 again, the value that closes the shop after a video, so the button is the only
    // difference.
    TapChild(Open<Dialogs::BuyNestDialog>(4), "node.closeBtn");
    EXPECT_TRUE(IsOpen<Testing::Shop::ShopDialog>());
    EXPECT_TRUE(unlocked_.empty());
}

TEST_F(NestDialogsTest, TheObtainedNestDialogClosesOnClaimAndTellsItsOpener) {
    // Opened through the manager instead of Open, to keep a shared pointer and to attach the
    // callback before the opening animation runs.
    auto dialog = Master::SDialogManager::instance().OpenDialog<Dialogs::ObtainNestDialog>(7);
    int closed = 0;
    dialog->onClose([&] { ++closed; });
    RunSeconds(0.5);
    EXPECT_EQ(dialog->nestId(), 7);
    TapChild(*dialog, "claimBtn");
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_EQ(closed, 1);
}

}  // namespace
