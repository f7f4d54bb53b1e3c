/*
 * Checks the achievement dialog on a stage driven by simulated touches, wheel turns and frames.
 * Tests write progress straight into the saved record, open the dialog, then tap or scroll and
 * compare the entries with the record, the gold and the free-cat level. Entries listen to the
 * achievement presenter while on the stage, so new counts show up in an open dialog. Several tests
 * follow the guide, which scrolls the list, holds it until the step ends and hands over to a
 * closing message. Progress and guide state are set before the dialog opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/records/AchievementConfigItem.h"
#include "economy/records/AchievementData.h"
#include "economy/records/AchievementDataItem.h"
#include "features/FeatureDialogWorld.h"
#include "features/achievements/AchievementDialog.h"
#include "features/achievements/AchievementNode.h"
#include "features/achievements/AchievementPresenter.h"
#include "framework/LanguageMgr.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/ScrollPane.h"
#include "ui/CommonAnimMgr.h"
#include "ui/MainSceneUi.h"
#include "ui/RewardRefreshAnimation.h"
#include "ui/guide/GuideDialog.h"

namespace {

using Dialogs::AchievementDialog;
using Dialogs::AchievementNode;
using Dialogs::GuideDialog;
using Presenter::AchievementPresenter;

constexpr int kBuy = AchievementPresenter::ACHI_ID_BUY;      // stars at 50, 200, 500, ...
constexpr int kVideo = AchievementPresenter::ACHI_ID_VIDEO;  // 5 videos at free-cat level 1

// Gives a marker text for a null component or a missing controller, so a comparison reports what
// is absent instead of crashing the test.
std::string PageOf(const Toolkit::GComponent* com, const char* controller) {
    const Toolkit::Controller* c = com ? com->GetController(controller) : nullptr;
    return c ? std::string(c->selectedPage()) : "<no controller>";
}

class AchievementDialogTest : public Mewvale::Testing::FeatureDialogWorld {
  protected:
    // Texts are compared literally, which needs a fixed language. The cats give the production
    // that gold rewards are multiples of; at zero, a payment could not be told from none.
    void SetUp() override {
        FeatureDialogWorld::SetUp();
        Master::LanguageMgr::SetCurLanguageKey("en");
        PutCats({6, 7, 8});
    }

    static AchievementPresenter& achievements() { return Player::achievement(); }
    // The saved progress of an achievement, set as the presenter would have left it.
    static SaveData::AchievementDataItem& Saved(int id) {
        return DataManager::instance().achieveDataOption->data()->achieveDict.at(id);
    }
    // The stars are written before GetTargetCount is asked, because the answer depends on them:
    // with one star the buying achievement gives 200, and past the last star the value is
    // negative, so the last listed target is used. The fields are set directly and raise no event,
    // so call this before Open.
    static void SetProgress(int id, int finishCount, int stars, const char* state) {
        auto& item = Saved(id);
        item.index = stars;
        item.starLv = stars;
        item.finishCount = finishCount;
        // Past the last star the target stays the last one.
        const int target = achievements().GetTargetCount(id);
        item.targetCount =
            target >= 0 ? target : achievements().GetConfig(id)->targetCountList.back();
        item.state = state;
    }

    AchievementDialog& Open() {
        dialog_ = dialogs().OpenDialog<AchievementDialog>();
        Settle();
        return *dialog_;
    }
    // Returns null when no entry carries the id. The pointer is borrowed from the list and goes
    // stale when the dialog closes.
    AchievementNode* Node(int id) const {
        Toolkit::GList* list = dialog_->list();
        for (int i = 0; list && i < list->numChildren(); ++i) {
            auto* node = dynamic_cast<AchievementNode*>(list->GetChildAt(i));
            if (node && node->achieveId() == id) return node;
        }
        return nullptr;
    }
    // A finger drags the list upwards by `distance` and lets go.
    void DragList(float distance) {
        Toolkit::GList& list = *dialog_->list();
        // The finger starts 100 above the lower edge to have room to move up. A distance of 300
        // becomes ten moves of 30, one per frame, and the 1.5 seconds after the release let the
        // list come to rest before its position is read.
        const Platform::Vec2 start = list.LocalToGlobal({60, list.height() - 100});
        stage_->TouchBegin(0, start);
        for (int step = 1; step <= 10; ++step) {
            RunFrame(0.016);
            stage_->TouchMove(0, {start.x, start.y - distance * static_cast<float>(step) / 10});
        }
        stage_->TouchEnd(0, {start.x, start.y - distance});
        RunSeconds(1.5);
    }
    // The mouse wheel turns over the middle of the list.
    void WheelList(float notches) {
        Toolkit::GList& list = *dialog_->list();
        // Positive notches raise posY, negative ones lower it.
        stage_->MouseWheel(list.LocalToGlobal({list.width() / 2, list.height() / 2}), {0, notches});
        RunSeconds(0.5);
    }
    // The banner is a child of the stage, not of the dialog, so it is found there by its resource
    // URL; null means that none is showing.
    Toolkit::GComponent* Banner() const {
        for (const auto& child : stage_->children()) {
            if (child->resourceURL() == GameUi::CommonAnimMgr::UI_URL) return child->asCom();
        }
        return nullptr;
    }
    // Guide 1005 together with unlocked cat 3 makes the achievement guide due. Call it before
    // Open, because the guide comes up as the dialog opens.
    static void DueAchievementGuide() {
        Player::game().guideId(1005);
        gameData().maxUnlockCatId = 3;
        ASSERT_TRUE(Player::game().AllowShowAchieveGuide());
    }

    std::shared_ptr<AchievementDialog> dialog_;
};

TEST_F(AchievementDialogTest, EveryConfiguredAchievementHasItsEntryInOrder) {
    Open();
    const auto& ids = achievements().GetShowList();
    ASSERT_EQ(dialog_->list()->numChildren(), static_cast<int>(ids.size()));
    EXPECT_FALSE(dialog_->hideFirstItem());
    for (size_t i = 0; i < ids.size(); ++i) {
        auto* node =
            dynamic_cast<AchievementNode*>(dialog_->list()->GetChildAt(static_cast<int>(i)));
        ASSERT_NE(node, nullptr) << i;
        EXPECT_EQ(node->achieveId(), ids[i]);
        // Scripts and the guide reach an entry by its place in the list.
        EXPECT_EQ(dialog_->list()->GetChild("item" + std::to_string(i)), node) << i;
    }
    // The title is the localized name with the star's target filled in.
    EXPECT_EQ(Node(kBuy)->GetChild("title")->asTextField()->displayText(), "Buy 50 cats");
}

TEST_F(AchievementDialogTest, AnEntryShowsItsStateAndTakesTapsOnlyWhenComplete) {
    struct Case {
        int id;
        int finishCount;
        int stars;
        const char* state;
        const char* typePage;
        const char* progress;
    };
    // The count shown is capped at the target: 230 with one star reads 200/200, and 9000 after the
    // third star reads 500/500.
    for (const Case& c :
         {Case{kBuy, 20, 0, "undo", "lv0", "20/50"},
          Case{kBuy, 230, 1, "complete", "lv1", "200/200"},
          Case{kBuy, 9000, 3, "done", "lv3", "500/500"}, Case{kVideo, 3, 0, "undo", "ad", "3/5"},
          Case{kVideo, 7, 0, "complete", "ad", "5/5"}}) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.state);
        SetProgress(c.id, c.finishCount, c.stars, c.state);
        Open();
        AchievementNode& node = *Node(c.id);
        const bool video = c.id == kVideo;
        const bool complete = std::string(c.state) == "complete";
        // An entry holds both buttons, and its kind decides which one is in use. The other must
        // refuse touches even when the entry is complete.
        Toolkit::GButton* active = video ? node.adClaimBtn() : node.claimBtn();
        Toolkit::GButton* other = video ? node.claimBtn() : node.adClaimBtn();
        EXPECT_EQ(PageOf(&node, "type"), c.typePage);
        EXPECT_EQ(PageOf(active, "state"), c.state);
        EXPECT_EQ(active->touchable(), complete);
        EXPECT_FALSE(other->touchable());
        EXPECT_FLOAT_EQ(node.alpha(), std::string(c.state) == "done" ? 0.5f : 1.0f);
        EXPECT_EQ(node.GetChild("progressText")->text(), c.progress);
        if (!video) {
            EXPECT_EQ(PageOf(node.GetChild("lvNode")->asCom(), "lv"), c.typePage);
        }

        // A tap claims only a complete entry.
        const auto stars = Saved(c.id).starLv;
        const int cdCatLv = gameData().cdCatLv;
        const BigInt before = gold();
        Tap(*active);
        EXPECT_EQ(Saved(c.id).starLv, complete ? stars + 1 : stars);
        if (!complete) {
            EXPECT_EQ(gold(), before);
            EXPECT_EQ(gameData().cdCatLv, cdCatLv);
        }
        dialog_->Close();
        RunSeconds(0.5);
    }
}

TEST_F(AchievementDialogTest, AnOpenEntryFollowsTheCountAndItsStar) {
    SetProgress(kBuy, 49, 0, "undo");
    Open();
    AchievementNode& node = *Node(kBuy);
    ASSERT_FALSE(node.claimBtn()->touchable());
    // The count goes from 49 to 50 through the presenter, so the open entry has to update from the
    // event, without being reopened.
    achievements().OnAchieveAction(kBuy);
    EXPECT_EQ(PageOf(node.claimBtn(), "state"), "complete");
    EXPECT_TRUE(node.claimBtn()->touchable());
    EXPECT_EQ(node.GetChild("progressText")->text(), "50/50");
    EXPECT_EQ(node.claimBtn()->title(), BigIntUtil::ToUnitStr(achievements().GetReward(kBuy)));
}

TEST_F(AchievementDialogTest, AClaimPaysTheAmountShownWhenTheDialogOpened) {
    SetProgress(kBuy, 60, 0, "complete");
    Open();
    AchievementNode& node = *Node(kBuy);
    const BigInt shown = achievements().GetReward(kBuy);
    ASSERT_GT(shown, BigInt(0));
    EXPECT_EQ(node.claimBtn()->title(), BigIntUtil::ToUnitStr(shown));
    // Production grows while the dialog is open.
    PutCats({20, 21, 22});
    // If the current reward had not changed, the test could not tell the amount fixed at opening
    // from a fresh calculation.
    ASSERT_NE(achievements().GetReward(kBuy), shown);

    const BigInt before = gold();
    Tap(*node.claimBtn());
    EXPECT_EQ(gold() - before, shown);
    EXPECT_TRUE(HasStatics("achievement_done", "eb_key1,2002_1#"));
    // 60 covers the first target of 50 but not the next of 200, so the entry waits again, now with
    // one star.
    EXPECT_EQ(Saved(kBuy).state, "undo");
    EXPECT_EQ(PageOf(&node, "type"), "lv1");
}

TEST_F(AchievementDialogTest, ACountPastTheNextTargetCompletesAgainAndPaysThatStar) {
    // 250 lies past the targets 50 and 200 but short of 500, so two stars can be claimed in a row
    // and the third cannot. They pay 120 and 300 seconds of production.
    SetProgress(kBuy, 250, 0, "complete");
    Open();
    AchievementNode& node = *Node(kBuy);
    const BigInt perSecond = Player::cat().GetTotalSecondAutoGold();

    BigInt before = gold();
    Tap(*node.claimBtn());
    EXPECT_EQ(gold() - before, perSecond * BigInt(120));
    EXPECT_EQ(Saved(kBuy).state, "complete");
    EXPECT_EQ(PageOf(node.claimBtn(), "state"), "complete");
    EXPECT_TRUE(node.claimBtn()->touchable());

    // The second star pays what its button shows, not the first star's amount again.
    before = gold();
    Tap(*node.claimBtn());
    EXPECT_EQ(gold() - before, perSecond * BigInt(300));
    EXPECT_EQ(Saved(kBuy).state, "undo");
    EXPECT_FALSE(node.claimBtn()->touchable());
}

TEST_F(AchievementDialogTest, TheVideoAchievementRaisesTheFreeCatInsteadOfPayingGold) {
    ASSERT_EQ(gameData().cdCatLv, 1);
    SetProgress(kVideo, 5, 0, "complete");
    Open();
    AchievementNode& node = *Node(kVideo);
    const BigInt before = gold();
    Tap(*node.adClaimBtn());
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(gameData().cdCatLv, 2);
    Toolkit::GComponent* banner = Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->text(), "Lv.1 >> Lv2");
    EXPECT_EQ(PageOf(banner, "type"), GameUi::CommonAnimMgr::BigTipsType_achieve);
    // The button now offers the level after the new one.
    Toolkit::GTextField& offer = *node.adClaimBtn()->GetChild("title")->asTextField();
    EXPECT_EQ(offer.displayText(),
              Toolkit::GTextField::ApplyTemplate(offer.text(), {{"catId", "3"}}));
    // Guards the comparison above: if the text held no catId placeholder, both sides would be
    // equal whatever level was offered.
    EXPECT_NE(offer.displayText(), offer.text());
    EXPECT_EQ(PageOf(node.adClaimBtn(), "state"), "undo");
}

TEST_F(AchievementDialogTest, OverTheMainScreenAGoldClaimFliesCoinsToTheCounter) {
    Player::game().guideId(GuideDialog::kClosingMessage);
    GameUi::MainSceneUi scene(*stage_);
    scene.Start();
    RunSeconds(0.5);
    GameUi::RewardRefreshAnimation& anim = *scene.rewardRefreshAnimation();
    SetProgress(kBuy, 60, 0, "complete");
    SetProgress(kVideo, 5, 0, "complete");
    Open();

    // The video claim comes first: the coin count is still 0 after it, so the coins counted next
    // come from the gold claim.
    Tap(*Node(kVideo)->adClaimBtn());
    EXPECT_EQ(anim.flyGoldCount(), 0);
    // Read before the tap, because the claim moves the entry on to its next star.
    const BigInt reward = Node(kBuy)->reward();
    const BigInt before = gold();
    Tap(*Node(kBuy)->claimBtn());
    EXPECT_GT(anim.flyGoldCount(), 0);
    EXPECT_EQ(gold() - before, reward);
    // scene is a local and goes at the end of the test, so the dialog is closed while the main
    // screen still exists.
    dialog_->Close();
    RunSeconds(0.5);
}

TEST_F(AchievementDialogTest, WithoutTheGuideDueTheListStartsAtTheTopAndClosesQuietly) {
    ASSERT_FALSE(Player::game().AllowShowAchieveGuide());
    Open();
    EXPECT_FALSE(dialogs().HasDialog<GuideDialog>());
    EXPECT_FLOAT_EQ(dialog_->list()->scrollPane()->posY(), 0);
    DragList(300);
    const float dragged = dialog_->list()->scrollPane()->posY();
    EXPECT_GT(dragged, 0);
    // One notch adds exactly kWheelStep to where the drag came to rest. A turn of -100 stops at
    // the top instead of going below 0.
    WheelList(1);
    EXPECT_FLOAT_EQ(dialog_->list()->scrollPane()->posY(),
                    dragged + Toolkit::ScrollPane::kWheelStep);
    WheelList(-100);
    EXPECT_FLOAT_EQ(dialog_->list()->scrollPane()->posY(), 0);
    dialog_->Close();
    RunSeconds(0.5);
    EXPECT_FALSE(dialogs().hasAnyDialog());
}

TEST_F(AchievementDialogTest, TheGuideScrollsToItsEntryAndHoldsTheListUntilItsStepEnds) {
    DueAchievementGuide();
    Open();
    Toolkit::GList& list = *dialog_->list();
    // The entry at index 3 is brought to the top, which leaves the guided one, index 4, right
    // after it.
    EXPECT_FLOAT_EQ(list.scrollPane()->posY(), list.GetChildAt(3)->y());
    auto* guide = dialogs().GetDialog<GuideDialog>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->initGuideId(), GuideDialog::kClaimAchievement);

    // Once the step shows, touches pass the guide, but the list holds still.
    RunSeconds(GuideDialog::kStepDelay + 0.3);
    // initGuideId is known as soon as the guide opens, guideId after the step delay. From then on
    // the list is held against both drag and wheel.
    ASSERT_EQ(guide->guideId(), GuideDialog::kClaimAchievement);
    const float held = list.scrollPane()->posY();
    DragList(300);
    WheelList(1);
    EXPECT_FLOAT_EQ(list.scrollPane()->posY(), held);
    // Finishing guide 1005 does not end the held step; the list comes free with 1006.
    Player::gameListener().EmitEvent(GameEventType::OnGuideFinish, {1005});
    DragList(300);
    WheelList(1);
    EXPECT_FLOAT_EQ(list.scrollPane()->posY(), held);
    Player::gameListener().EmitEvent(GameEventType::OnGuideFinish, {1006});
    WheelList(-1);
    EXPECT_LT(list.scrollPane()->posY(), held);

    // Closing hands over to the guide's closing message.
    guide->Close();
    RunSeconds(0.5);
    dialog_->Close();
    // No guide is there at the moment of closing. The closing message comes up within the next
    // half second as a new dialog, so the pointer is fetched again.
    EXPECT_FALSE(dialogs().HasDialog<GuideDialog>());
    RunSeconds(0.5);
    guide = dialogs().GetDialog<GuideDialog>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->initGuideId(), GuideDialog::kClosingMessage);
}

TEST_F(AchievementDialogTest, AGuideThatGoesWithoutItsStepLeavesTheListFree) {
    DueAchievementGuide();
    Open();
    // The guide goes before its step delay has run, and the test sends no finish event. The list
    // must not wait for one.
    dialogs().CloseDialog<GuideDialog>();
    RunSeconds(0.5);
    const float before = dialog_->list()->scrollPane()->posY();
    DragList(300);
    EXPECT_GT(dialog_->list()->scrollPane()->posY(), before);
}

TEST_F(AchievementDialogTest, ClaimingAtTheGuidesEntryEndsItsStepAndFreesTheList) {
    DueAchievementGuide();
    // Index 4 is the entry the guide points at. A count of 1000 with no star yet makes it
    // claimable, so a tap can end the step.
    const int guided = achievements().GetShowList().at(4);
    SetProgress(guided, 1000, 0, "complete");
    Open();
    RunSeconds(GuideDialog::kStepDelay + 0.3);
    auto* guide = dialogs().GetDialog<GuideDialog>();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->guideId(), GuideDialog::kClaimAchievement);

    // The tap goes through the guide to the entry's own button.
    const BigInt reward = Node(guided)->reward();
    const BigInt before = gold();
    Tap(*Node(guided)->claimBtn());
    EXPECT_EQ(Saved(guided).starLv, 1);
    EXPECT_EQ(gold() - before, reward);
    // No finish event is emitted by the test: the claim itself must close the guide and free the
    // list.
    RunSeconds(0.5);
    EXPECT_FALSE(dialogs().HasDialog<GuideDialog>());
    const float held = dialog_->list()->scrollPane()->posY();
    DragList(300);
    EXPECT_GT(dialog_->list()->scrollPane()->posY(), held);

    dialog_->Close();
    RunSeconds(0.5);
    guide = dialogs().GetDialog<GuideDialog>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->initGuideId(), GuideDialog::kClosingMessage);
}

TEST_F(AchievementDialogTest, AnEntryFollowsTheAchievementOnlyWhileOnTheStage) {
    SetProgress(kBuy, 10, 0, "undo");
    Open();
    AchievementNode* node = Node(kBuy);
    Toolkit::GList& list = *dialog_->list();
    // RemoveChild takes the entry out of the list, so kept has to own it or the node pointer used
    // below would dangle.
    std::shared_ptr<Toolkit::GObject> kept = list.ChildPtr(node);
    EXPECT_TRUE(node->isListening());

    list.RemoveChild(node);
    EXPECT_FALSE(node->isListening());
    achievements().OnAchieveAction(kBuy);
    // The record has reached 11 by now, but the removed entry still shows the count it left with.
    EXPECT_EQ(node->GetChild("progressText")->text(), "10/50");

    // Back in the list it shows what happened meanwhile and follows again.
    list.AddChild(kept);
    EXPECT_TRUE(node->isListening());
    EXPECT_EQ(node->GetChild("progressText")->text(), "11/50");
    achievements().OnAchieveAction(kBuy);
    EXPECT_EQ(node->GetChild("progressText")->text(), "12/50");

    // Entries of a closed dialog are gone and no count reaches them.
    std::weak_ptr<Toolkit::GObject> gone = kept;
    // With the test's own reference released, closing must drop the last one: the entry is gone
    // although dialog_ still points at the dialog.
    kept.reset();
    dialog_->Close();
    RunSeconds(0.5);
    EXPECT_TRUE(gone.expired());
    achievements().OnAchieveAction(kBuy);
    // Three actions on top of 10 give 13: the presenter counts on without an entry to show it.
    EXPECT_EQ(Saved(kBuy).finishCount, 13);
}

}  // namespace
