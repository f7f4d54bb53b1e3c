// The testers' screen, its text entry and the desktop test keys, on a started game.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/Currency.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/NestDataItem.h"
#include "features/offline/OfflineDialog.h"
#include "features/rating/EvaluateDialog.h"
#include "features/ufo/UfoPresenter.h"
#include "framework/LanguageMgr.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextInput.h"
#include "sdk/GameTagHelper.h"
#include "ui/dialogs/DialogTestWorld.h"
#include "ui/testtools/DesktopKeyDownTest.h"
#include "ui/testtools/TestInputDialog.h"
#include "ui/testtools/TestModeDialog.h"

namespace {

using Dialogs::TestInputDialog;
using Dialogs::TestModeDialog;
using GameUi::DesktopKeyDownTest;
using Master::SDialogManager;
using Mewvale::Testing::DialogTestWorld;
using Presenter::NestPresenter;

// Shared ground for the cases below: test mode is on from the start, and the helpers find buttons
// by place or title and count nests by their saved records.
class TestToolsTest : public DialogTestWorld {
  protected:
    void SetUp() override {
        DialogTestWorld::SetUp();
        // Set again before each case, so the one that turns it off does not affect the others.
        Master::Util::IsTestMode = true;
    }
    void TearDown() override {
        // Runs while the stage handed to OnInit still exists, so it comes before the base
        // TearDown. It also runs for cases that never called OnInit, and a second time after the
        // key case.
        DesktopKeyDownTest::OnDestroy();
        DialogTestWorld::TearDown();
    }

    // Keeps the list's own order, so `.at(0)` is the first button on screen. A dialog without a
    // list gives an empty vector, and callers check the entries for null before using them.
    static std::vector<Toolkit::GButton*> ButtonsOf(const TestModeDialog& dialog) {
        std::vector<Toolkit::GButton*> buttons;
        Toolkit::GList* list = dialog.listView();
        for (int i = 0; list && i < list->numChildren(); ++i)
            buttons.push_back(list->GetChildAt(i)->asButton());
        return buttons;
    }
    Toolkit::GButton* ButtonTitled(const TestModeDialog& dialog, const std::string& title) {
        for (auto* button : ButtonsOf(dialog))
            if (button && button->title() == title) return button;
        // ADD_FAILURE records the failure but does not stop the case, so the caller still has to
        // test the result for null.
        ADD_FAILURE() << "no button " << title;
        return nullptr;
    }
    // Closes whatever a case left open and lets it go.
    void CloseAll() {
        for (const auto& name : SDialogManager::instance().openDialogNames())
            SDialogManager::instance().GetDialog(name)->Close();
        FinishClosing();
    }
    // Locked nests are skipped before `is` is asked, so the count never exceeds the number of
    // unlocked nests.
    static int UnlockedNests(const std::function<bool(const SaveData::NestDataItem&)>& is) {
        int count = 0;
        for (int n = 0; n < NestPresenter::MAX_NEST_COUNT; ++n) {
            const auto& nest = Player::nest().GetNestSaveData(n);
            if (nest.isUnlock && is(nest)) ++count;
        }
        return count;
    }
    // Every nest has its record, as once the board has shown them.
    static void ReadEveryNest() {
        // The records are dropped because only the reading matters here; it is done before the
        // steps that expect IsAllNestUnlock to become true.
        for (int n = 0; n < NestPresenter::MAX_NEST_COUNT; ++n)
            Player::nest().GetNestSaveData(n);
    }
    // Counts unlocked nests that hold nothing: 0 means every open seat is taken, and a count equal
    // to GetUnlockNestCount means all of them are free.
    static int EmptyNests() {
        return UnlockedNests([](const SaveData::NestDataItem& n) {
            return n.type == NestPresenter::Nest_Type_empty;
        });
    }
};

TEST_F(TestToolsTest, APlayersGameOpensTheScreenEmpty) {
    Master::Util::IsTestMode = false;
    auto& dialog = Open<TestModeDialog>();
    ASSERT_NE(dialog.listView(), nullptr);
    EXPECT_EQ(dialog.listView()->numChildren(), 0);
    // The close button still closes it.
    TapChild(dialog, "closeBtn");
    EXPECT_FALSE(IsOpen<TestModeDialog>());
}

// The buttons, their order and their title colours (the others keep the package's white).
TEST_F(TestToolsTest, TheScreenListsEveryButtonInOrderWithItsColour) {
    // Fixes the country, since the first button's title contains it and would otherwise depend on
    // the reported region.
    currency::Currency::TestCountryCode(std::string("BR"));
    const char M = 'M', Y = 'Y', G = 'G', R = 'R', W = 'W';
    const std::vector<std::pair<std::string, char>> expected = {
        {"Redeem Country: BR", M},
        {"+Gold 1k", Y},
        {"+Gold 1m", Y},
        {"+Gold 1b", Y},
        {"+Gold 1t", Y},
        {"+Gold 1aa", Y},
        {"+Gold 1ab", Y},
        {"+Gold 1ac", Y},
        {"+Gold 1ad", Y},
        {"+Gold 1ae", Y},
        {"+Gold 1af", Y},
        {"+Gold 1ag", Y},
        {"ClearGold", M},
        {"+Cash: 0.05", G},
        {"+Cash: 0.5", G},
        {"+Cash: 10", G},
        {"+Cash: 50", G},
        {"+Cash: 100", G},
        {"ClearCash", M},
        {"ShowGoldAnim", W},
        {"ShowCashAnim", W},
        {"CatLv+1", W},
        {"CatLv+5", W},
        {"CatLv=49", W},
        {"CatLv=50", W},
        {"OpenAllBox", W},
        {"UnlockNextSeat", W},
        {"UnlockAllSeats", W},
        {"FillAllSeats", W},
        {"ClearAllSeats", M},
        {"UFO", W},
        {"UfoCount=19", W},
        {"Finish-Achieve", W},
        {"Evaluate", W},
        {"Offline_1", W},
        {"Offline_2", W},
        {"Finish\u2013Online", W},
        {"Finish\u2013All-Online", W},
        {"Finish\u2013last-Online", W},
        {"Ad_ON", R},
        {"Ad_OFF", R},
        {"sw-99", W},
        {"sw-90", W},
        {"sw-0", W},
        {"sw-prize", W},
    };
    // Turns a colour into its letter by red, green and blue alone; alpha is ignored. A colour
    // outside the five gives '?', which no expected row holds, so it shows up as a mismatch.
    auto colourOf = [](Platform::Color c) {
        auto is = [&c](Platform::Color o) { return c.r == o.r && c.g == o.g && c.b == o.b; };
        if (is(TestModeDialog::kMagenta)) return 'M';
        if (is(TestModeDialog::kYellow)) return 'Y';
        if (is(TestModeDialog::kGreen)) return 'G';
        if (is(TestModeDialog::kRed)) return 'R';
        if (is({255, 255, 255, 255})) return 'W';
        return '?';
    };
    auto& dialog = Open<TestModeDialog>();
    std::vector<std::pair<std::string, char>> shown;
    for (auto* button : ButtonsOf(dialog)) {
        ASSERT_NE(button, nullptr);
        shown.emplace_back(button->title(), colourOf(button->GetChild("title")->color()));
    }
    // Comparing the whole lists at once catches a missing, extra or swapped button as well as a
    // wrong colour.
    EXPECT_EQ(shown, expected);
    // Named by place, so scripts can tap them.
    EXPECT_EQ(dialog.listView()->GetChildAt(23)->name(), "item23");
}

// What each button changes, and whether the screen stays for the next tap.
TEST_F(TestToolsTest, EachButtonJumpsTheGameAndClosesTheScreenAsItSays) {
    auto& reward = Player::reward();
    // One tap: `before` runs with the screen already open and may be null, `check` runs straight
    // after the tap, and `closes` says whether the screen is then gone.
    struct Case {
        std::string title;
        bool closes;
        std::function<void()> before;
        std::function<void()> check;
    };
    // The rows' lambdas capture these by reference, so `keep` stores the values just before a tap
    // and `check` compares against them just after it.
    BigInt gold;
    int64_t cash = 0;
    int level = 0;
    auto keep = [&] {
        gold = reward.gold();
        cash = reward.cash();
        level = Player::cat().maxUnlockCatId();
    };
    // The rows share one game and nothing is reset between them, so their order counts: all seats
    // are unlocked, then filled, then cleared, and Ad_OFF comes before Ad_ON. Cash is stored in
    // ten-thousandths: 0.05 adds 500 and 100 adds 1000000.
    const std::vector<Case> cases = {
        {"+Gold 1k", false, keep, [&] { EXPECT_EQ(reward.gold(), gold + BigInt(1000)); }},
        {"+Gold 1ag", false, keep,
         [&] { EXPECT_EQ(reward.gold(), gold + BigIntUtil::ToBigInterger("1ag")); }},
        {"ClearGold", false, keep, [&] { EXPECT_EQ(reward.gold(), BigInt(0)); }},
        {"+Cash: 0.05", false, keep, [&] { EXPECT_EQ(reward.cash(), cash + 500); }},
        {"+Cash: 100", false, keep, [&] { EXPECT_EQ(reward.cash(), cash + 1000000); }},
        {"ClearCash", false, keep, [&] { EXPECT_EQ(reward.cash(), 0); }},
        {"ShowGoldAnim", true, [&] { reward.gold(BigInt(5000)); },
         [&] { EXPECT_EQ(reward.gold(), BigInt(5500)); }},
        {"ShowCashAnim", true, keep, [&] { EXPECT_EQ(reward.cash(), cash + 1000); }},
        {"CatLv+5", false, keep, [&] { EXPECT_EQ(Player::cat().maxUnlockCatId(), level + 5); }},
        {"CatLv=49", false, keep, [&] { EXPECT_EQ(Player::cat().maxUnlockCatId(), 49); }},
        {"UnlockAllSeats", false, ReadEveryNest,
         [&] { EXPECT_TRUE(Player::nest().IsAllNestUnlock()); }},
        {"FillAllSeats", false, nullptr, [&] { EXPECT_EQ(EmptyNests(), 0); }},
        {"ClearAllSeats", true, nullptr,
         [&] { EXPECT_EQ(EmptyNests(), Player::nest().GetUnlockNestCount()); }},
        {"UfoCount=19", true, nullptr, [&] { EXPECT_EQ(Player::ufo().ufoDailyClaimCount(), 19); }},
        {"Ad_OFF", true, nullptr, [&] { EXPECT_TRUE(GameTagHelper::instance().skipAd_test); }},
        {"Ad_ON", true, nullptr, [&] { EXPECT_FALSE(GameTagHelper::instance().skipAd_test); }},
        {"Offline_2", true, nullptr, [&] { EXPECT_TRUE(IsOpen<Dialogs::OfflineDialog>()); }},
        {"Evaluate", true, nullptr, [&] { EXPECT_TRUE(IsOpen<Dialogs::EvaluateDialog>()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto& dialog = Open<TestModeDialog>();
        if (c.before) c.before();
        auto* button = ButtonTitled(dialog, c.title);
        // Ends the whole test, not just this row, because the next line dereferences the button.
        ASSERT_NE(button, nullptr);
        Tap(*button);
        // Has to come before CloseAll, as the Offline_2 and Evaluate rows look for a dialog that
        // is still open.
        c.check();
        EXPECT_EQ(IsOpen<TestModeDialog>(), !c.closes);
        CloseAll();
    }
}

// "Redeem Country" asks for a code: it becomes the currency's country, blanks around it are
// dropped, an empty answer goes back to the reported region, the close button changes nothing.
TEST_F(TestToolsTest, TheCountryCodeComesFromTheTextEntry) {
    struct Case {
        const char* typed;
        bool ok;  // else the close button
        // The override expected afterwards; nullopt means that none is set.
        std::optional<std::string> override;
    };
    // Starts from a country no row expects, so the first row can only pass if the typed code
    // replaced it.
    currency::Currency::TestCountryCode(std::string("JP"));
    // Each row builds on the one before: closing the entry must leave the "br" set by the first
    // row, and the last row then removes it.
    const std::vector<Case> cases = {
        {"br", true, "br"},
        {"", false, "br"},
        {"", true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.ok ? " ok" : " close"));
        auto& tools = Open<TestModeDialog>();
        // Taken by place because this button's title changes with the country.
        Tap(*ButtonsOf(tools).at(0));
        // The tap swaps one dialog for the other, so `tools` must not be used from here on.
        EXPECT_FALSE(IsOpen<TestModeDialog>());
        ASSERT_TRUE(IsOpen<TestInputDialog>());
        // Gives the entry half a second to open before its focus is checked and text is sent to
        // the stage.
        RunSeconds(0.5);
        auto& entry = *SDialogManager::instance().GetDialog<TestInputDialog>();
        // Ready to type.
        EXPECT_EQ(stage_->focus(), entry.input());
        stage_->TextInput(c.typed);
        TapChild(entry, c.ok ? "ok" : "closeBtn");
        EXPECT_FALSE(IsOpen<TestInputDialog>());
        EXPECT_EQ(currency::Currency::TestCountryCode(), c.override);
        FinishClosing();
    }
    // Enter answers as "ok" does, and the next screen names the new country.
    Tap(*ButtonsOf(Open<TestModeDialog>()).at(0));
    RunSeconds(0.5);
    stage_->TextInput("gb");
    stage_->KeyDown(Toolkit::Key::Enter);
    EXPECT_FALSE(IsOpen<TestInputDialog>());
    FinishClosing();
    // The code is kept as typed: "gb" stays in lower case in the title.
    EXPECT_EQ(ButtonsOf(Open<TestModeDialog>()).at(0)->title(), "Redeem Country: gb");
}

TEST_F(TestToolsTest, DesktopKeysOpenTheScreenSwitchTheLanguageAndJumpTheBoard) {
    DesktopKeyDownTest::OnInit(*stage_);
    // Empties the log so that the line looked for below can only come from the key press that
    // follows.
    ClearLog();
    stage_->KeyDown('1');
    EXPECT_TRUE(IsOpen<TestModeDialog>());
    EXPECT_TRUE(HasLogLine("On Desktop KeyDown, keyCode=->1"));
    // The same key works as a switch: the first press opened the screen, this one closes it.
    stage_->KeyDown('1');
    EXPECT_FALSE(IsOpen<TestModeDialog>());
    FinishClosing();

    // A copy, so the name from before the switch is still there to compare with.
    const std::string language = Master::LanguageMgr::curLanguageKey();
    stage_->KeyDown('2');
    EXPECT_NE(Master::LanguageMgr::curLanguageKey(), language);

    const int unlocked = Player::nest().GetUnlockNestCount();
    stage_->KeyDown('a');
    EXPECT_EQ(Player::nest().GetUnlockNestCount(), unlocked + 1);
    // Same preparation as for the "UnlockAllSeats" button: the records are read before everything
    // is unlocked.
    ReadEveryNest();
    stage_->KeyDown('d');
    EXPECT_TRUE(Player::nest().IsAllNestUnlock());
    stage_->KeyDown('e');
    EXPECT_EQ(EmptyNests(), 0);
    stage_->KeyDown('x');
    EXPECT_EQ(SDialogManager::instance().openDialogNames(), std::vector<std::string>{});

    // Typed into the country entry, a "1" is part of the text, not a test key.
    Tap(*ButtonsOf(Open<TestModeDialog>()).at(0));
    RunSeconds(0.5);
    stage_->KeyDown('1');
    // A handled "1" would have opened the screen here, since the tap on the country button had
    // closed it.
    EXPECT_FALSE(IsOpen<TestModeDialog>());
    CloseAll();

    // Once stopped, the keys do nothing.
    DesktopKeyDownTest::OnDestroy();
    // CloseAll left no screen open, so a key that still worked would open one rather than close
    // it.
    stage_->KeyDown('1');
    EXPECT_FALSE(IsOpen<TestModeDialog>());
}

}  // namespace
