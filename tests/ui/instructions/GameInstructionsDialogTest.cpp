/*
 * Opens the rules page under different remote switches, notch sizes and configured numbers, and
 * compares what it shows with the data behind it. PrizeEvent installs a fake game link and lets
 * the prize manager read it, which has to happen before OpenPage because the page picks its
 * sections from that state. The tests then read sections through the page's dictionary, table rows
 * through their child names and positions through the scroll pane. Tests that open several pages
 * close each one and wait for the closing to finish before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/records/NumConfig.h"
#include "framework/LanguageMgr.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/ScrollPane.h"
#include "shell/JsonMeta.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/SwTestSupport.h"
#include "ui/dialogs/DialogTestWorld.h"
#include "ui/instructions/GameInstructionsDialog.h"

namespace {

using Dialogs::GameInstructionsDialog;
using Dialogs::RuleIndex;

class GameInstructionsDialogTest : public Mewvale::Testing::DialogTestWorld {
  protected:
    void SetUp() override {
        DialogTestWorld::SetUp();
        // Fixes the language, since several tests search the rules for English phrases such as
        // "Every 10 seconds".
        Master::LanguageMgr::SetCurLanguageKey("en");
    }

    // The prize event as the remote switches decide it: the A/B switch and the money switch.
    Mewvale::Testing::FakeSwGameLink& PrizeEvent(bool abOn, bool money) {
        auto link = std::make_unique<Mewvale::Testing::FakeSwGameLink>();
        // Taken before the move: moving the unique_ptr hands over ownership but leaves the object
        // where it is, so the reference still names the installed fake.
        auto& fake = *link;
        fake.ab["fun_shiwu/lucky_gift_state"] = abOn ? 1 : 0;
        fake.money = money;
        Real::com::SwGameLink::Install(std::move(link));
        // Runs after Install, so the manager initialises itself from the switches set above.
        Real::SwMgr::instance().CheckInit();
        return fake;
    }

    // Opens the page and lets its opening and its scroll end.
    GameInstructionsDialog& OpenPage(Master::SDialog::Args args = {}) {
        // The local handle ends with this function. The returned reference must not be used once
        // the page has been closed and FinishClosing has run.
        auto dialog = Master::SDialogManager::instance().OpenDialog<GameInstructionsDialog>(args);
        RunSeconds(1.5);
        return *dialog;
    }

    static Toolkit::ScrollPane& Pane(const GameInstructionsDialog& page) {
        return *page.scorllList()->scrollPane();
    }
    static std::vector<std::string> SectionNames(const GameInstructionsDialog& page) {
        std::vector<std::string> names;
        for (int i = 0; i < page.rulesList()->numChildren(); ++i)
            names.push_back(page.rulesList()->GetChildAt(i)->name());
        return names;
    }
    // A wrong path or a child that is not a text field yields a string such as "(missing title1)",
    // so the comparison fails with a readable message instead of a null access.
    static std::string Shown(Toolkit::GComponent& com, const std::string& path) {
        auto* text = com.GetChildByPath(path) ? com.GetChildByPath(path)->asTextField() : nullptr;
        return text ? text->displayText() : "(missing " + path + ")";
    }
    // Falls back to the key itself when the language has no text for it.
    static std::string Translated(const std::string& key) {
        std::string text;
        return Master::LanguageMgr::Instance().GetTextByKey(key, text) ? text : key;
    }
};

// The prize sections need both switches; with either one off the page is left with the general
// rules. The name check inside the loop also ties each dictionary index to the section built for
// it.
TEST_F(GameInstructionsDialogTest, PrizeSectionsShowOnlyWhileThePrizeEventIsOpen) {
    const std::vector<std::string> general = {"Rule_Common"};
    const std::vector<std::string> all = {"Rule_Common", "Rule_LuckyPackage", "Rule_PuzzleBubbles",
                                          "Rule_LuckySpin"};
    struct Case {
        const char* name;
        bool abOn, money;
        std::vector<std::string> sections;
    };
    const std::vector<Case> cases = {
        {"A/B switch and money on", true, true, all},
        {"money features hidden", true, false, general},
        {"A/B switch off", false, true, general},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrizeEvent(c.abOn, c.money);
        auto& page = OpenPage();
        EXPECT_EQ(SectionNames(page), c.sections);
        EXPECT_EQ(page.itemDic().size(), c.sections.size());
        for (const auto& [index, section] : page.itemDic())
            EXPECT_EQ(section->name(), Dialogs::RuleSectionName(index));
        // Closing fully here makes the next case build a new page from its own switches.
        page.Close();
        FinishClosing();
    }
}

// The desktop's own remote values keep the event closed: only the general rules, and a page
// asked for a prize section stays at its top.
TEST_F(GameInstructionsDialogTest, WithTheDesktopDefaultsAnAskedPrizeSectionLeavesThePageAtTheTop) {
    auto& page = OpenPage({RuleIndex::REAL_SPIN});
    // The page remembers the section it was asked for even though that section does not exist
    // here; the scroll position of -1 marks it as absent.
    EXPECT_EQ(page.initIndex(), RuleIndex::REAL_SPIN);
    EXPECT_EQ(SectionNames(page), std::vector<std::string>{"Rule_Common"});
    EXPECT_EQ(page.SectionScrollY(RuleIndex::REAL_SPIN), -1);
    EXPECT_EQ(Pane(page).posY(), 0);
    // The general rules are longer than the screen: the page can scroll down to them all.
    EXPECT_GT(Pane(page).maxY(), 0);
    EXPECT_GE(Pane(page).contentHeight(), page.rulesList()->height());
}

TEST_F(GameInstructionsDialogTest, TablesListEveryConfiguredPrizeWithItsChances) {
    PrizeEvent(true, true);
    auto& page = OpenPage();
    const auto& prizes = Real::SwMgr::instance().GetPrizeInfos();
    // Eleven is also the number of rows read by index below, so a different count has to stop the
    // test here.
    ASSERT_EQ(prizes.size(), 11u);
    struct Table {
        RuleIndex section;
        bool later;
    };
    // The bubble table has one column of chances, the wheel table two; "later" selects the wheel's
    // columns and turns on the check of the second one.
    for (const Table t :
         {Table{RuleIndex::REAL_BUBBLE, false}, Table{RuleIndex::REAL_SPIN, true}}) {
        SCOPED_TRACE(Dialogs::RuleSectionName(t.section));
        auto* list = page.itemDic().at(t.section)->GetChild("list")->asList();
        ASSERT_EQ(list->numChildren(), 11);
        int row = 0;
        // The prizes, the list's children and the Odds table run in parallel: the nth prize in map
        // order belongs to row n of both. Reordering one of them breaks the match.
        for (const auto& [id, info] : prizes) {
            auto& item = *list->GetChildAt(row)->asCom();
            // Prize 1 first, named in the player's language.
            EXPECT_EQ(Shown(item, "title1"), Translated(info.initName)) << "prize " << id;
            const auto& odds = GameInstructionsDialog::Odds()[static_cast<size_t>(row)];
            EXPECT_EQ(Shown(item, "title2"),
                      GameInstructionsDialog::FormatOdds(t.later ? odds.spin : odds.bubble));
            if (t.later) {
                EXPECT_EQ(Shown(item, "title3"),
                          GameInstructionsDialog::FormatOdds(odds.spinLater));
            }
            // Rows alternate between two colour pages, beginning with "1": row 0 gives "1", row 1
            // gives "2" and row 10 gives "1" again.
            EXPECT_EQ(item.GetController("color")->selectedPage(), row % 2 == 0 ? "1" : "2");
            ++row;
        }
        // The table takes the height of its rows, and its section holds it.
        const Toolkit::GObject& last = *list->GetChildAt(10);
        // The lower edge of the last row, index 10, has to be exactly the list's height, which
        // leaves neither a cut row nor empty space under it.
        EXPECT_EQ(list->height(), last.y() + last.height());
        EXPECT_LE(list->y() + list->height(), page.itemDic().at(t.section)->height());
    }
    // The first and last rows as the player reads them.
    auto* bubbles = page.itemDic().at(RuleIndex::REAL_BUBBLE)->GetChild("list")->asList();
    // Literal texts, because the loop above formats its expectations with the page's own function
    // and would not notice a change in the odds or their format.
    EXPECT_EQ(Shown(*bubbles->GetChildAt(0)->asCom(), "title2"), "2.3%");
    EXPECT_EQ(Shown(*bubbles->GetChildAt(10)->asCom(), "title2"), "24%");
    auto* spin = page.itemDic().at(RuleIndex::REAL_SPIN)->GetChild("list")->asList();
    EXPECT_EQ(Shown(*spin->GetChildAt(10)->asCom(), "title2"), "23%");
    EXPECT_EQ(Shown(*spin->GetChildAt(10)->asCom(), "title3"), "21%");
}

TEST_F(GameInstructionsDialogTest, ChancesShowAtMostThreeDecimals) {
    struct Case {
        double value;
        const char* shown;
    };
    // Values are rounded to three decimals and trailing zeros dropped: 33.33333 gives "33.333%",
    // 0.0004 rounds to nothing and gives "0%". The sum 0.1 + 0.2 is slightly above 0.3 as a
    // double, and that excess must not show.
    for (const Case c : {Case{24.0, "24%"}, Case{2.3, "2.3%"}, Case{12.125, "12.125%"},
                         Case{33.33333, "33.333%"}, Case{0.0004, "0%"}, Case{0.1 + 0.2, "0.3%"}}) {
        EXPECT_EQ(GameInstructionsDialog::FormatOdds(c.value), c.shown) << c.value;
    }
}

// The page scrolls, animated, until the asked section starts at the top of the list, below
// the margin above the first section (or as far as the list goes); an index given as its
// number works the same.
TEST_F(GameInstructionsDialogTest, OpensScrolledToTheAskedSection) {
    // Without the open event the prize sections would be absent and their scroll position would be
    // -1.
    PrizeEvent(true, true);
    struct Case {
        const char* name;
        Master::SDialog::Args args;
        RuleIndex section;
    };
    const std::vector<Case> cases = {
        {"no argument", {}, RuleIndex::GAME_COMMON},
        {"lucky prizes", {RuleIndex::REAL_LUCKY}, RuleIndex::REAL_LUCKY},
        {"bubbles by number", {3}, RuleIndex::REAL_BUBBLE},
        {"wheel", {RuleIndex::REAL_SPIN}, RuleIndex::REAL_SPIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opens the dialog directly instead of through OpenPage, which would run 1.5 s and hide
        // the start of the scroll.
        auto dialog = Master::SDialogManager::instance().OpenDialog<GameInstructionsDialog>(c.args);
        auto& page = *dialog;
        EXPECT_EQ(page.initIndex(), c.section);
        const float target = page.SectionScrollY(c.section);
        ASSERT_GE(target, 0);
        // The pane cannot go past maxY, so a section near the end stops short of the top: a target
        // of 900 with a maxY of 700 ends at 700.
        const float expected = std::min(target, Pane(page).maxY());
        // A target of 0 is where the page already stands, so there is no movement to catch.
        if (expected > 0) {
            EXPECT_LT(Pane(page).posY(), expected);  // on its way
        }
        RunSeconds(1.5);
        EXPECT_NEAR(Pane(page).posY(), expected, 0.5f);
        // Holds just for sections that were not stopped by the end of the list; a clamped one sits
        // lower on the screen.
        if (target <= Pane(page).maxY()) {
            // The section starts at the top of the list, below the page's top margin.
            const float sectionTop = page.itemDic().at(c.section)->LocalToGlobal({0, 0}).y;
            const float listTop = page.scorllList()->LocalToGlobal({0, 0}).y;
            EXPECT_NEAR(sectionTop - listTop, page.rulesList()->y(), 0.5f);
        }
        page.Close();
        FinishClosing();
    }
}

TEST_F(GameInstructionsDialogTest, NotchMakesTheTitleBarTallerAndTheListShorter) {
    auto& plain = OpenPage();
    auto* bar = plain.contentPane()->GetChild("topBar");
    // The measurements are copied as plain numbers because this page is closed before they are
    // compared.
    const float barHeight = bar->height();
    const float listY = plain.scorllList()->y();
    const float listHeight = plain.scorllList()->height();
    plain.Close();
    FinishClosing();

    struct Case {
        int notch;
        float room;
    };
    // A notch of 64 adds 64 to the bar and takes 64 from the list, while a negative one of -20
    // counts as no notch at all.
    for (const Case c : {Case{64, 64}, Case{-20, 0}}) {
        SCOPED_TRACE(c.notch);
        sdk_->notchScreen = c.notch;
        auto& page = OpenPage();
        auto* topBar = page.contentPane()->GetChild("topBar");
        EXPECT_EQ(topBar->height(), barHeight + c.room);
        EXPECT_EQ(page.scorllList()->y(), listY + c.room);
        EXPECT_EQ(page.scorllList()->height(), listHeight - c.room);
        // The title keeps clear of the notch; the list still ends where it did.
        EXPECT_GE(topBar->asCom()->GetChild("title")->LocalToGlobal({0, 0}).y, c.room);
        // The top moves down by the same amount as the height shrinks, so the sum, the list's
        // lower edge, stays put.
        EXPECT_EQ(page.scorllList()->y() + page.scorllList()->height(), listY + listHeight);
        page.Close();
        FinishClosing();
    }
}

// The numbers in the rules are the game's own, whatever the configuration says.
TEST_F(GameInstructionsDialogTest, RulesSpeakOfTheConfiguredNumbers) {
    // Writes into the shared configuration, and does so before the page opens, as the texts are
    // expected to carry these values.
    auto& num = const_cast<JsonData::NumConfig&>(JsonMeta::numConfig());
    num.shop_open_catLv = 7;
    num.box_open_catLv = 12;
    num.box_catLv_deltaLv = 3;
    num.sw_open_catLv = 15;
    PrizeEvent(true, true);
    auto& page = OpenPage();
    auto& common = *page.itemDic().at(RuleIndex::GAME_COMMON);
    // The character after the number belongs to the search: "Lv.7." cannot match a text saying
    // "Lv.70", and "Lv.12," and "Lv.15 " work the same way.
    EXPECT_NE(Shown(common, "shopText").find("Lv.7."), std::string::npos)
        << Shown(common, "shopText");
    EXPECT_NE(Shown(common, "boxText").find("Lv.12,"), std::string::npos)
        << Shown(common, "boxText");
    EXPECT_NE(Shown(common, "boxText").find("3 levels"), std::string::npos);
    EXPECT_NE(Shown(common, "freeText").find("Every 10 seconds"), std::string::npos);
    EXPECT_NE(Shown(common, "x2Text").find("2 hours"), std::string::npos);
    EXPECT_NE(Shown(common, "autoText").find("3 minutes"), std::string::npos);
    EXPECT_NE(Shown(common, "awayText").find("24 hours"), std::string::npos);
    EXPECT_NE(Shown(common, "nestText").find("up to 25"), std::string::npos);
    auto& lucky = *page.itemDic().at(RuleIndex::REAL_LUCKY);
    EXPECT_NE(Shown(lucky, "ruleText").find("Lv.15 "), std::string::npos)
        << Shown(lucky, "ruleText");
}

TEST_F(GameInstructionsDialogTest, CloseButtonClosesThePage) {
    auto& page = OpenPage();
    // Presses the page's own button rather than calling Close, so the button's wiring is covered
    // too.
    TapChild(page, "closeBtn");
    FinishClosing();
    EXPECT_FALSE(IsOpen<GameInstructionsDialog>());
}

}  // namespace
