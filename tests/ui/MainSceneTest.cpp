/*
 * Drives the game's main screen the way a player and the game would, with taps, drags, emitted
 * events and elapsed frames, and checks visible state, open dialogs, recorded click indices and
 * presenter values. The tests usually prepare the shared state behind the static Player accessors
 * first and then open the scene, because entry itself reads the saved guide and changes the gold.
 * Later changes go through the presenters or the SDK switches, and the scene is expected to follow
 * through its listeners. That state outlives a single scene, so tests that loop over a table of
 * cases reset the world before every case but the first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/UnlockRedeemPresenter.h"
#include "economy/records/NumConfig.h"
#include "economy/records/OnlineConfig.h"
#include "features/achievements/AchievementDialog.h"
#include "features/achievements/AchievementPresenter.h"
#include "features/offline/OfflineDialog.h"
#include "features/online/OnlinePresenter.h"
#include "features/online/OnlineRewardDialog.h"
#include "features/tasks/TaskDialog.h"
#include "features/tasks/TaskNode.h"
#include "features/tasks/TaskPresenter.h"
#include "features/ufo/Ufo.h"
#include "features/ufo/UfoPresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/ResultCode.h"
#include "framework/Util.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/ScrollPane.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "ui/MainSceneTestWorld.h"
#include "ui/RewardRefreshAnimation.h"
#include "ui/dialogs/UnlockCatDialog.h"
#include "ui/guide/GuideDialog.h"
#include "ui/instructions/GameInstructionsDialog.h"
#include "ui/testtools/TestModeDialog.h"

namespace {

using Dialogs::GuideDialog;
using Master::SDialogManager;
using Mewvale::Testing::MainSceneTestWorld;

class MainSceneTest : public MainSceneTestWorld {
  protected:
    // Gives 0 when no guide dialog is open, which lets a table of cases use 0 for "no guide
    // expected".
    static int OpenGuideStep() {
        auto* guide = SDialogManager::instance().GetDialog<GuideDialog>();
        return guide ? guide->initGuideId() : 0;
    }
    // Starts from a copy of the current SDK data, so the switches not named here keep their
    // values. An open scene reacts within the UpdateGameSDKData call; the tests check visibility
    // right after it without running a frame.
    static void ShowSwitches(bool money, bool online) {
        Sdk::GameSdkData data = Player::gameSdkData();
        data.openMoney = money;
        data.openOnline = online;
        Player::UpdateGameSDKData(data);
    }
    // Taps the open online reward dialog's claim and lets it close.
    void ClaimOnline() {
        auto* dialog = SDialogManager::instance().GetDialog<Dialogs::OnlineRewardDialog>();
        // A fatal assertion in a helper leaves only the helper, so the calling test goes on and
        // its own checks report the consequences.
        ASSERT_NE(dialog, nullptr);
        Tap(*dialog->contentPane()->GetChild("okBtn"));
        RunSeconds(0.5);
    }
    // Passes the arguments on untouched, so that a test can also send the event with none.
    static void EmitOffline(const Master::EventArgs& args) {
        Player::gameListener().EmitEvent(GameEventType::ShowOfflineDialog, args);
    }
};

// The step opened on entry depends on more than the saved id. A saved 1002 resumes at 1003, but
// stays at 1002 while the unlock dialog is still open; a saved 1005 opens its step with a highest
// cat of 3 and nothing with 2.
TEST_F(MainSceneTest, GuideCheckOpensTheStepThatFitsTheSavedGuide) {
    struct Case {
        int guideId;
        bool unlockCatDialogOpen;
        int maxCat;  // above 2 the achievement guide is due at 1005
        int expectedStep;
    };
    const std::vector<Case> cases = {
        {0, false, 1, 1001},    {1001, false, 1, 1001}, {1002, false, 1, 1003},
        {1002, true, 1, 1002},  {1003, false, 1, 1003}, {1004, false, 1, 1004},
        {1005, false, 3, 1005}, {1005, false, 2, 0},    {1008, false, 3, 0},
        {-1, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("guideId=" + std::to_string(c.guideId) +
                     (c.unlockCatDialogOpen ? " with the unlock dialog" : ""));
        // The first case uses the world the fixture has just set up. Comparing addresses finds it,
        // which works only because the loop takes the cases by reference.
        if (&c != &cases.front()) Reset();
        Player::cat().SetMaxUnlockCatId(c.maxCat);
        // Has to be open before the scene, since the guide check on entry chooses between 1002 and
        // 1003 by it.
        if (c.unlockCatDialogOpen) Open<Dialogs::UnlockCatDialog>(2);
        OpenScene(c.guideId);
        EXPECT_EQ(OpenGuideStep(), c.expectedStep);
        // Proves that the check ran with the saved id; without it, an expected step of 0 would
        // also pass if no check had happened at all.
        EXPECT_TRUE(
            HasLogLine("MainScene CheckGuide current guideId=" + std::to_string(c.guideId)));
    }
}

// Each refusing case breaks one condition: the saved guide, the achievement guide, a guide dialog
// on show or the event's argument. The case at 1005 with a highest cat of 2 shows that the id
// alone does not block the dialog.
TEST_F(MainSceneTest, OfflineEarningsWaitForTheGuide) {
    struct Case {
        const char* name;
        int guideId;
        int maxCat;
        bool guideOpen;
        Master::EventArgs args;
        bool expectOpen;
    };
    const std::vector<Case> cases = {
        {"guide done", kGuideDone, 3, false, {int64_t{3600}}, true},
        {"guide unfinished", 1004, 1, false, {int64_t{3600}}, false},
        {"achievement guide due", 1005, 3, false, {int64_t{3600}}, false},
        {"at 1005 without the achievement guide", 1005, 2, false, {int64_t{3600}}, true},
        {"a guide dialog on show", kGuideDone, 3, true, {int64_t{3600}}, false},
        {"no argument", kGuideDone, 3, false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases.front()) Reset();
        Player::cat().SetMaxUnlockCatId(c.maxCat);
        // Entering with a finished guide keeps the entry check from putting up a guide dialog. The
        // case's id is set only afterwards, so the event handler alone has to judge it.
        OpenScene(kGuideDone);
        Player::game().guideId(c.guideId);
        // The saved guide counts as done in this case, so only the dialog on show can hold the
        // earnings back.
        if (c.guideOpen) Open<GuideDialog>(1007);
        EmitOffline(c.args);
        RunSeconds(0.5);
        auto* dialog = SDialogManager::instance().GetDialog<Dialogs::OfflineDialog>();
        EXPECT_EQ(dialog != nullptr, c.expectOpen);
        if (dialog) {
            // Every case that expects the dialog sends 3600, so the event's value has to arrive
            // unchanged.
            EXPECT_EQ(dialog->offlineTime(), 3600);
        }
    }
}

TEST_F(MainSceneTest, AFreshSaveStartsTheGuideAndNeverTheOfflineDialog) {
    OpenScene(0);
    EXPECT_EQ(OpenGuideStep(), GuideDialog::kFirstMerge);
    // The argument is a valid time, so the refusal comes from the guide and not from a missing
    // value.
    EmitOffline({int64_t{7200}});
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpen<Dialogs::OfflineDialog>());
}

TEST_F(MainSceneTest, TheMoneySwitchShowsAndHidesTheCashLabel) {
    ShowSwitches(true, false);
    OpenScene();
    auto* cash = Top("cashLabel");
    ASSERT_NE(cash, nullptr);
    EXPECT_TRUE(cash->visible());

    // The same label object is kept through all the switches: it is hidden and shown again, not
    // rebuilt, so the pointer stays usable.
    ShowSwitches(false, false);
    EXPECT_FALSE(cash->visible());
    // A tap where the label was reaches nothing of it.
    Tap(*cash);
    EXPECT_TRUE(Clicks().empty());

    ShowSwitches(true, false);
    EXPECT_TRUE(cash->visible());
    Tap(*cash);
    // Exactly one entry in the list means that only the second tap was recorded; the one on the
    // hidden label left no trace.
    EXPECT_EQ(Clicks(), std::vector<int>{1});
    EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"RedeemDialog"});
}

TEST_F(MainSceneTest, RedDotsFollowTheTaskAndAchievementPresenters) {
    OpenScene();
    auto* taskBtn = Root("taskBtn");
    auto* achieveBtn = scene().achieveBtn();
    // Controller pages are compared by name, so the presenter's answer is turned into the page
    // name the dot should show.
    auto dot = [](bool on) { return std::string(on ? "yes" : "no"); };
    auto& task = Player::task();
    auto& achieve = Player::achievement();
    EXPECT_EQ(Page(taskBtn, "showRedot"), dot(task.HasAnyTaskToBeClaimed()));
    EXPECT_EQ(Page(achieveBtn, "showRedot"), dot(achieve.HasAnyAchieveToBeClaimed()));

    // Work towards a task and an achievement until each has something to claim.
    bool sawTaskDot = false, sawAchieveDot = false;
    // The dots are compared after each action, so they must agree with the presenters both before
    // and after something becomes claimable. The bound of 200 makes an unreachable target fail in
    // the checks below instead of looping for ever.
    for (int i = 0; i < 200 && !(sawTaskDot && sawAchieveDot); ++i) {
        task.OnTaskAction(Presenter::TaskPresenter::TASK_ID_MERGE_CAT);
        achieve.OnAchieveAction(Presenter::AchievementPresenter::ACHI_ID_MERGE);
        EXPECT_EQ(Page(taskBtn, "showRedot"), dot(task.HasAnyTaskToBeClaimed()));
        EXPECT_EQ(Page(achieveBtn, "showRedot"), dot(achieve.HasAnyAchieveToBeClaimed()));
        sawTaskDot = sawTaskDot || task.HasAnyTaskToBeClaimed();
        sawAchieveDot = sawAchieveDot || achieve.HasAnyAchieveToBeClaimed();
    }
    EXPECT_TRUE(sawTaskDot);
    EXPECT_TRUE(sawAchieveDot);
    // Nothing was claimed in the loop, so both dots must still be lit. The literal page name also
    // rules out that the page and the presenter merely agreed on "no".
    EXPECT_EQ(Page(taskBtn, "showRedot"), "yes");
    EXPECT_EQ(Page(achieveBtn, "showRedot"), "yes");
}

TEST_F(MainSceneTest, GoldPerSecondFollowsTheBoard) {
    SetBoard({3, 0, 0, 0});
    OpenScene();
    auto* label = Top("secReward");
    ASSERT_NE(label, nullptr);
    const std::string before = label->text();
    EXPECT_EQ(before, BigIntUtil::ToUnitStr(Player::cat().GetTotalSecondAutoGold()) + "/s");

    // No frame runs between this change and reading the label, so the new rate has to come
    // straight from the board's event, not from a periodic refresh.
    Player::nest().SetCatToNest(1, 9, false);
    const std::string after = label->text();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, BigIntUtil::ToUnitStr(Player::cat().GetTotalSecondAutoGold()) + "/s");
}

TEST_F(MainSceneTest, EveryEntryAddsAThousandGoldWithoutEffect) {
    int goldChanged = 0, goldEffects = 0;
    // Only the address of this variable matters: it is the owner under which both callbacks are
    // registered and later removed together.
    int key = 0;
    Player::gameListener().OnGoldChanged(&key, [&] { ++goldChanged; });
    Player::gameListener().ShowGoldRewardEffect(&key, [&] { ++goldEffects; });
    const BigInt start = Player::reward().gold();

    OpenScene();
    EXPECT_EQ(Player::reward().gold(), start + BigInt(1000));
    // Only a lower bound, since the number of notifications during entry is not fixed here; the
    // exact amount is checked through the balance.
    EXPECT_GE(goldChanged, 1);
    EXPECT_EQ(scene().rewardRefreshAnimation()->flyGoldCount(), 0);

    // A second entry in the same session must pay again, giving 2000 over the starting gold, so
    // the gift is tied to the entry and not to the session.
    CloseScene();
    OpenScene();
    EXPECT_EQ(Player::reward().gold(), start + BigInt(2000));
    EXPECT_EQ(goldEffects, 0);
    // The callbacks capture local counters by reference, so they have to be gone before the test
    // returns.
    Player::RemoveAllGameListener(&key);
}

TEST_F(MainSceneTest, ButtonsOfLaterDialogsReportTheirTapAndOpenNothing) {
    ShowSwitches(true, true);
    // Level 1 keeps the shop closed, so that its button answers with a tip instead of a dialog.
    Player::cat().SetMaxUnlockCatId(1);
    OpenScene();
    std::string shopTip;
    Master::LanguageMgr::Instance().GetTextByResultCode(Master::ResultCode::ShopUnlockTips,
                                                        shopTip);
    std::string onlineTip;
    Master::LanguageMgr::Instance().GetTextByResultCode(Master::ResultCode::OnlineRewardCdTip,
                                                        onlineTip);
    // An empty tip makes the loop below skip its comparison, so an absent shop text has to stop
    // the test here. The online tip has no such guard and is compared only if the language table
    // has one.
    ASSERT_FALSE(shopTip.empty());
    // The level placeholder, where the text has one, shows the shop's opening level.
    if (auto pos = shopTip.find("{lv}"); pos != std::string::npos)
        shopTip.replace(pos, 4, std::to_string(JsonMeta::numConfig().shop_open_catLv));

    struct Case {
        const char* name;
        // Looked up when its case runs, after the scene is open, and checked for null there.
        std::function<Toolkit::GObject*()> element;
        int index;
        std::string tip;  // empty: none
    };
    const std::vector<Case> cases = {
        {"online button", [&] { return Top("onlineBtn"); }, 3, onlineTip},
        {"closed shop", [&] { return Root("shopBtn"); }, 11, shopTip},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* element = c.element();
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->internalVisible());
        Tap(*element);
        RunFrame(0.016);
        // Guards the call to back(), which is undefined on an empty vector. Clicks pile up over
        // the cases because they share one scene, so only the newest is compared.
        ASSERT_FALSE(Clicks().empty());
        EXPECT_EQ(Clicks().back(), c.index);
        EXPECT_TRUE(OpenDialogs().empty());
        if (!c.tip.empty()) {
            EXPECT_EQ(LastTip(), c.tip);
        }
        RunSeconds(3);  // the tip drifts away
    }
    EXPECT_EQ(Page(Root("shopBtn"), "state"), "off");
}

TEST_F(MainSceneTest, TheAchievementButtonOpensTheAchievementList) {
    OpenScene();
    Tap(*scene().achieveBtn());
    RunSeconds(0.5);
    EXPECT_TRUE(IsOpen<Dialogs::AchievementDialog>());
    EXPECT_EQ(Clicks(), std::vector<int>{10});
}

// The task button opens the task list; claiming the last claimable task there puts the
// button's red dot out, and the next day's login task lights it again with the list open.
TEST_F(MainSceneTest, TheTaskButtonOpensTheTaskListWhoseClaimsAndNewDayMoveTheRedDot) {
    OpenScene();
    auto* taskBtn = Root("taskBtn");
    auto& task = Player::task();
    // Exactly one claimable task is needed: with a second one, claiming the login would leave the
    // dot lit and the later check for "no" would fail.
    ASSERT_EQ(task.GetCompleteCount(), 1) << "the day's login waits to be claimed";
    EXPECT_EQ(Page(taskBtn, "showRedot"), "yes");
    Tap(*taskBtn);
    RunSeconds(0.5);
    auto dialog = Master::SDialogManager::instance().GetDialog<Dialogs::TaskDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Clicks(), std::vector<int>{9});

    auto* login = dynamic_cast<Dialogs::TaskNode*>(dialog->list()->GetChildAt(0));
    ASSERT_NE(login, nullptr);
    // The row is taken by position, so its id is checked before it is claimed; another task in
    // first place should fail here and not at the gold.
    ASSERT_EQ(login->taskId(), Presenter::TaskPresenter::TASK_ID_LOGIN);
    const BigInt before = Player::reward().gold();
    Tap(*login->claimBtn());
    RunFrame(0.016);
    EXPECT_EQ(Player::reward().gold(), before + login->rewardGold());
    // Coins fly in the scene although the claim was made in the dialog, unlike the gift on entry,
    // which adds gold without any.
    EXPECT_GT(scene().rewardRefreshAnimation()->flyGoldCount(), 0);
    EXPECT_EQ(Page(taskBtn, "showRedot"), "no");

    // Runs while the list is still open, and the same row object is read afterwards: the day
    // change has to make the existing row claimable again as well as light the button.
    task.OnNewDay();
    EXPECT_EQ(Page(taskBtn, "showRedot"), "yes");
    EXPECT_TRUE(login->claimBtn()->touchable());
}

TEST_F(MainSceneTest, TheHelpButtonOpensTheRulesAtTheGeneralRules) {
    OpenScene();
    Tap(*Top("gameInsBtn"));
    RunSeconds(1.5);
    auto* page = SDialogManager::instance().GetDialog<Dialogs::GameInstructionsDialog>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->initIndex(), Dialogs::RuleIndex::GAME_COMMON);
    // Position 0 is the top of the list, so the general rules show without any scrolling.
    EXPECT_EQ(page->scorllList()->scrollPane()->posY(), 0);
    EXPECT_EQ(Clicks(), std::vector<int>{14});
}

TEST_F(MainSceneTest, UfoIsNotCreatedWhileAGuideDialogIsOpen) {
    OpenScene(1004);
    ASSERT_TRUE(IsOpen<GuideDialog>());
    auto* layer = Root("HomeTopLayer")->asCom();
    ASSERT_NE(layer, nullptr);
    // Taken as the baseline: existing children hold the indices 0 to before - 1, so a newly
    // appended one is found at index before.
    const int before = layer->numChildren();
    auto& ufo = Player::ufo();
    ufo.listener.EmitEvent(Presenter::UfoPresenter::EventType::OnCreateUfo);
    EXPECT_EQ(layer->numChildren(), before);
    // A refused event must not leave the presenter believing that a UFO is flying, in addition to
    // adding nothing to the layer.
    EXPECT_FALSE(ufo.isUfoAlive());

    SDialogManager::instance().CloseDialog<GuideDialog>();
    // The dialog needs time to close; the next event is the same as the refused one, so the guide
    // dialog is the only difference between them.
    RunSeconds(0.5);
    ufo.listener.EmitEvent(Presenter::UfoPresenter::EventType::OnCreateUfo);
    ASSERT_EQ(layer->numChildren(), before + 1);
    EXPECT_NE(dynamic_cast<GameUi::Ufo*>(layer->GetChildAt(before)), nullptr);
    EXPECT_TRUE(ufo.isUfoAlive());
}

TEST_F(MainSceneTest, TestModeButtonSwitchesTheLanguage) {
    // Has to be set before the scene opens, because the strip and the test keys come with entry.
    Master::Util::IsTestMode = true;
    OpenScene();
    Toolkit::GButton* button = nullptr;
    // The strip sits directly on the stage, outside the scene's own children, and is recognised by
    // its sorting order of 10000.
    for (const auto& child : stage_->children())
        if (child->sortingOrder() == 10000) button = child->asButton();
    ASSERT_NE(button, nullptr);
    // Centred on the bottom edge: its upper half shows.
    EXPECT_EQ(button->LocalToGlobal({button->width() / 2, button->height() / 2}).y,
              stage_->height());
    const std::string first = Master::LanguageMgr::curLanguageKey();
    EXPECT_EQ(button->title(), "多语言切换 = " + first);
    // A tap changes the language and the title at once, whereas the key further down changes the
    // language first and the title at the next update.
    Tap(*button);
    const std::string second = Master::LanguageMgr::curLanguageKey();
    EXPECT_NE(second, first);
    EXPECT_EQ(button->title(), "多语言切换 = " + second);
    // Switched by the test key, the strip follows at the scene's next frame.
    stage_->KeyDown('2');
    scene().Update(0.016f);
    EXPECT_NE(Master::LanguageMgr::curLanguageKey(), second);
    EXPECT_EQ(button->title(), "多语言切换 = " + Master::LanguageMgr::curLanguageKey());
    stage_->KeyDown('1');
    EXPECT_TRUE(IsOpen<Dialogs::TestModeDialog>());
    SDialogManager::instance().CloseDialog<Dialogs::TestModeDialog>();
    // The dialog must be completely gone before the scene closes, or the last check on it could
    // see this one instead of a newly opened one.
    FinishClosing();

    // The strip and the test keys go with the scene.
    CloseScene();
    for (const auto& child : stage_->children())
        EXPECT_NE(child->sortingOrder(), 10000);
    stage_->KeyDown('1');
    EXPECT_FALSE(IsOpen<Dialogs::TestModeDialog>());
    // The flag is static and would carry over into later tests in the same process.
    Master::Util::IsTestMode = false;
}

TEST_F(MainSceneTest, APlayersMainScreenHasNoLanguageStripNorTestKeys) {
    Master::Util::IsTestMode = false;
    OpenScene();
    for (const auto& child : stage_->children())
        EXPECT_NE(child->sortingOrder(), 10000);
    // The key that opens the test dialog in test mode; here it has to do nothing.
    stage_->KeyDown('1');
    EXPECT_FALSE(IsOpen<Dialogs::TestModeDialog>());
}

TEST_F(MainSceneTest, NothingListensAfterTheSceneIsGone) {
    SetBoard({1, 1, 0, 0});
    // Counts the owners registered with each listener rather than single callbacks. The order of
    // entries does not matter as long as the vectors compared come from this same function.
    auto counts = [] {
        return std::vector<size_t>{
            Player::gameListener().items.ownerCount(),
            Master::SPlayer::listener().items.ownerCount(),
            Player::task().listener.items.ownerCount(),
            Player::achievement().listener.items.ownerCount(),
            Player::ufo().listener.items.ownerCount(),
            Player::Online().listener.items.ownerCount(),
            Player::unlockRedeem().listener.items.ownerCount(),
            Player::ad().listener.items.ownerCount(),
        };
    };
    // Taken after the board is set and before the scene opens, so listeners that already exist are
    // not charged to the scene.
    const auto before = counts();
    OpenScene();
    // Without a change here, the equality after closing would prove nothing, as the scene might
    // never have registered.
    EXPECT_NE(counts(), before);
    CloseScene();
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(GameUi::MainSceneUi::instance(), nullptr);

    // Events after the end reach nothing of the scene (checked by the sanitizers).
    ShowSwitches(true, true);
    Player::nest().SetCatToNest(2, 3, false);
    Player::gameListener().EmitEvent(GameEventType::OnCatLevelUp);
    EmitOffline({int64_t{3600}});
    Player::task().OnTaskAction(Presenter::TaskPresenter::TASK_ID_MERGE_CAT);
    Player::achievement().OnAchieveAction(Presenter::AchievementPresenter::ACHI_ID_MERGE);
    Player::ufo().listener.EmitEvent(Presenter::UfoPresenter::EventType::OnCreateUfo);
    Player::Online().listener.EmitEvent(
        Presenter::OnlinePresenter::EventType::OnOnlineRewardTimeTick);
    // Gives work delayed by the events above time to run before the last check.
    RunSeconds(2);
    EXPECT_FALSE(IsOpen<Dialogs::OfflineDialog>());
}

// Dragging from one nest's centre to another's lands exactly on the nest under the finger.
TEST_F(MainSceneTest, DropsLandOnTheNestUnderTheFinger) {
    // In both boards the index is the nest id and the value the cat's level, with 0 for an empty
    // nest.
    struct Case {
        const char* name;
        std::vector<int> board;
        int from, to;
        std::vector<int> after;
    };
    // Equal levels merge into the next one, different levels swap, and an empty nest just takes
    // the cat. In "merge right", nest 0 drops its 2 on the 2 in nest 1, leaving 0 and 3; the
    // untouched 3 in nest 2 must stay as it is.
    std::vector<Case> cases = {
        {"merge right", {2, 2, 3, 0, 0, 0}, 0, 1, {0, 3, 3, 0, 0, 0}},
        {"merge left", {2, 3, 3, 0, 0, 0}, 2, 1, {2, 4, 0, 0, 0, 0}},
        {"swap", {2, 3, 4, 5, 0, 0}, 1, 2, {2, 4, 3, 5, 0, 0}},
        {"move down", {2, 3, 4, 0, 0, 0}, 0, 3, {0, 3, 4, 2, 0, 0}},
        {"move up", {0, 3, 4, 2, 0, 0}, 3, 0, {2, 3, 4, 0, 0, 0}},
        {"move diagonally", {2, 3, 4, 5, 0, 6}, 0, 4, {0, 3, 4, 5, 2, 6}},
        {"merge on a nine-nest board",
         {1, 0, 0, 0, 0, 0, 0, 0, 1},
         0,
         8,
         {0, 0, 0, 0, 0, 0, 0, 0, 2}},
    };
    // A full board of distinct levels: the nests sit closest there.
    std::vector<int> full;
    // Nest id holds level id + 1, so no two cats are equal and each drop must be a swap. The cases
    // below index up to 24, so the board needs at least 25 nests.
    for (int id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id)
        full.push_back(id + 1);
    // Works on a copy, leaving the starting board intact for the next case. For 12 and 13, the
    // levels 13 and 14 change places: nest 12 ends with 14 and nest 13 with 13.
    auto swapped = [&](int a, int b) {
        auto after = full;
        std::swap(after[static_cast<size_t>(a)], after[static_cast<size_t>(b)]);
        return after;
    };
    cases.push_back({"swap sideways on a full board", full, 12, 13, swapped(12, 13)});
    cases.push_back({"swap upwards on a full board", full, 12, 7, swapped(12, 7)});
    cases.push_back({"swap in the last row", full, 24, 23, swapped(24, 23)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases.front()) Reset();
        SetBoard(c.board);
        OpenScene();
        Drag(c.from, Centre(Node(c.to)));
        std::vector<int> levels;
        // Reads back the whole board, not just the two nests, so a cat landing on a neighbour
        // shows up as well.
        for (int id = 0; id < static_cast<int>(c.board.size()); ++id)
            levels.push_back(Level(id));
        EXPECT_EQ(levels, c.after);
    }
}

TEST_F(MainSceneTest, DroppingOnTheRecycleAreaSellsTheCat) {
    SetBoard({4, 2, 0, 0});
    OpenScene();
    auto* area = scene().recycleArea();
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->visible());
    // Read after the scene has opened, because entry adds gold of its own and would otherwise make
    // the sale look successful.
    const BigInt gold = Player::reward().gold();
    Drag(0, Centre(*area));
    EXPECT_EQ(Level(0), 0);
    EXPECT_EQ(Level(1), 2);
    EXPECT_GT(Player::reward().gold(), gold);
    // The bin is hidden again once the drag is over, as it was before it began.
    EXPECT_FALSE(area->visible());
    EXPECT_EQ(Clicks(), std::vector<int>{8});
}

// The drag image decides: it recycles when it touches the bin as drawn, and only then.
TEST_F(MainSceneTest, RecyclingFollowsTheDragImageAsDrawn) {
    struct Case {
        const char* name;
        // Where the image's centre goes, from the bin's box: fractions of the bin's size
        // plus image sizes.
        float binX, binY, imageX, imageY;
        bool recycles;
    };
    // The offsets are measured from the image's centre, so half its size decides contact. At 0.6
    // of its width past the right edge, a gap of 0.1 width remains and nothing is sold; at 0.3
    // outside the left edge, 0.2 width still overlaps and the cat goes.
    const std::vector<Case> cases = {
        {"just right of the bin", 1, 0.5f, 0.6f, 0, false},
        {"just below and right of the bin", 1, 1, 0.6f, 0.6f, false},
        {"over the bin's left edge", 0, 0.5f, -0.3f, 0, true},
        {"over the bin's top edge", 0.5f, 0, 0, -0.3f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases.front()) Reset();
        SetBoard({4, 2, 0, 0});
        OpenScene();
        auto& node = Node(0);
        auto* image = node.phantom();
        ASSERT_NE(image, nullptr);
        auto* bin = scene().recycleArea();
        const Platform::Vec2 binTopLeft = bin->LocalToGlobal({0, 0});
        // Measured before the drag, because the image need not be centred on the nest where the
        // finger goes down.
        const Platform::Vec2 imageCentre = Centre(*image);
        const Platform::Vec2 wanted{
            binTopLeft.x + c.binX * bin->width() + c.imageX * image->width(),
            binTopLeft.y + c.binY * bin->height() + c.imageY * image->height()};
        const Platform::Vec2 start = Centre(node);
        // Drag takes the finger's end point, so the finger is moved by the distance the image
        // still has to go. With the finger at (100, 100), the image centre at (100, 80) and (300,
        // 280) wanted, the finger ends at (300, 300).
        Drag(0, {start.x + wanted.x - imageCentre.x, start.y + wanted.y - imageCentre.y});
        // A cat that misses the bin stays in its nest at level 4, and no click is recorded for the
        // attempt.
        EXPECT_EQ(Level(0), c.recycles ? 0 : 4);
        EXPECT_EQ(Clicks(), c.recycles ? std::vector<int>{8} : std::vector<int>{});
    }
}

TEST_F(MainSceneTest, UnlockRedeemButtonFollowsItsSwitchAndClaims) {
    Sdk::GameSdkData data = Player::gameSdkData();
    // Money is on from the start and stays on, so the button's visibility hangs on the other
    // switch alone.
    data.openMoney = true;
    data.openAmazon = false;
    Player::UpdateGameSDKData(data);
    OpenScene();
    auto* button = Top("unlockRedeemBtn");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->visible());

    data.openAmazon = true;
    Player::UpdateGameSDKData(data);
    ASSERT_TRUE(Player::unlockRedeem().openSwitch());
    EXPECT_TRUE(button->visible());
    const std::string cash =
        Player::reward().ToCashStringAuto(Player::unlockRedeem().targetReward(), true);
    // Both text fields have to carry the amount, and the search includes a leading space so that
    // it stands apart from the words before it.
    for (const char* name : {"rewardText", "rewardText2"}) {
        auto* text = button->asCom()->GetChild(name)->asTextField();
        EXPECT_NE(text->displayText().find(" " + cash), std::string::npos) << name;
    }
    EXPECT_EQ(Page(button, "showRedot"), "no");
    // With nothing claimable at first, the dot can only light up through the level raised below.
    ASSERT_FALSE(Player::unlockRedeem().CanClaimAnyItem());

    // A higher level makes an item claimable.
    for (int lv = 2; lv <= 50 && !Player::unlockRedeem().CanClaimAnyItem(); ++lv)
        Player::cat().SetMaxUnlockCatId(lv);
    // The loop ends either at the first level that makes an item claimable or after level 50; this
    // tells the two apart.
    ASSERT_TRUE(Player::unlockRedeem().CanClaimAnyItem());
    EXPECT_EQ(Page(button, "showRedot"), "yes");

    Tap(*button);
    EXPECT_EQ(Clicks(), std::vector<int>{2});
    EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"UnlockRedeemDialog"});
}

TEST_F(MainSceneTest, TheShopButtonOpensWithItsLevel) {
    Player::cat().SetMaxUnlockCatId(1);
    OpenScene();
    auto* shop = Root("shopBtn");
    EXPECT_EQ(Page(shop, "state"), "off");
    // Exactly the configured level is used, so the limit is inclusive: reaching it opens the shop
    // without going past it.
    Player::cat().SetMaxUnlockCatId(JsonMeta::numConfig().shop_open_catLv);
    EXPECT_EQ(Page(shop, "state"), "on");
    // Remembers the latest tip, whatever it is, so the check at the end shows only that this tap
    // added no different one.
    const std::string tipBefore = LastTip();
    Tap(*shop);
    RunFrame(0.016);
    EXPECT_EQ(Clicks(), std::vector<int>{11});
    EXPECT_EQ(OpenDialogs(), std::vector<std::string>{"ShopDialog"});
    EXPECT_EQ(LastTip(), tipBefore);
}

TEST_F(MainSceneTest, OnlineButtonCountsDownThenOpens) {
    ShowSwitches(true, false);
    OpenScene();
    auto* button = Top("onlineBtn");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->visible());
    // The button object was found while hidden, so switching it on must show that same object.
    ShowSwitches(true, true);
    ASSERT_TRUE(Player::Online().canShowIcon());
    EXPECT_TRUE(button->visible());

    auto texts = [&] {
        return std::vector<std::string>{button->asCom()->GetChild("countdownText")->text(),
                                        button->asCom()->GetChild("countdownText2")->text()};
    };
    // The countdown text is brought up to date as time passes, so a second has to elapse before it
    // is compared with the presenter.
    RunFrame(1.0);
    const std::string early = Player::Online().countdownStr();
    EXPECT_EQ(texts(), (std::vector<std::string>{early, early}));
    EXPECT_EQ(Page(button, "state"), "countdown");

    // Steps a second at a time for at most an hour of game time; if the reward is still not ready,
    // the assertion after the loop fails.
    for (int s = 0; s < 3600 && !Player::Online().canOpenReward(); ++s)
        RunFrame(1.0);
    ASSERT_TRUE(Player::Online().canOpenReward());
    // One more tick lets the button catch up with the presenter, which may have become ready only
    // in the last frame.
    RunFrame(1.0);
    EXPECT_EQ(Page(button, "state"), "open");
    const std::string open = Player::Online().countdownStr();
    EXPECT_NE(open, early);
    EXPECT_EQ(texts(), (std::vector<std::string>{open, open}));

    // Open for the reward: no tip, the reward dialog opens; its claim starts the next round.
    const std::string tipBefore = LastTip();
    Tap(*button);
    RunSeconds(0.5);
    EXPECT_EQ(Clicks(), std::vector<int>{3});
    EXPECT_EQ(LastTip(), tipBefore);
    ASSERT_EQ(OpenDialogs(), std::vector<std::string>{"OnlineRewardDialog"});
    ClaimOnline();
    EXPECT_TRUE(OpenDialogs().empty());
    RunFrame(1.0);
    EXPECT_EQ(Page(button, "state"), "countdown");
    const std::string next = Player::Online().countdownStr();
    // The new round must really be counting, not sitting at zero while showing the countdown page.
    EXPECT_NE(next, "00:00");
    EXPECT_EQ(texts(), (std::vector<std::string>{next, next}));
}

TEST_F(MainSceneTest, OnlineButtonGoesAfterTheDaysLastRound) {
    ShowSwitches(true, true);
    OpenScene();
    auto* button = Top("onlineBtn");
    ASSERT_NE(button, nullptr);
    // After both calls and one tick the button stands open on the day's last round, so claiming it
    // leaves no further round to count down to.
    Player::Online().FinishLastRound_Test();
    Player::Online().FinishCurRound_Test();
    RunFrame(1.0);
    ASSERT_EQ(Page(button, "state"), "open");
    Tap(*button);
    RunSeconds(0.5);
    ClaimOnline();
    EXPECT_FALSE(button->visible());
    // The tests' jump past every round keeps it hidden too, until the next day.
    RunFrame(1.0);
    // Checked again after a tick, because the regular time update must not bring the button back.
    EXPECT_FALSE(button->visible());
    Player::Online().OnNewDay();
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(Page(button, "state"), "countdown");
}

TEST_F(MainSceneTest, OnlineButtonHidesAtTheCashCeilingAndReturnsBelowIt) {
    ShowSwitches(true, true);
    OpenScene();
    auto* button = Top("onlineBtn");
    ASSERT_NE(button, nullptr);
    Player::Online().FinishCurRound_Test();
    RunFrame(1.0);
    ASSERT_EQ(Page(button, "state"), "open");
    auto& reward = Player::reward();
    const auto& control = JsonMeta::onlineConfig().control;
    // Rounded up because cash is a whole number: if the product were 99.5, the ceiling would be
    // 100, which reaches the limit, while 99 stays below it.
    const auto ceiling =
        static_cast<int64_t>(std::ceil(static_cast<double>(control.closeBy) *
                                       Player::game().cashOutVersion() * GameConst::CashSaveRatio));
    // Adds just the difference, so the cash lands exactly on the ceiling and the edge itself is
    // tested.
    reward.AddCash(ceiling - reward.cash(), false, false);
    EXPECT_FALSE(button->visible());
    Tap(*button);
    RunSeconds(0.5);
    EXPECT_TRUE(OpenDialogs().empty());

    // Spending below the ceiling brings it back with the waiting round kept.
    ASSERT_TRUE(reward.CostCashCoin(1));
    // A single unit below the ceiling is enough to show the button again.
    EXPECT_TRUE(button->visible());
    RunFrame(1.0);
    // Still open and not counting down: being hidden has neither used up nor restarted the
    // finished round.
    EXPECT_EQ(Page(button, "state"), "open");
}

}  // namespace
