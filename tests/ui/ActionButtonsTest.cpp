/*
 * Plays the main scene's action buttons as a player would: the free-cat countdown, quick buy, and
 * the auto-merge and double-gold boosts. A test lays out the board, opens the scene, then changes
 * gold, videos, nests or levels through the game's presenters and taps. It then reads back the
 * button's state and the page it shows, along with the board, tips, dialogs and reported clicks.
 * Quick-buy and boost states are expected at once after a presenter call, while tips and dialogs
 * get some frames to appear.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/NumConfig.h"
#include "framework/LanguageMgr.h"
#include "framework/ResultCode.h"
#include "platform/toolkit/GProgressBar.h"
#include "sdk/AdPointId.h"
#include "sdk/AdPresenter.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "ui/AutoMergeBtn.h"
#include "ui/CdCatBtn.h"
#include "ui/MainSceneTestWorld.h"
#include "ui/QuickBuyBtn.h"
#include "ui/RewardX2Btn.h"
#include "ui/dialogs/AutoMergeDialog.h"
#include "ui/dialogs/BuyNestDialog.h"
#include "ui/dialogs/RewardX2Dialog.h"
#include "ui/guide/GuideDialog.h"

namespace {

using GameUi::CdCatBtn;
using GameUi::QuickBuyBtn;
using Master::SDialogManager;
using Mewvale::Testing::MainSceneTestWorld;

// Helpers on top of the scene world. The static ones read or set the board and texts; cdCat() and
// quickBuy() dereference the scene's buttons, so they need OpenScene first.
class ActionButtonsTest : public MainSceneTestWorld {
  protected:
    static int CatsOnBoard() {
        int count = 0;
        for (int id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id)
            if (Level(id) > 0) ++count;
        return count;
    }
    // A snapshot of the first nests, taken before and after a tap to show that nothing moved.
    static std::vector<int> Board(int size) {
        std::vector<int> levels;
        for (int id = 0; id < size; ++id)
            levels.push_back(Level(id));
        return levels;
    }
    // The board full with distinct levels (nothing can merge), nests 0..count-1 unlocked.
    static void FullBoard(int count) {
        std::vector<int> levels;
        for (int id = 0; id < count; ++id)
            levels.push_back(id + 1);
        SetBoard(levels);
    }
    CdCatBtn& cdCat() { return *scene().cdCatBtn(); }
    QuickBuyBtn& quickBuy() { return *scene().quickBuyBtn(); }
    // Frames of 0.1 s until the condition holds; false after `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, double limit = 30) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last frame.
        for (double t = 0; t < limit; t += 0.1) {
            if (done()) return true;
            RunFrame(0.1);
        }
        return done();
    }
    // A missing element gives a marker text, so the comparison fails with a message instead of
    // crashing on a null pointer.
    static std::string Text(Toolkit::GObject* obj) { return obj ? obj->text() : "<none>"; }
    // The text with its level placeholder filled in, where the text has one.
    static std::string LevelTip(Master::ResultCode code, int level) {
        std::string text = Tip(code);
        if (auto pos = text.find("{lv}"); pos != std::string::npos)
            text.replace(pos, 4, std::to_string(level));
        return text;
    }
    static std::string Tip(Master::ResultCode code) {
        std::string text;
        Master::LanguageMgr::Instance().GetTextByResultCode(code, text);
        return text;
    }
};

TEST_F(ActionButtonsTest, FreeCatCountdownReadsTenAfterARewardAndOneInTheLastSecond) {
    SetBoard({0, 0, 0, 0, 0, 0});
    OpenScene();
    ASSERT_TRUE(cdCat().isRunning());
    const int before = CatsOnBoard();
    ASSERT_TRUE(RunUntil([&] { return CatsOnBoard() > before; }));
    RunFrame(0.1);
    EXPECT_EQ(Text(cdCat().runTimeText()), "10");
    EXPECT_LT(cdCat().catBar()->value(), 5);

    const int afterFirst = CatsOnBoard();
    // runTime counts up while the text counts down: after 9.05 s less than one of the ten seconds
    // is left, and the text rounds it up to 1.
    ASSERT_TRUE(RunUntil([&] { return cdCat().runTime() > 9.05f; }));
    EXPECT_EQ(CatsOnBoard(), afterFirst);
    EXPECT_EQ(Text(cdCat().runTimeText()), "1");
    EXPECT_GT(cdCat().catBar()->value(), 90);
    ASSERT_TRUE(RunUntil([&] { return CatsOnBoard() > afterFirst; }, 2));
}

TEST_F(ActionButtonsTest, EachTapTakesASecondOff) {
    SetBoard({0, 0, 0, 0});
    OpenScene();
    RunFrame(0.1);
    // Read right before the tap with no frame between, so the difference is the tap's second
    // alone.
    const float before = cdCat().runTime();
    Tap(cdCat());
    EXPECT_NEAR(cdCat().runTime(), before + 1, 0.01);
    // Each button reports its own click number: 6 here, 7 for quick buy, 4 and 5 for the boosts.
    EXPECT_EQ(Clicks(), std::vector<int>{6});
}

TEST_F(ActionButtonsTest, AFullBoardHoldsTheFreeCatUntilANestFrees) {
    FullBoard(4);
    OpenScene();
    // The limit outlasts one ten-second countdown, which must end with no nest to drop into.
    ASSERT_TRUE(RunUntil([&] { return cdCat().state() == "full"; }, 12));
    EXPECT_EQ(Page(&cdCat(), "state"), "full");

    // Nests are still locked: the tap offers one.
    Tap(cdCat());
    RunSeconds(0.5);
    auto* offer = SDialogManager::instance().GetDialog<Dialogs::BuyNestDialog>();
    ASSERT_NE(offer, nullptr);
    SDialogManager::instance().CloseDialog<Dialogs::BuyNestDialog>();
    RunSeconds(0.5);

    // Every nest unlocked and full: taps add time but drop nothing.
    FullBoard(Presenter::NestPresenter::MAX_NEST_COUNT);
    const auto board = Board(Presenter::NestPresenter::MAX_NEST_COUNT);
    const float runTime = cdCat().runTime();
    RunSeconds(0.2);
    Tap(cdCat());
    RunSeconds(0.5);
    EXPECT_GT(cdCat().runTime(), runTime);
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_EQ(Board(Presenter::NestPresenter::MAX_NEST_COUNT), board);
    EXPECT_EQ(cdCat().state(), "full");

    // The held cat lands in the freed nest on the next frame, and the button has left its full
    // state by the frame after; hence the two separate frames.
    Player::nest().SetNestEmpty(7);
    RunFrame(0.1);
    EXPECT_GT(Level(7), 0);
    RunFrame(0.1);
    EXPECT_EQ(cdCat().state(), "normal");
    EXPECT_EQ(Page(&cdCat(), "state"), "normal");
}

TEST_F(ActionButtonsTest, TheGuidedFreeCatDropsOnTheFirstTapOnly) {
    struct Case {
        int guideId;
        float bar;
        const char* text;
    };
    // In guide 1003 the countdown stands almost done, at bar 90 and text 1; in 1004 it stands at
    // its start. Either way the first tap alone must drop the cat.
    for (const Case& c : {Case{1003, 90, "1"}, Case{1004, 0, "10"}}) {
        SCOPED_TRACE(c.guideId);
        // The first case uses the world as set up; the later one needs a fresh world, since cats
        // and guide state would carry over.
        if (c.guideId != 1003) Reset();
        SetBoard({0, 0, 0, 0});
        OpenScene(c.guideId);
        SDialogManager::instance().CloseDialog<Dialogs::GuideDialog>();
        RunSeconds(0.5);
        EXPECT_FALSE(cdCat().isRunning());
        EXPECT_EQ(cdCat().catBar()->value(), c.bar);
        EXPECT_EQ(Text(cdCat().runTimeText()), c.text);

        Tap(cdCat());
        EXPECT_EQ(CatsOnBoard(), 1);
        EXPECT_TRUE(cdCat().isRewardGuide());
        EXPECT_EQ(Text(cdCat().runTimeText()), "10");
        RunSeconds(0.3);
        Tap(cdCat());
        RunSeconds(2);
        // Neither the second tap nor two seconds of waiting adds a cat; the countdown must be
        // running once guide 1004 has finished, in both cases.
        EXPECT_EQ(CatsOnBoard(), 1);

        Player::gameListener().EmitEvent(GameEventType::OnGuideFinish, {1004});
        EXPECT_TRUE(cdCat().isRunning());
    }
}

TEST_F(ActionButtonsTest, QuickBuyStateFollowsGoldVideosAndTheBoard) {
    SetBoard({0, 0, 0, 0});
    OpenScene();
    auto& reward = Player::reward();
    auto& ad = Player::ad();
    const std::string adKey = Presenter::AdPresenter::GetSaveKey(AdPointId::Video_Qucik_Buy);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* state;
    };
    // The cases run on one scene and build on each other. By the last one gold is 0 and the day's
    // videos are used up, which alone would give normal, so buyNest there shows that a full board
    // comes first.
    const std::vector<Case> cases = {
        {"gold enough", [&] { reward.gold(BigInt(1000000)); }, "normal"},
        {"gold short", [&] { reward.gold(BigInt(0)); }, "ad"},
        {"gold short, no videos left today",
         [&] {
             ad.AddDailyCount(adKey, GameConst::QuickBuy_ad_daily_limit);
             reward.gold(BigInt(0));
         },
         "normal"},
        {"board full",
         [&] {
             FullBoard(4);
             Player::nest().SetCatToNest(0, 1, false);
         },
         "buyNest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // No frame runs between the change and this check: the button must follow the game's
        // events directly.
        EXPECT_EQ(quickBuy().state(), c.state);
        EXPECT_EQ(Page(&quickBuy(), "state"), c.state);
        // The price shown is that of the cat on offer in each of these cases, also when a video
        // would pay for it.
        EXPECT_EQ(quickBuy().title(),
                  BigIntUtil::ToUnitStr(Player::cat().GetGoldPrice(quickBuy().catId())));
    }
}

// A full board offers another nest only while one is locked; with all 25 open it says the
// nests are full instead.
TEST_F(ActionButtonsTest, AFullBoardOffersANestOnlyWhileOneIsLocked) {
    SetBoard({0, 0, 0, 0});
    OpenScene();
    auto* offer = quickBuy().GetChild("nestOffer");
    ASSERT_NE(offer, nullptr);
    // Three flags: the offer as a whole, its text for another nest and its text for full nests;
    // the two texts must not show together.
    auto look = [&] {
        auto* com = offer->asCom();
        return std::vector<bool>{offer->internalVisible(),
                                 com->GetChild("nestText")->internalVisible(),
                                 com->GetChild("fullText")->internalVisible()};
    };
    EXPECT_FALSE(offer->internalVisible());

    FullBoard(Presenter::NestPresenter::MAX_NEST_COUNT - 1);
    // Nest 0 already holds level 1 from FullBoard, so the board stays the same; what counts is
    // that this goes through the nest presenter, whose event the button follows.
    Player::nest().SetCatToNest(0, 1, false);
    ASSERT_EQ(quickBuy().state(), "buyNest");
    EXPECT_EQ(Page(offer, "nest"), "more");
    EXPECT_EQ(look(), (std::vector<bool>{true, true, false}));

    // The last nest opens and is taken, each through the game's own events.
    Player::nest().UnlockNest(Presenter::NestPresenter::MAX_NEST_COUNT - 1, false);
    EXPECT_NE(quickBuy().state(), "buyNest");
    // Level 30 is not on the board, which holds 1 to 24, so no pair arises.
    Player::nest().SetCatToNest(Presenter::NestPresenter::MAX_NEST_COUNT - 1, 30, false);
    EXPECT_EQ(quickBuy().state(), "buyNest");
    EXPECT_EQ(Page(&quickBuy(), "state"), "buyNest");
    EXPECT_EQ(Page(offer, "nest"), "none");
    EXPECT_EQ(look(), (std::vector<bool>{true, false, true}));
}

TEST_F(ActionButtonsTest, QuickBuyTapsBuyForGoldOrVideoOrOfferANest) {
    SetBoard({0, 0, 0, 0});
    OpenScene();
    auto& reward = Player::reward();
    std::vector<std::pair<int, int>> arrivals;
    // Only its address matters: it identifies the listener for removal at the end, which must
    // happen while the captured arrivals still exists.
    int key = 0;
    Player::gameListener().ShowQuickBuyEffect(&key, [&](const Master::EventArgs& args) {
        arrivals.emplace_back(std::any_cast<int>(args[0]), std::any_cast<int>(args[1]));
    });

    // For gold.
    reward.gold(BigInt(1000000));
    const BigInt gold = reward.gold();
    Tap(quickBuy());
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(Level(arrivals[0].first), arrivals[0].second);
    EXPECT_LT(reward.gold(), gold);
    EXPECT_TRUE(Node(arrivals[0].first).IsLockDrag);

    // For a video: the offer is reported once it shows, the cat is free.
    reward.gold(BigInt(0));
    ASSERT_EQ(quickBuy().state(), "ad");
    EXPECT_FALSE(sdk_->pageShows.empty());
    RunSeconds(1.1);
    Tap(quickBuy());
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_EQ(Level(arrivals[1].first), arrivals[1].second);
    EXPECT_EQ(reward.gold(), BigInt(0));
    // One click after two taps: the earlier purchase for gold does not count as a click on a video
    // offer.
    EXPECT_EQ(sdk_->pageClicks.size(), 1u);
    // A second video tap within a second is ignored.
    RunSeconds(0.3);
    Tap(quickBuy());
    EXPECT_EQ(arrivals.size(), 2u);
    RunSeconds(1);
    Tap(quickBuy());
    EXPECT_EQ(arrivals.size(), 3u);

    // The board full with nests still locked: a nest is offered.
    FullBoard(4);
    Player::nest().SetCatToNest(0, 1, false);
    ASSERT_EQ(quickBuy().state(), "buyNest");
    Tap(quickBuy());
    RunSeconds(0.5);
    EXPECT_TRUE(IsOpen<Dialogs::BuyNestDialog>());
    // Five taps, five reports: the ignored video tap is counted as well.
    EXPECT_EQ(Clicks(), (std::vector<int>{7, 7, 7, 7, 7}));
    Player::RemoveAllGameListener(&key);
}

TEST_F(ActionButtonsTest, RefusedQuickBuysShowTheirTip) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Master::ResultCode tip;
    };
    const std::string adKey = Presenter::AdPresenter::GetSaveKey(AdPointId::Video_Qucik_Buy);
    const std::vector<Case> cases = {
        {"every nest unlocked and full",
         [] {
             FullBoard(Presenter::NestPresenter::MAX_NEST_COUNT);
             Player::nest().SetCatToNest(0, 1, false);
         },
         Master::ResultCode::LackEmptyNest},
        {"gold short, no videos left",
         [&] {
             // The videos go first, so when the gold change reaches the button there is none left
             // to offer.
             Player::ad().AddDailyCount(adKey, GameConst::QuickBuy_ad_daily_limit);
             Player::reward().gold(BigInt(0));
         },
         Master::ResultCode::NotEnoughGold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // True from the second case on, found by address; c must stay a reference for this to
        // work.
        if (&c != &cases.front()) Reset();
        SetBoard({0, 0, 0, 0});
        OpenScene();
        c.arrange();
        const auto board = Board(Presenter::NestPresenter::MAX_NEST_COUNT);
        Tap(quickBuy());
        RunFrame(0.016);
        EXPECT_EQ(LastTip(), Tip(c.tip));
        EXPECT_EQ(Board(Presenter::NestPresenter::MAX_NEST_COUNT), board);
        EXPECT_TRUE(OpenDialogs().empty());
    }
}

TEST_F(ActionButtonsTest, AVideoRewardWithNoFreeNestGivesNothing) {
    SetBoard({0, 0, 0, 0});
    OpenScene();
    Player::reward().gold(BigInt(0));
    ASSERT_EQ(quickBuy().state(), "ad");
    // The board fills behind the button's back (no board event yet).
    for (int id = 0; id < 4; ++id) {
        // Writing the save data directly raises no board event, so the button still offers a video
        // although nests 0 to 3 are taken.
        auto& n = Player::nest().GetNestSaveData(id);
        n.type = "cat";
        n.catId = id + 1;
    }
    int arrivals = 0;
    int key = 0;
    Player::gameListener().ShowQuickBuyEffect(&key, [&] { ++arrivals; });
    // The reward finds no free nest: no arrival, no cat replaced, and the button then catches up
    // with the full board.
    FinishVideo(AdPointId::Video_Qucik_Buy);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(Board(4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(quickBuy().state(), "buyNest");
    Player::RemoveAllGameListener(&key);
}

TEST_F(ActionButtonsTest, BoostButtonsGreyNoBuffHasBuffAndTheirTips) {
    struct Case {
        const char* name;
        const char* element;
        const char* buff;
        std::function<int()> openLevel;
        std::function<bool()> dialogOpen;
        int index;
    };
    const std::vector<Case> cases = {
        {"auto merge", "autoMergeBtn", Presenter::GamePresenter::BUFF_AUTO_MERGE,
         [] { return JsonMeta::numConfig().autoMerge_open_catLv; },
         [] { return IsOpen<Dialogs::AutoMergeDialog>(); }, 4},
        {"double gold", "rewardX2Btn", Presenter::GamePresenter::BUFF_GOLD_X2,
         [] { return JsonMeta::numConfig().rewardX2_open_catLv; },
         [] { return IsOpen<Dialogs::RewardX2Dialog>(); }, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases.front()) Reset();
        ASSERT_GT(c.openLevel(), 1);
        SetBoard({0, 0, 0, 0});
        OpenScene();
        auto* button = Root(c.element);
        ASSERT_NE(button, nullptr);

        // Below the opening level: grey, and a tap tells the level.
        EXPECT_TRUE(button->grayed());
        Tap(*button);
        RunFrame(0.016);
        EXPECT_EQ(LastTip(), LevelTip(Master::ResultCode::RewardX2UnlockTips, c.openLevel()));
        EXPECT_FALSE(c.dialogOpen());

        // Open: no boost yet, a tap opens the boost's dialog.
        Player::cat().SetMaxUnlockCatId(c.openLevel());
        EXPECT_FALSE(button->grayed());
        EXPECT_EQ(Page(button, "state"), "noBuff");
        Tap(*button);
        RunSeconds(0.5);
        EXPECT_TRUE(c.dialogOpen());
        // One of these two is open, depending on the case; closing both keeps the loop the same
        // for either.
        SDialogManager::instance().CloseDialog<Dialogs::AutoMergeDialog>();
        SDialogManager::instance().CloseDialog<Dialogs::RewardX2Dialog>();
        RunSeconds(0.5);

        // Running: the time left shows and taps are not taken.
        Player::game().RewardBuffDuration(c.buff, 120);
        EXPECT_EQ(Page(button, "state"), "hasBuff");
        EXPECT_FALSE(button->touchable());
        auto* duration = button->asCom()->GetChild("durationText");
        EXPECT_EQ(duration->text(), Player::game().GetBuffLeftDurationStr(c.buff));
        const std::string shown = duration->text();
        // Just over two seconds, so the text must have changed even if it was read right before or
        // after a full second passed.
        RunSeconds(2.1);
        EXPECT_NE(duration->text(), shown);
        // Two reports per case, the tap while grey and the one that opened the dialog; the running
        // boost is not tapped.
        EXPECT_EQ(Clicks(), (std::vector<int>{c.index, c.index}));
    }
}

}  // namespace
