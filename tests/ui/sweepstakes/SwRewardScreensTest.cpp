/*
 * Tests the sweepstakes reward screens and the chip fly-in by driving the test stage with taps,
 * swipes and timed frames. A claim in a dialog ends in two places the tests look at: the chip
 * counts held by SwMgr, and the animation pieces that SwRewardAnimMgr puts on the stage. Those
 * pieces leave after a set time, so the order of the RunSeconds calls and the checks between them
 * is part of each animation test. Where a test needs chips to start with, it writes them straight
 * into the save data. The last two tests call the animation without a dialog and check its
 * positions and texts step by step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/ScrollPane.h"
#include "platform/toolkit/UIPackage.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/mgr/SwPrizeMgr.h"
#include "sweepstakes/reward/SwChipDialog.h"
#include "sweepstakes/reward/SwPrizeInfoDialog.h"
#include "sweepstakes/reward/SwRedeemDialog.h"
#include "sweepstakes/reward/SwRewardAnimMgr.h"
#include "sweepstakes/reward/SwRewardDialog.h"
#include "ui/dialogs/DialogTestWorld.h"

namespace {

using Mewvale::Testing::DialogTestWorld;
using Real::SwMgr;
using Real::data::PrizeRewardBean;
using Real::reward::SwChipDialog;
using Real::reward::SwPrizeInfoDialog;
using Real::reward::SwRedeemDialog;
using Real::reward::SwRewardAnimMgr;
using Real::reward::SwRewardDialog;

// Shared helpers for reading chip counts, stage children and controller pages, and for making a
// swipe. Chip counts are floats because awards come in fractions such as 0.5.
class SwRewardScreensTest : public DialogTestWorld {
  protected:
    // The base world is set up first. The dialogs' fly-in pieces are created from package items,
    // so the package is added before a test body runs.
    void SetUp() override {
        DialogTestWorld::SetUp();
        Toolkit::UIPackage::AddPackage("fs_real");
    }

    static float Chips(int prizeId) {
        return SwMgr::instance().PrizeMgr->GetCurPrizeCount(prizeId);
    }
    // Despite its name this also rises with a claim paid by video: two free claims and one paid
    // one give 3.
    static int FreeClaims() { return Player::ad().GetUseFreeCount(AdPointId::Video_Nest_SwChip); }

    // Stage children made from the package item.
    int OnStage(const std::string& url) const {
        int count = 0;
        // Looks at direct children of the stage only, so a piece nested in a dialog or in a layer
        // of its own is not counted.
        for (const auto& child : stage_->children())
            if (child->resourceURL() == url) ++count;
        return count;
    }
    // Zero means the whole fly-in has gone. While it runs, the sum shows which stage it has
    // reached: banner, text and chips at first, then banner and chips, then the banner alone.
    int FlyInPieces() const {
        return OnStage(SwRewardAnimMgr::BannerUrl) + OnStage(SwRewardAnimMgr::FloatWordUrl) +
               OnStage(SwRewardAnimMgr::PrizeChipUrl);
    }

    // A finger across the stage in `seconds`.
    void Swipe(Platform::Vec2 from, Platform::Vec2 to, double seconds, int steps = 12) {
        // The finger moves in equal parts with one frame before each move, so its speed is steady
        // at distance / seconds. With the defaults, 0.2 seconds over 12 steps gives frames of 1/60
        // second.
        stage_->TouchBegin(0, from);
        for (int i = 1; i <= steps; ++i) {
            RunFrame(seconds / steps);
            // On the last step t is exactly 1, so the final move already lies on the end point and
            // the release adds no jump.
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            stage_->TouchMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        stage_->TouchEnd(0, to);
        RunFrame(1.0 / 60);
    }

    // A missing component or controller comes back as a text that matches no page name, so the
    // comparison fails with a readable message instead of reading through a null pointer.
    static std::string PageOf(Toolkit::GComponent* com, const char* controller) {
        if (!com) return "(missing)";
        auto* c = com->GetController(controller);
        return c ? std::string(c->selectedPage()) : "(no controller)";
    }
};

TEST_F(SwRewardScreensTest, ChipsAreFreeTwiceThenPaidByVideoAndEachClaimFliesIn) {
    struct Claim {
        int prizeId;
        const char* page;
        int videosAfter;
    };
    // The claims build on each other within one world: the first two use up the free ones, so the
    // third must show the "no" page and play a video. videosAfter is the running total, not the
    // count for that claim.
    const Claim claims[] = {{3, "free", 0}, {7, "free", 0}, {11, "no", 1}};
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.prizeId);
        const float before = Chips(claim.prizeId);
        auto& dialog = Open<SwChipDialog>(claim.prizeId);
        EXPECT_EQ(Shown(dialog, "name"), SwMgr::instance().GetPrizeInfoById(claim.prizeId).name);
        EXPECT_EQ(PageOf(dialog.contentPane()->GetChild("videoBtn")->asCom(), "isFree"),
                  claim.page);
        // The list holds an entry for each prize whichever one is claimed. Of the prizes tried, 3
        // needs no scrolling, while 7 and 11 do.
        auto* list = dialog.contentPane()->GetChild("list")->asCom();
        EXPECT_EQ(list->numChildren(), SwMgr::instance().PrizeMgr->prizeCount());
        // Prizes after the fourth scroll their own entry into view.
        EXPECT_EQ(list->scrollPane()->posX() > 0, claim.prizeId > 4);
        TapChild(dialog, "videoBtn");

        EXPECT_GT(Chips(claim.prizeId), before);
        EXPECT_EQ(VideosOf(AdPointId::Video_Nest_SwChip), claim.videosAfter);
        EXPECT_FALSE(IsOpen<SwChipDialog>());
        EXPECT_EQ(OnStage(SwRewardAnimMgr::BannerUrl), 1);
        EXPECT_EQ(OnStage(SwRewardAnimMgr::FloatWordUrl), 1);
        EXPECT_EQ(OnStage(SwRewardAnimMgr::PrizeChipUrl), SwRewardAnimMgr::kChipCount);
        // Slide in, stay, slide out, three more seconds: everything has left.
        RunSeconds(5.5);
        // The stage must be empty again before the next round, or its checks for exactly one
        // banner and one text would also count these pieces.
        EXPECT_EQ(FlyInPieces(), 0);
    }
    EXPECT_EQ(FreeClaims(), 3) << "every claim counts, the paid one too";
}

TEST_F(SwRewardScreensTest, ClosingTheChipScreenPaysNothingAndUsesNoFreeClaim) {
    auto& dialog = Open<SwChipDialog>(2);
    TapChild(dialog, "node.closeBtn");
    FinishClosing();
    EXPECT_FALSE(IsOpen<SwChipDialog>());
    EXPECT_EQ(Chips(2), 0);
    EXPECT_EQ(FreeClaims(), 0);
    EXPECT_EQ(FlyInPieces(), 0);
}

// Sums the chips of prizes 1 to 11, since the prize drawn is not known beforehand. The sum must
// still be 0 with the dialog open, which shows that opening it does not draw.
TEST_F(SwRewardScreensTest, ARandomChipDrawsItsPrizeOnlyWhenClaimed) {
    auto& dialog = Open<SwChipDialog>(SwMgr::PrizeId_Random);
    float owned = 0;
    for (int id = 1; id <= 11; ++id)
        owned += Chips(id);
    EXPECT_EQ(owned, 0) << "nothing drawn yet";
    TapChild(dialog, "videoBtn");
    owned = 0;
    for (int id = 1; id <= 11; ++id)
        owned += Chips(id);
    EXPECT_GT(owned, 0);
    EXPECT_EQ(OnStage(SwRewardAnimMgr::BannerUrl), 1);
}

TEST_F(SwRewardScreensTest, TheRewardScreenAsksForTheFlyInWithItsBeanWhenItCloses) {
    std::vector<PrizeRewardBean> asked;
    // The event carries the bean as its first argument, and any_cast throws unless the stored type
    // is exactly PrizeRewardBean.
    SwMgr::instance().AddListener(this, Real::com::SwEventType::RewardFlyAnimation,
                                  [&asked](const Master::EventArgs& args) {
                                      asked.push_back(std::any_cast<PrizeRewardBean>(args.at(0)));
                                  });
    auto& dialog = Open<SwRewardDialog>(PrizeRewardBean{5, 0.5f});
    EXPECT_EQ(Shown(dialog, "title"), SwMgr::instance().GetPrizeInfoById(5).name);
    EXPECT_EQ(dialog.contentPane()->GetChild("icon")->icon(),
              SwMgr::instance().GetPrizeInfoById(5).iconUrl);
    // Nothing may be asked for while the screen is open; the request is expected only after the
    // claim has closed it, and exactly once.
    EXPECT_TRUE(asked.empty());
    TapChild(dialog, "m_btnClaim");
    FinishClosing();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (PrizeRewardBean{5, 0.5f}));
    // The listener writes into the local vector, so it has to be removed before that vector goes
    // out of scope.
    SwMgr::instance().RemoveListener(this);
}

TEST_F(SwRewardScreensTest, RedeemingTheGoldPrizePaysADayOfIdleGoldOnlyWithAFullSet) {
    // A cat in a nest gives the idle income that the prize is worked out from. Without income a
    // day's gold would be 0 and the payment could not be told from none.
    Player::nest().SetCatToNest(0, 8, false);
    auto& sw = SwMgr::instance();
    const int need = sw.PrizeMgr->GetTargetPrizeCount(SwMgr::PrizeId_GamePrize);
    ASSERT_GT(need, 0);
    // One day is 86400 seconds of the total income per second.
    const BigInt day = Player::cat().GetTotalSecondAutoGold() * BigInt(86400);
    ASSERT_GT(day, BigInt(0));

    // Short of a set: the screen stays and nothing changes.
    sw.saveData().rewardDatas[SwMgr::PrizeId_GamePrize] = static_cast<float>(need) - 0.5f;
    BigInt gold = Player::reward().gold();
    auto& refused = Open<SwRedeemDialog>(SwMgr::PrizeId_GamePrize);
    TapChild(refused, "m_btnClaim");
    EXPECT_TRUE(IsOpen<SwRedeemDialog>());
    EXPECT_EQ(Player::reward().gold(), gold);
    TapChild(refused, "m_btnClose");
    FinishClosing();

    // One and a half sets, so that the claim must take one set and keep the rest. If a set were 10
    // chips, 15 would become 5; clearing the count to 0 would fail the check below.
    sw.saveData().rewardDatas[SwMgr::PrizeId_GamePrize] = 1.5f * static_cast<float>(need);
    auto& dialog = Open<SwRedeemDialog>(SwMgr::PrizeId_GamePrize);
    EXPECT_EQ(Shown(dialog, "goldText"), BigIntUtil::ToShowStr(day));
    // Read again just before the tap, so that the difference covers this claim alone.
    gold = Player::reward().gold();
    TapChild(dialog, "m_btnClaim");
    EXPECT_FALSE(IsOpen<SwRedeemDialog>());
    EXPECT_FLOAT_EQ(Chips(SwMgr::PrizeId_GamePrize), 0.5f * static_cast<float>(need));
    EXPECT_EQ(Player::reward().gold(), gold + day);
}

TEST_F(SwRewardScreensTest, PrizePicturesPageByFastHorizontalSwipes) {
    // Prize 1 has three pictures; the dialog sits in the middle of the stage.
    const auto info = SwMgr::instance().GetPrizeInfoById(1);
    ASSERT_EQ(info.iconCount, 3);
    // The last check asks the dialog about its listeners after it has closed, through this
    // pointer. The half second lets the opening pass before the first swipe.
    auto dialog = Master::SDialogManager::instance().OpenDialog<SwPrizeInfoDialog>(1);
    RunSeconds(0.5);
    auto* pane = dialog->contentPane();
    EXPECT_EQ(pane->GetChild("icon1")->icon(), info.iconUrl);
    EXPECT_EQ(pane->GetChild("icon2")->icon(), info.iconUrl2 + "2");
    EXPECT_EQ(pane->GetChild("icon3")->icon(), info.iconUrl2 + "3");
    // The tab strip is chosen by the number of pictures: three pictures give page "tab3" and the
    // child "tabNode3".
    EXPECT_EQ(PageOf(pane, "tabCount"), "tab3");
    auto* tabs = pane->GetChild("tabNode3")->asCom();

    struct Step {
        const char* what;
        Platform::Vec2 from, to;
        double seconds;
        int fling;
        const char* arrow;
    };
    // Each step starts from the picture the one before it left, so the order matters: the count
    // runs 1, 2, 2, 2, 3, 3, 2. The short swipe covers 70 units at 1400 a second, quick but not
    // far; the slow one covers 450 at only 75 a second. The accepted ones cover 450 at 2250 a
    // second. The arrow page is "right" at the first picture, "left" at the last and "mid" between
    // them.
    const Step steps[] = {
        {"right at the first picture stays", {150, 640}, {600, 640}, 0.2, 1, "right"},
        {"left moves on", {600, 640}, {150, 640}, 0.2, 2, "mid"},
        {"too short a swipe does nothing", {400, 640}, {330, 640}, 0.05, 2, "mid"},
        {"too slow a swipe does nothing", {600, 640}, {150, 640}, 6.0, 2, "mid"},
        {"left to the last", {600, 640}, {150, 640}, 0.2, 3, "left"},
        {"left at the last stays", {600, 640}, {150, 640}, 0.2, 3, "left"},
        {"right goes back", {150, 640}, {600, 640}, 0.2, 2, "mid"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The slow swipe gets 120 steps, which keeps its frames at 0.05 seconds; 12 steps would
        // make them half a second long.
        Swipe(step.from, step.to, step.seconds, step.seconds > 1 ? 120 : 12);
        EXPECT_EQ(dialog->flingCount(), step.fling);
        EXPECT_EQ(PageOf(pane, "icon"), "icon" + std::to_string(step.fling));
        EXPECT_EQ(PageOf(pane, "arrow"), step.arrow);
        EXPECT_EQ(PageOf(tabs, "tab"), "tab" + std::to_string(step.fling));
    }
    EXPECT_TRUE(dialog->isOpen()) << "a swipe is no tap on the modal layer";
    TapChild(*dialog, "m_btnClose");
    FinishClosing();
    EXPECT_FALSE(dialog->HasListener(Toolkit::EventType::TouchBegin)) << "the swipe ended with it";
}

TEST_F(SwRewardScreensTest, APrizeWithOnePictureHidesTheArrowsAndIgnoresSwipes) {
    // Finds the first prize with a single picture instead of fixing an id; 0 stands for none found
    // and stops the test.
    int single = 0;
    for (int id = 1; id <= 11 && single == 0; ++id)
        if (SwMgr::instance().GetPrizeInfoById(id).iconCount == 1) single = id;
    ASSERT_NE(single, 0);
    auto& dialog = Open<SwPrizeInfoDialog>(single);
    EXPECT_EQ(PageOf(dialog.contentPane(), "arrow"), "hide");
    EXPECT_EQ(PageOf(dialog.contentPane(), "tabCount"), "tab1");
    Swipe({600, 640}, {150, 640}, 0.2);
    EXPECT_EQ(dialog.flingCount(), 1);
    EXPECT_EQ(PageOf(dialog.contentPane(), "arrow"), "hide");
}

TEST_F(SwRewardScreensTest, TheGlobalFlyInRunsItsStepsAtItsPlacesAndLeavesNothing) {
    // The count already includes the award, as it does after a claim. The banner therefore starts
    // at 4 - 0.5 = 3.5 and changes to 4 later; the animation itself adds no chips.
    SwMgr::instance().saveData().rewardDatas[6] = 4.0f;
    SwRewardAnimMgr::Instance().ShowSwRewardFlyAnim({6, 0.5f});
    Toolkit::GObject* banner = nullptr;
    Toolkit::GObject* word = nullptr;
    std::vector<Toolkit::GObject*> chips;
    // These plain pointers do not keep the pieces alive, so each may be read only while its piece
    // is still on the stage.
    for (const auto& child : stage_->children()) {
        if (child->resourceURL() == SwRewardAnimMgr::BannerUrl) banner = child.get();
        if (child->resourceURL() == SwRewardAnimMgr::FloatWordUrl) word = child.get();
        if (child->resourceURL() == SwRewardAnimMgr::PrizeChipUrl) chips.push_back(child.get());
    }
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(word, nullptr);
    ASSERT_EQ(chips.size(), static_cast<size_t>(SwRewardAnimMgr::kChipCount));
    auto* title = banner->asCom()->GetChild("title");
    EXPECT_EQ(banner->xy().x, -50 - banner->width());
    EXPECT_EQ(banner->xy().y, 627);
    EXPECT_EQ(title->text(), "3.5");
    EXPECT_EQ(word->xy().x, 150);
    EXPECT_EQ(word->xy().y, 807);
    EXPECT_EQ(word->asCom()->GetChild("title")->text(), "+0.5");
    EXPECT_EQ(chips[0]->xy().x, 360) << "from the middle of the screen";
    EXPECT_EQ(chips[0]->xy().y, 640);
    EXPECT_EQ(chips[0]->scaleX(), 3);

    // From here the checks fall at 0.55, 1.05, 2.05 and 5.05 seconds after the start. By the
    // first, the banner has slid in and the text has risen from 807 to 757.
    RunSeconds(0.55);
    EXPECT_NEAR(banner->x(), 0, 0.5);
    EXPECT_NEAR(word->y(), 757, 0.5) << "risen 50";
    RunSeconds(0.5);
    for (auto* chip : chips) {
        EXPECT_NEAR(chip->x(), 226, 0.5);
        EXPECT_NEAR(chip->y(), 734, 0.5);
    }
    EXPECT_EQ(title->text(), "4") << "the chips owned now, after a second";
    EXPECT_EQ(FlyInPieces(), 1 + SwRewardAnimMgr::kChipCount) << "the text has gone";
    RunSeconds(1.0);
    // The banner has already slid out of sight but is still a child of the stage; it goes within
    // the following three seconds.
    EXPECT_EQ(FlyInPieces(), 1) << "the chips have gone";
    EXPECT_NEAR(banner->x(), -50 - banner->width(), 0.5);
    RunSeconds(3.0);
    EXPECT_EQ(FlyInPieces(), 0);
}

TEST_F(SwRewardScreensTest, TheMainScreensFlyInUsesItsOwnBannerAndTarget) {
    SwMgr::instance().saveData().rewardDatas[4] = 3.5f;
    // Stand-ins for the main screen's "rewardNode" and "targetNode" on a layer of its own.
    auto layer = std::make_shared<Toolkit::GComponent>();
    layer->SetSize(720, 1280);
    stage_->AddChild(layer);
    auto banner = std::dynamic_pointer_cast<Toolkit::GComponent>(
        Toolkit::UIPackage::CreateObjectFromURL(SwRewardAnimMgr::BannerUrl));
    layer->AddChild(banner);
    auto target = std::make_shared<Toolkit::GComponent>();
    target->SetXY(300, 400);
    target->SetSize(200, 100);
    auto iconNode = std::make_shared<Toolkit::GComponent>();
    iconNode->SetName("iconNode");
    iconNode->SetXY(20, 10);
    iconNode->SetSize(80, 80);
    target->AddChild(iconNode);
    layer->AddChild(target);
    // Counted before the animation starts, so it is also the index of the first piece added, the
    // text. The chips come after it, which makes the last child a chip.
    const int children = layer->numChildren();

    SwRewardAnimMgr::Instance().ShowRewardFlyAnimation({4, 1.0f}, *banner, *target, *layer);
    EXPECT_EQ(layer->numChildren(), children + 1 + SwRewardAnimMgr::kChipCount);
    EXPECT_EQ(banner->y(), 400);
    EXPECT_EQ(banner->x(), -50 - banner->width());
    // 3.5 owned less the award of 1 gives 2.5; the full 3.5 appears once the chips have landed.
    EXPECT_EQ(banner->GetChild("title")->text(), "2.5") << "the chips before the award";
    auto* word = layer->GetChildAt(children);
    EXPECT_EQ(word->resourceURL(), SwRewardAnimMgr::FloatWordUrl);
    ASSERT_NE(word->asCom(), nullptr);
    EXPECT_EQ(word->asCom()->GetChild("title")->text(), "+1");
    EXPECT_EQ(word->xy().x, 270);
    EXPECT_EQ(word->xy().y, 580);

    RunSeconds(0.9);
    EXPECT_NEAR(banner->x(), 0, 0.5) << "slid in";
    auto* chip = layer->GetChildAt(layer->numChildren() - 1);
    // The centre of the icon node in the layer's coordinates: 300 + 20 + 80 / 2 = 360 across and
    // 400 + 10 + 80 / 2 = 450 down.
    EXPECT_NEAR(chip->x(), 360, 0.5) << "the chips fly to the target's icon node";
    EXPECT_NEAR(chip->y(), 450, 0.5);
    RunSeconds(0.3);
    EXPECT_EQ(banner->GetChild("title")->text(), "3.5");
    RunSeconds(1.5);
    EXPECT_EQ(banner->x(), -50 - banner->width()) << "slid out, and kept: it is the screen's";
    EXPECT_EQ(layer->numChildren(), children) << "text and chips removed themselves";
    // The test made this layer itself, so it also disposes of it.
    layer->Dispose();
}

}  // namespace
