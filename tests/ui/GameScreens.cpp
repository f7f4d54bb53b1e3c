/*
 * Builds single screens and dialogs of the game with fixed sample data, so that tests can draw and
 * compare them. A table of shots pairs a package item with a fill function and a backdrop; the
 * stage creates the item, places it over its backdrop, runs the fill, translates the texts and
 * renders the result. The fill functions reach into a view by child path through a few small
 * helpers, which throw when a child is missing. Filling comes before translating, because a fill
 * may set texts that are themselves translation keys. The stage holds one view at a time and
 * clears it before the next.
 */
#include "ui/GameScreens.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "economy/NestPresenter.h"
#include "features/ufo/Ufo.h"
#include "framework/LanguageMgr.h"
#include "platform/engine/Screenshot.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/ScrollPane.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"
#include "ui/guide/GuideDialog.h"
#include "ui/instructions/GameInstructionsDialog.h"
#include "ui/redeem/RedeemDialog.h"
#include "ui/testtools/TestModeDialog.h"

namespace Mewvale::Testing::Screens {

using namespace Toolkit;

// A missing or broken table throws here, from the parser or from at("dict"), so no picture is made
// with untranslated texts by accident.
Localizer::Localizer(std::string lang) : lang_(std::move(lang)) {
    std::ifstream in(kResources / "jsonmeta" / "LanguageConfig.json");
    table_ = nlohmann::json::parse(in).at("dict");
}

// Show calls this before it creates a view, so that the view's text fields start out with the
// right default font.
void Localizer::UseFont() const {
    UIContext::SetDefaultFont(lang_ == "ja" ? "yuanrou_ja" : "Normal");
}

// Walks the tree below `object` and swaps texts that are keys of the table for their translation.
// Other texts, such as amounts, stay as they are, which is why it can run over a view that has
// already been filled.
void Localizer::Apply(GObject& object) const {
    if (GTextField* field = object.asTextField()) {
        const std::string key = field->text();
        // A key without an entry for this language falls back to the key itself, so the field then
        // shows the key instead of going blank.
        if (!key.empty() && table_.contains(key)) field->SetText(table_.at(key).value(lang_, key));
    }
    if (GComponent* com = object.asCom())
        for (int i = 0; i < com->numChildren(); ++i)
            Apply(*com->GetChildAt(i));
    // What a loader shows is reached through component(), not through the child list, so it needs
    // its own descent. A loader that shows no component is passed over.
    if (GLoader* loader = object.asLoader())
        if (GComponent* content = loader->component()) Apply(*content);
}

// `root` has to be a component. A path that leads nowhere throws with the path in the message, so
// a child renamed in a package stops the picture instead of leaving it half filled.
GObject& At(GObject& root, const std::string& path) {
    GObject* child = root.asCom()->GetChildByPath(path);
    if (child == nullptr) throw std::runtime_error("no child " + path);
    return *child;
}
// An empty path means `root` itself. For a loader the controller is looked up on the component it
// shows, so "item0.loader" switches a page inside the loaded slot; that content and the controller
// have to exist by then.
void Page(GObject& root, const std::string& path, const std::string& controller,
          const std::string& page) {
    GObject& holder = path.empty() ? root : At(root, path);
    GComponent* com = holder.asLoader() ? holder.asLoader()->component() : holder.asCom();
    com->GetController(controller)->SetSelectedPage(page);
}
void Text(GObject& root, const std::string& path, const std::string& text) {
    At(root, path).SetText(text);
}
// Fills a placeholder such as {target} in a text field's template. The value is flushed at once,
// so the field does not wait for a later change to show it.
void Var(GObject& root, const std::string& path, const std::string& name,
         const std::string& value) {
    At(root, path).asTextField()->SetVar(name, value).FlushVars();
}
void Icon(GObject& root, const std::string& path, const std::string& url) {
    At(root, path).SetIcon(url);
}
std::string Cat(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "ui://cat/cat_%02d", level);
    return name;
}
// The cat on its tier tile, as the shop and the buttons below the board show it.
std::string ShopCat(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "ui://shop/shop_cat_%02d", level);
    return name;
}

// `open` is the number of slots in use and also the index of the one that shows the plus. With 6,
// slots 0 to 5 are filled, slot 6 is the plus and the rest are hidden. A value of MAX_NEST_COUNT
// or more leaves no plus, because the loop ends before reaching it.
void FillBoard(GObject& main, int open) {
    GObject& board = At(main, "mergeLayer");
    // The board layout follows the slot count: up to 8 uses s10, 9 to 15 uses s16 and more uses
    // s25. So 6, 12 and 24 each show a different one.
    Page(board, "", "pos", open <= 8 ? "s10" : open <= 15 ? "s16" : "s25");
    // Cat levels by slot, starting over after 16: slot 4 holds level 5 and slot 21 takes entry 5,
    // level 4. Entries 3 and 5 are passed over for the empty slot and the box, as is entry 7 once
    // the chip takes its place.
    const int levels[] = {1, 1, 2, 3, 5, 4, 8, 2, 7, 12, 3, 9, 15, 6, 2, 21};
    for (int n = 0; n < Presenter::NestPresenter::MAX_NEST_COUNT; ++n) {
        GObject& slot = At(board, "item" + std::to_string(n));
        slot.SetVisible(n <= open);
        if (n > open) continue;
        const std::string path = "item" + std::to_string(n) + ".loader";
        // The plus is tested first, so it wins if `open` falls on one of the special slots below.
        if (n == open) {
            Page(board, path, "type", "plus");
        } else if (n == 5) {
            Page(board, path, "type", "box");
        } else if (n == 3) {
            // An open slot with nothing in it, so the picture also shows how a bare nest looks.
            Page(board, path, "type", "empty");
        } else if (n == 7 && open > 10) {
            // The chip appears on larger boards only. With 6 open slots, slot 7 is hidden anyway.
            Page(board, path, "type", "swChip");
        } else {
            const int lv = levels[n % 16];
            Page(board, path, "type", "cat");
            Icon(board, path + ".icon", Cat(lv));
            Text(board, path + ".catIdText", std::to_string(lv));
        }
    }
    // Slots 0 and 1 both hold level 1, so the tip sits on a cat that has an equal next to it. This
    // needs `open` to be at least 2, or slot 1 holds no cat.
    Page(board, "item1.loader", "mergeTips", "show");
}

namespace {

// The usual state of everything around the board. Shots that want another state call this first
// and then switch single pages, since a later call would undo their changes.
void TopBar(GObject& m) {
    Text(m, "topGroup.goldLabel.title", "1.25M");
    Text(m, "topGroup.cashLabel.title", "$12.40");
    Text(m, "topGroup.secReward.title", "3.2K/s");
    Text(m, "topGroup.onlineBtn.countdownText", "02:35");
    Var(m, "topGroup.unlockRedeemBtn.rewardText", "val", " $5");
    Page(m, "taskBtn", "showRedot", "yes");
    Page(m, "shopBtn", "state", "on");
    Page(m, "CdCatBtn", "type", "cat");
    // Background and bar take the same picture, and the value set below decides how far the bar
    // reaches over it.
    Icon(m, "CdCatBtn.catBar.bg", ShopCat(3));
    Icon(m, "CdCatBtn.catBar.bar", ShopCat(3));
    At(m, "CdCatBtn.catBar").asProgress()->SetValue(60);
    Text(m, "CdCatBtn.runTime", "5");
    Icon(m, "quickBuyBtn.icon", ShopCat(4));
    Text(m, "quickBuyBtn.title", "12.8K");
    Page(m, "rewardX2Btn", "state", "hasBuff");
    Text(m, "rewardX2Btn.durationText", "01:59:12");
}
// `page` picks the variant of the dialog. Only onCat3 also switches the video button; in the
// others it keeps the page it has in the package.
void UnlockCat(GObject& d, const std::string& page) {
    Page(d, "", "zzSwitch", page);
    if (page == "onCat3") Page(d, "videoBtn", "isFree", "claimx2");
    Icon(d, "icon", Cat(7));
    Text(d, "lvText", "Lv.7");
    Var(d, "rewardText", "cashStr", "$0.80");
    Text(d, "Cashbalance.totalCashText", "$12.40");
}

void Achievements(GObject& d) {
    GList& list = *At(d, "list").asList();
    // The three arrays run in parallel, one entry per row, and have to keep the length the loop
    // below counts to.
    const char* pages[] = {"ad", "lv1", "lv3", "lv0", "lv5", "lv2"};
    const char* states[] = {"complete", "complete", "undo", "undo", "done", "undo"};
    const char* titles[] = {"Watch {targetCount} videos",     "Reach {targetCount} new cat levels",
                            "Merge cats {targetCount} times", "Open {targetCount} gift boxes",
                            "Buy {targetCount} cats",         "Obtain a Lv.{targetLv} cat"};
    for (int i = 0; i < 6; ++i) {
        GObject& node = *list.AddItemFromPool();
        Page(node, "", "type", pages[i]);
        Text(node, "title", titles[i]);
        // Both variables are set on each row, although a title uses just one of them: the first
        // five count (500, 1000 and so on up to 2500) and the last one names a level.
        Var(node, "title", "targetCount", std::to_string(500 * (i + 1)));
        Var(node, "title", "targetLv", "45");
        Page(node, "claimBtn", "state", states[i]);
        Page(node, "adClaimBtn", "state", states[i]);
        Var(node, "adClaimBtn.title", "catId", "14");
        Text(node, "claimBtn.title", "148.5K");
        // Pages starting with "l" are the lv ones, which carry a level sign and a medal to set;
        // the "ad" row is left without.
        if (pages[i][0] == 'l') {
            Page(node, "lvNode", "lv", pages[i]);
            Page(node, "medal", "lv", pages[i]);
        }
        At(node, "progressBar").asProgress()->SetValue(20.0f * i);
        Text(node, "progressText", std::to_string(100 * i) + "/2000");
        // Faded on top of its page, for the single row in state "done".
        if (std::string(states[i]) == "done") node.SetAlpha(0.5f);
    }
}

// The daily tasks with every state: claimable, counting, claimed (showing the paid gold).
void Tasks(GObject& d) {
    GList& list = *At(d, "list").asList();
    const char* icons[] = {"task_login",   "task_buy", "task_merge",
                           "task_collect", "task_box", "task_video"};
    const char* titles[] = {"Log in today",
                            "Buy {target} cats",
                            "Merge cats {target} times",
                            "Obtain {target} new cats",
                            "Open {target} gift boxes",
                            "Watch {target} videos"};
    // Parallel to the icons and titles above and the targets below: entry i of each array makes up
    // row i.
    const char* states[] = {"done", "complete", "undo", "undo", "complete", "undo"};
    const int targets[] = {1, 20, 30, 30, 5, 5};
    for (int i = 0; i < 6; ++i) {
        GObject& node = *list.AddItemFromPool();
        // The state is set twice, here on the row and below on its claim button, because each has
        // a controller of its own.
        Page(node, "", "state", states[i]);
        Icon(node, "container.icon", std::string("ui://task/") + icons[i]);
        Text(node, "container.title", titles[i]);
        Var(node, "container.title", "target", std::to_string(targets[i]));
        Page(node, "container.claimBtn", "state", states[i]);
        Text(node, "container.claimBtn.title", "148.5K");
        Text(node, "container.claimBtn.doneTitle", "1.28aa");
        // An unfinished task stands at a third of its target, in whole numbers: 30 gives 10/30 and
        // 5 gives 1/5. Other states show the full target.
        const int done = std::string(states[i]) == "undo" ? targets[i] / 3 : targets[i];
        // Multiplying by 100.0f first keeps the division in floating point, so 10 of 30 gives 33.3
        // and not 0.
        At(node, "container.progressBar").asProgress()->SetValue(100.0f * done / targets[i]);
        Text(node, "container.progressText",
             std::to_string(done) + "/" + std::to_string(targets[i]));
    }
}

// The rules page as the game fills it; with the prize event open, scrolled to a section.
void Instructions(GObject& page, bool prizeEvent, Dialogs::RuleIndex at) {
    using Dialogs::GameInstructionsDialog;
    // The page is built by the dialog's own code, which hands back where each section landed.
    // Without the prize event it gets an empty list of names.
    const auto sections = GameInstructionsDialog::BuildPage(
        *page.asCom(), prizeEvent ? PrizeNames() : std::vector<std::string>{});
    auto it = sections.find(at);
    // A section that was not built leaves the page at its top instead of failing.
    if (it == sections.end()) return;
    GList& list = *At(page, "list").asList();
    GObject& rules = *it->second->parent();
    // The section's y counts from its text block and not from the list, so the y of the list row
    // that holds the block is added to get a scroll position.
    list.scrollPane()->SetPosY(rules.parent()->y() + it->second->y());
}

// The cats' names as the configuration has them.
const std::string& CatName(int level) {
    // Read from the configuration on the first call and kept for the rest of the run, so the
    // returned reference stays valid and the file is parsed once.
    static const std::vector<std::string> names = [] {
        std::ifstream in(kResources / "jsonmeta" / "cat_config.json");
        const nlohmann::json config = nlohmann::json::parse(in);
        std::vector<std::string> out;
        for (const auto& cat : config.at("list"))
            out.push_back(cat.at("name").get<std::string>());
        return out;
    }();
    // Levels count from 1 and the vector from 0, so level 1 is entry 0. at() throws for a level
    // outside the list, including 0, which wraps round to a huge index.
    return names.at(static_cast<size_t>(level - 1));
}

// The shop with `maxLevel` reached, as ShopDialog fills it: rows of three up to one level
// above, the two highest reached not for sale yet, the next one unknown; scrolled to the end.
void ShopAt(GObject& d, int maxLevel, const std::function<std::string(int)>& price) {
    GList& list = *At(d, "node.list").asList();
    // One level past the highest reached, but no more than 50. With 7 reached, 8 are shown; with
    // 50 reached it stays at 50.
    const int shown = std::min(maxLevel + 1, 50);
    // Rounds up to whole rows: 8 cats take (8 + 2) / 3 = 3 rows and 50 take 17.
    for (int row = 0; row < (shown + 2) / 3; ++row) {
        GObject& label = *list.AddItemFromPool();
        for (int slot = 0; slot < 3; ++slot) {
            const int lv = row * 3 + slot + 1;
            const std::string node = "item" + std::to_string(slot + 1);
            // The last row may have slots to spare, such as level 9 when 8 are shown; they are
            // hidden, not removed.
            At(label, node).SetVisible(lv <= shown);
            // In the full shop the last slot would be level 51. It is already hidden, and skipping
            // it keeps CatName from being asked for a level past the end.
            if (lv > 50) continue;
            // With 7 reached, level 8 is "lock", 6 and 7 are "unlock", and 1 to 5 are "buyable".
            Page(label, node, "state",
                 lv > maxLevel       ? "lock"
                 : lv > maxLevel - 2 ? "unlock"
                                     : "buyable");
            Icon(label, node + ".icon", ShopCat(lv));
            Text(label, node + ".lvText", "Lv." + std::to_string(lv));
            Text(label, node + ".nameText", CatName(lv));
            At(label, node + ".buyBtn").SetText(price(lv));
        }
    }
    // Done after the rows are in, since the index is that of the last row.
    list.ScrollToView(list.numChildren() - 1);
}

void Shop(GObject& d) {
    // Prices only need to look plausible and differ from each other: level 5 costs 185.5K.
    ShopAt(d, 7, [](int lv) { return std::to_string(lv * 37) + ".5K"; });
}

// The end of the game: every level reached, the widest prices.
void ShopEnd(GObject& d) {
    // Odd levels get the widest price and even ones a computed one, such as 816.4ab for level 48,
    // so wide and ordinary captions stand side by side in a row.
    ShopAt(d, 50, [](int lv) { return lv % 2 ? "888.88mw" : std::to_string(lv * 17) + ".4ab"; });
}
// Every button of a tester's test screen, made as the screen makes them.
void TestTools(GObject& d) {
    GList& list = *At(d, "list").asList();
    // Titles and colours come from the dialog's own list, so a button added there turns up in the
    // picture without a change here.
    for (const auto& button : Dialogs::TestModeDialog::Buttons("US"))
        list.AddChild(Dialogs::TestModeDialog::CreateTestBtn(button.title, button.color));
}

// The testers' language strip, placed as the main screen places it.
void LanguageStrip(GObject& m) {
    MainScreen(m);
    GObjectPtr strip = UIPackage::CreateObjectFromURL("ui://common/测试按钮");
    // With the pivot as anchor, the position below is that of the strip's centre. At (360, 1280)
    // its lower half hangs over the bottom edge of the screen.
    strip->SetPivot(0.5f, 0.5f, true);
    strip->SetXY(720 / 2, 1280);
    GObject& title = At(*strip, "title");
    // Moves the caption up towards the half of the strip that is still on the screen.
    title.SetY(title.y() - 15);
    strip->asButton()->SetTitle("多语言切换 = en");
    // A high sorting order keeps the strip above its siblings in the main screen, whatever order
    // they were added in.
    strip->SetSortingOrder(10000);
    m.asCom()->AddChild(strip);
}

// The settings as a player who chose Malay sees them: its name is the longest of the list, the
// tightest fit on the language button and on the ticked entry. Music is off, motion reduced,
// and gold shown in scientific notation (the longer of the two captions in most languages).
void SettingScreen(GObject& d, bool showList, bool testMode) {
    const std::string chosen = "ms";
    // Found in the loop below, because the button needs the name that belongs to the key. It has
    // to be set on the button after the loop.
    std::string chosenName;
    GList& list = *At(d, "languageLabel.languageBtn.list").asList();
    for (const auto& [key, name] : Master::LanguageMgr::supportTypes()) {
        GObject& entry = *list.AddItemFromPool();
        Text(entry, "title", name);
        Text(entry, "title2", name);
        Page(entry, "", "isSelect", key == chosen ? "yes" : "no");
        if (key == chosen) chosenName = name;
    }
    // Makes the drop-down tall enough for the entries just added, so the list shows them without
    // scrolling.
    list.ResizeToFit(list.numChildren());
    At(d, "languageLabel.languageBtn").SetText(chosenName);
    Page(d, "bgMusicLabel.switchBtn", "switch", "down");
    Page(d, "motionLabel.switchBtn", "switch", "up");
    // The test-mode picture takes the other notation, so that both pages of this button are drawn
    // somewhere among the settings shots.
    Page(d, "notationLabel.notationBtn", "notation", testMode ? "letters" : "scientific");
    Page(d, "languageLabel.languageBtn", "showList", showList ? "show" : "hide");
    // The drop-down covers the links: what lies under it is not on show.
    for (const char* link : {"privacyBtn", "termsBtn", "contactBtn"})
        At(d, link).SetVisible(!showList);
    At(d, "testBtn").SetVisible(testMode);
}

// The prompt after the player gave `stars`: those stars lit, the finger gone, its page shown.
void RatedPrompt(GObject& d, int stars) {
    for (int i = 0; i < 5; ++i)
        Page(d, "starList.node" + std::to_string(i), "c1", i < stars ? "on" : "off");
    Page(d, "starList", "showFinger", "no");
    Page(d, "", "state", stars == 5 ? "jumpGp" : "feedback");
}

// The cash-out screen as the dialog fills it: ten apps (the list scrolls) and three amounts,
// sized by the dialog's own rules; the first of each chosen.
void RedeemScreen(GObject& d) {
    // The screen proper sits inside a loader, so the paths below start from what that loader
    // shows. It has to be loaded before this runs.
    GObject& content = *At(d, "content").asLoader()->content();
    Text(content, "balanceText", "$1,234.560");
    GList& methods = *At(content, "methodList").asList();
    const char* apps[] = {"PayPal",      "Messenger", "LinePay",  "Coinbase", "Alipay",
                          "Banco Inter", "Nubank",    "Sberbank", "Tez",      "Cash App"};
    // The size is worked out once from the list's own size and gaps. The 10 has to match the
    // number of entries in `apps`, or the tiles no longer fit as planned.
    const auto m = Dialogs::RedeemDialog::MethodItemLayout(10, Dialogs::RedeemDialog::kMethodLines,
                                                           methods.width(), methods.height(),
                                                           methods.columnGap(), methods.lineGap());
    for (const char* app : apps) {
        GObject& item = *methods.AddItemFromPool();
        item.SetSize(m.width, m.height);
        Page(item, "icon", "method", app);
        // Compared as a std::string because comparing two char pointers would compare addresses.
        // The same goes for the amounts below.
        Page(item, "", "check", std::string(app) == "PayPal" ? "on" : "off");
    }
    GList& amounts = *At(content, "amountList").asList();
    // The 3 is the number of amounts in the loop below, and the two have to change together.
    const auto a = Dialogs::RedeemDialog::AmountItemLayout(3, amounts.width(), amounts.height(),
                                                           amounts.columnGap());
    for (const char* value : {"$300", "$500", "$1000"}) {
        GObject& item = *amounts.AddItemFromPool();
        item.SetSize(a.width, a.height);
        Text(item, "title", value);
        Page(item, "", "check", std::string(value) == "$300" ? "on" : "off");
    }
}

// German and Malay centre the agreement line, as the screen does on entering.
void RedeemAgreement(GObject& d, const std::string& lang) {
    if (!Dialogs::RedeemDialog::CentresAgreement(lang)) return;
    GObject& content = *At(d, "content").asLoader()->content();
    Dialogs::RedeemDialog::LayoutAgreementCentred(*At(content, "insCom").asCom());
}

void RedeemRecords(GObject& d) {
    GList& list = *At(d, "list").asList();
    const char* apps[] = {"Banco Inter", "PayPal", "Sberbank"};
    for (const char* app : apps) {
        GObject& row = *list.AddItemFromPool();
        Text(row, "rewardVal", "$1,000.000");
        Text(row, "accountMsg", "c*******@mewvale.example");
        Text(row, "timeText", "2026-03-10 12:00:06");
        Page(row, "icon", "method", app);
    }
    // Switches the screen to its list. The shot without records has no fill at all and shows the
    // page the package starts with.
    Page(d, "", "state", "all");
}
// Milestones highest first: locked, claimable, claimed; the bar part full.
void Milestones(GObject& d, const char* buttonState) {
    GList& list = *At(d, "list").asList();
    const struct {
        int level;
        const char* reward;
        const char* state;
    } rows[] = {{40, "$120.00", "undo"},
                {35, "$80.00", "claim"},
                {30, "$50.00", "finish"},
                {25, "$30.00", "finish"}};
    for (const auto& r : rows) {
        GObject& row = *list.AddItemFromPool();
        const std::string lv = "Lv." + std::to_string(r.level);
        Text(row, "node.rewardText", r.reward);
        Text(row, "node.levelText", lv);
        Var(row, "node.unlockMsgText", "level", lv);
        Icon(row, "node.unlockIcon", Cat(r.level));
        Page(row, "node", "state", r.state);
        // The row has a second controller on its outside, which is switched for claimed rows only,
        // here levels 30 and 25.
        if (std::string(r.state) == "finish") Page(row, "", "itemstate", "finish");
    }
    Text(d, "bottomCom.redeemRewardText", "$316.50");
    Text(d, "bottomCom.proText", "96.50/316.50");
    // This bar counts in dollars instead of percent: 96.5 out of a maximum of 316.5 fills about 30
    // percent, in step with the text above.
    GProgressBar& bar = *At(d, "bottomCom.bar").asProgress();
    bar.SetMax(316.5f);
    bar.SetValue(96.5f);
    Page(d, "bottomCom.redeemBtn", "state", buttonState);
}
// The main screen with the UFO passing over the board: a third of the way along its second leg,
// where it crosses from the bottom left to the top right.
void PassingUfo(GObject& m) {
    MainScreen(m);
    GObjectPtr ufo = UIPackage::CreateObjectFromURL(GameUi::Ufo::kUrl);
    // The route depends on the width of the UFO, so the object is created before its points are
    // asked for.
    const auto points = GameUi::Ufo::FlightPoints(720, 1280, ufo->width());
    // Start of the leg plus a third of the way to its end, for each axis. A leg from x 0 to x 600
    // would put it at x 200.
    const Platform::Vec2 at{points[1].x + (points[2].x - points[1].x) / 3,
                            points[1].y + (points[2].y - points[1].y) / 3};
    // Anchored at its middle, so the point on the route is the centre of the UFO and not its top
    // left corner.
    ufo->SetPivot(0.5f, 0.5f, true);
    ufo->SetXY(at.x, at.y);
    m.asCom()->AddChild(ufo);
}

// The chip screen of a prize: its row of all prizes at the owned chips of a player halfway.
// The pictures of prize `id` in the loaders "icon" and "iconChip" of `d` (as the screens set
// them from the prize list).
void PrizePictures(GObject& d, int id, bool chip = true) {
    Icon(d, "icon", "ui://fs_real/prize_" + std::to_string(id));
    // Without `chip` the loader is not even looked up, which matters because At throws when a
    // child does not exist.
    if (chip) Icon(d, "iconChip", "ui://fs_real/chip_" + std::to_string(id));
}

void SwChip(GObject& d, int prizeId, const char* isFree) {
    const auto names = PrizeNames();
    // Prize ids count from 1 and follow the order of the configuration, so id 6 is entry 5 of the
    // names.
    Text(d, "name", names[static_cast<size_t>(prizeId - 1)]);
    PrizePictures(d, prizeId);
    At(d, "bar").asProgress()->SetValue(42);
    Text(d, "bar.text", "42.5/100");
    GList& list = *At(d, "list").asList();
    for (size_t i = 0; i < names.size(); ++i) {
        GObject& item = *list.AddItemFromPool();
        PrizePictures(item, static_cast<int>(i) + 1, false);
        // The first prize is just short of complete, and the others climb in steps of ten that
        // agree with their text: for i = 3 the bar is at 30 and the text says 6/20.
        At(item, "bar").asProgress()->SetValue(i == 0 ? 99.99f : static_cast<float>(i * 10));
        Text(item, "bar.text", i == 0 ? "99.99/100" : std::to_string(i * 2) + "/20");
    }
    // Chooses what the button offers; the two shots pass "free" and "no".
    Page(d, "videoBtn", "isFree", isFree);
}

// The prize detail at its picture `page` of `count`.
void SwPrizeInfo(GObject& d, int prizeId, int count, int page) {
    Text(d, "title", PrizeNames()[static_cast<size_t>(prizeId - 1)]);
    const std::string id = std::to_string(prizeId);
    // The first picture is in another package than the rest, and the others add their number to
    // the id: the second picture of prize 3 is prize_32 in fs_real2.
    Icon(d, "icon1", "ui://fs_real/prize_" + id);
    for (int i = 2; i <= count; ++i)
        Icon(d, "icon" + std::to_string(i), "ui://fs_real2/prize_" + id + std::to_string(i));
    At(d, "bar").asProgress()->SetValue(63);
    Text(d, "bar.title", "63.21/100");
    Page(d, "", "tabCount", "tab" + std::to_string(count));
    Page(d, "", "icon", "icon" + std::to_string(page));
    // The arrows show which way there is more to see. Picture 2 of 3 gives "mid", 2 of 2 gives
    // "left", and a single picture hides them.
    Page(d, "", "arrow",
         count == 1      ? "hide"
         : page == 1     ? "right"
         : page == count ? "left"
                         : "mid");
    // There is one row of tabs for two pictures and another for three. A single picture also goes
    // to tabNode3, whose tab1 exists in either case.
    Page(d, count == 2 ? "tabNode2" : "tabNode3", "tab", "tab" + std::to_string(page));
}

// The prize event's scrolled page inside its main screen's loader.
GObject& PrizeEventPage(GObject& d) {
    GComponent* holder = At(d, "mainLoader").asLoader()->component();
    // An empty loader is reported by name here, because At would go on to use the missing
    // component.
    if (holder == nullptr) throw std::runtime_error("mainLoader shows nothing");
    return At(*holder, "containerList.content");
}

// The main screen a few rounds in: some chips of every prize, the wheel half won.
void PrizeEventMain(GObject& d, bool wheel, bool ios) {
    // Paths below start at the scrolled content, while the loader and its scroll pane are reached
    // from `d` again at the end.
    GObject& page = PrizeEventPage(d);
    Text(page, "runTimeNode.title", "998d:23h:05m");
    Var(page, "bottomText", "appName", "Mewvale");
    Page(page, "", "platform", ios ? "ios" : "android");
    GList& list = *At(page, "prizeGroup.list").asList();
    const auto names = PrizeNames();
    // Chips needed for each prize, in the order of the configuration. The loop runs over the
    // names, so this array needs an entry for each of them.
    const int need[] = {100, 100, 100, 20, 30, 25, 15, 10, 20, 25, 5};
    for (size_t i = 0; i < names.size(); ++i) {
        GObject& row = *list.AddItemFromPool();
        const int id = static_cast<int>(i) + 1;
        Text(row, "title", names[i]);
        Icon(row, "iconBtn.icon", "ui://fs_real/prize_" + std::to_string(id));
        // The share owned grows by 9 percent from row to row, starting at 5. Row 0 has 5.00/100,
        // row 3 has 0.32 * 20 = 6.40/20 and row 10 has 4.75/5.
        const float have = need[i] * (0.05f + 0.09f * static_cast<float>(i));
        char count[32];
        std::snprintf(count, sizeof count, "%.2f/%d", have, need[i]);
        // Turned into percent for the bar, so row 3 stands at 32 whatever number of chips the
        // prize needs.
        At(row, "bar").asProgress()->SetValue(have * 100 / need[i]);
        Text(row, "bar.title", count);
    }
    // Bubbles count from 1, and the number doubles as the prize id of their pictures. The first
    // four are fixed and the last two random.
    for (int b = 1; b <= 6; ++b) {
        const std::string bubble = "bubbleGroup.item" + std::to_string(b);
        Page(page, bubble, "type", b <= 4 ? "fixed" : "random");
        Icon(page, bubble + ".icon", "ui://fs_real/prize_" + std::to_string(b));
        Icon(page, bubble + ".iconChip", "ui://fs_real/chip_" + std::to_string(b));
    }
    // A prize of -1 marks a random slot. The six entries cover both kinds, claimed and not.
    const struct {
        int prize;
        bool claimed;
    } slots[] = {{-1, false}, {11, true}, {2, false}, {7, false}, {-1, true}, {5, false}};
    for (int i = 0; i < 6; ++i) {
        const std::string slot = "spinGroup.item" + std::to_string(i);
        // A random slot counts as random only while it is unclaimed. Slot 0 stays random, while
        // slot 4 was won and is drawn as a fixed slot showing prize 8.
        const bool random = slots[i].prize < 0 && !slots[i].claimed;
        // A random slot that was won shows the prize it turned into.
        const int prize = slots[i].prize < 0 ? 8 : slots[i].prize;
        Page(page, slot, "type", random ? "random" : "fixed");
        Page(page, slot, "isClaimed", slots[i].claimed ? "yes" : "no");
        Page(page, slot, "color", slots[i].claimed ? "yellow" : "white");
        // An unclaimed random slot has no prize yet, so no name or pictures are set on it.
        if (random) continue;
        Text(page, slot + ".title", names[static_cast<size_t>(prize - 1)]);
        Icon(page, slot + ".icon", "ui://fs_real/prize_" + std::to_string(prize));
        Icon(page, slot + ".iconChip", "ui://fs_real/chip_" + std::to_string(prize));
    }
    Page(page, "spinGroup.m_btnRefresh", "isInCd", "yes");
    Text(page, "spinGroup.m_btnRefresh.title", "59m07s");
    if (wheel) {
        GComponent& list =
            *At(*At(d, "mainLoader").asLoader()->component(), "containerList").asCom();
        // Rows were added above and the content may not have been measured since. Without this the
        // bottom would be taken from the old height.
        list.EnsureBoundsCorrect();
        list.scrollPane()->ScrollBottom();
    }
}

void PrizeEventPreview(GObject& d) {
    Var(d, "title", "count", "$130.00");
    // 52 of 130 dollars is 40 percent, so the bar and its text agree.
    At(d, "bar").asProgress()->SetValue(40);
    Text(d, "bar.title", "$52.00/$130.00");
}

void PrizeEventRules(GObject& d, bool end) {
    Var(d, "list.desc.text23", "email", "hello@mewvale.example");
    // The address is filled in for both shots, since it is part of the text; only the second goes
    // on to scroll down.
    if (!end) return;
    GComponent& list = *At(d, "list").asCom();
    // The list has to know its full height before it can scroll to the bottom, and filling in the
    // address may have changed it.
    list.EnsureBoundsCorrect();
    list.scrollPane()->ScrollBottom();
}
}  // namespace

// Also the backdrop Show puts behind dialogs, so a change here shows up in their pictures as well
// as in the main screen's own.
void MainScreen(GObject& m) {
    TopBar(m);
    FillBoard(m, 6);
}

// The order is that of the configuration, and callers rely on it: the prize with id n is entry n -
// 1. The file is read again on each call.
std::vector<std::string> PrizeNames() {
    std::ifstream in(kResources / "jsonmeta" / "real_prize_config.json");
    const auto config = nlohmann::json::parse(in);
    std::vector<std::string> names;
    for (const auto& prize : config.at("config"))
        names.push_back(prize.at("name").get<std::string>());
    return names;
}

// Serves as a shot and as the fill for the loading backdrop, so its two children have to exist in
// any other item used as one.
void LoadingScreen(GObject& v) {
    Var(v, "gText", "AppName", "Mewvale");
    At(v, "m_proBar").asProgress()->SetValue(42);
}

// An entry gives the name, the item's URL, whether it covers the whole screen, the fill, the
// backdrop and a fill that needs the language. A null fill leaves the item as the package has it.
// An empty backdrop means none for a full screen and the main screen for a dialog.
std::vector<Shot> Shots() {
    std::vector<Shot> shots = {
        {"loading", "ui://loading/LoadingScene", true, LoadingScreen},
        {"loading_first", "ui://loading/LoadingScene", true,
         [](GObject& v) {
             Var(v, "gText", "AppName", "Mewvale");
             Page(v, "", "isFirstOpen", "yes");
             Page(v, "mTextBtnNode.m_btn", "state", "no");
             At(v, "m_proBar").asProgress()->SetValue(7);
         }},
        {"loading_agreed", "ui://loading/LoadingScene", true,
         [](GObject& v) {
             Var(v, "gText", "AppName", "Mewvale");
             Page(v, "mTextBtnNode", "tab", "yes");
             At(v, "mTextBtnNode.m_btn").SetVisible(false);
             At(v, "m_proBar").asProgress()->SetValue(99);
         }},
        {"loading_privacy", "ui://loading/确认界面", false, nullptr, "ui://loading/LoadingScene"},
        {"main", "ui://main/MainScene", true, MainScreen},
        {"main_s16", "ui://main/MainScene", true,
         [](GObject& m) {
             // The common state goes first, and the lines after it replace parts of it, such as
             // the state of the shop button that TopBar turned on.
             TopBar(m);
             FillBoard(m, 12);
             Page(m, "quickBuyBtn", "state", "ad");
             Page(m, "autoMergeBtn", "state", "hasBuff");
             Text(m, "autoMergeBtn.durationText", "02:48");
             Page(m, "topGroup.onlineBtn", "state", "open");
             Text(m, "topGroup.onlineBtn.countdownText2", "00:00");
             Page(m, "topGroup.unlockRedeemBtn", "showRedot", "yes");
             Var(m, "topGroup.unlockRedeemBtn.rewardText2", "val", " $5");
             Page(m, "shopBtn", "state", "off");
         }},
        {"main_s25", "ui://main/MainScene", true,
         [](GObject& m) {
             TopBar(m);
             // 24 filled slots and the plus in slot 24 switch the board to its largest layout.
             FillBoard(m, 24);
             Page(m, "quickBuyBtn", "state", "buyNest");
             Page(m, "CdCatBtn", "state", "full");
             // TopBar has set this controller to "cat", so it has to be changed after that call.
             Page(m, "CdCatBtn", "type", "box");
             Page(m, "rewardX2Btn", "state", "noBuff");
             At(m, "recycleArea").SetVisible(true);
             At(m, "quickBuyBtn").SetVisible(false);
         }},
        {"main_ufo", "ui://main/MainScene", true, PassingUfo},
        // The quick-buy button on a full board: a nest to get, then every nest open.
        {"main_buy_nest", "ui://main/MainScene", true,
         [](GObject& m) {
             TopBar(m);
             FillBoard(m, 12);
             Page(m, "quickBuyBtn", "state", "buyNest");
             Page(m, "quickBuyBtn.nestOffer", "nest", "more");
         }},
        {"main_nests_full", "ui://main/MainScene", true,
         [](GObject& m) {
             TopBar(m);
             FillBoard(m, 25);
             Page(m, "quickBuyBtn", "state", "buyNest");
             Page(m, "quickBuyBtn.nestOffer", "nest", "none");
         }},
        // The idfa button shows on iOS only; both of its captions.
        {"main_idfa", "ui://main/MainScene", true,
         [](GObject& m) {
             MainScreen(m);
             At(m, "topGroup.idfaBtn").SetVisible(true);
             Page(m, "topGroup.idfaBtn", "reawrd_state", "yes");
         }},
        {"main_idfa_privacy", "ui://main/MainScene", true,
         [](GObject& m) {
             MainScreen(m);
             At(m, "topGroup.idfaBtn").SetVisible(true);
             Page(m, "topGroup.idfaBtn", "reawrd_state", "no");
             Page(m, "topGroup.idfaBtn", "red_dot", "hide");
         }},
        {"dialog_unlock_cat", "ui://main/弹窗-解锁猫", false,
         [](GObject& d) { UnlockCat(d, "on"); }},
        {"dialog_unlock_cat_off", "ui://main/弹窗-解锁猫", false,
         [](GObject& d) { UnlockCat(d, "off"); }},
        {"dialog_unlock_cat_free", "ui://main/弹窗-解锁猫", false,
         [](GObject& d) { UnlockCat(d, "onCat2"); }},
        {"dialog_unlock_cat_x2", "ui://main/弹窗-解锁猫", false,
         [](GObject& d) { UnlockCat(d, "onCat3"); }},
        {"dialog_free_upgrade", "ui://main/弹窗-免费升级", false,
         [](GObject& d) {
             Icon(d, "label1.icon", Cat(3));
             Text(d, "label1.lvText", "Lv.3");
             Text(d, "label1.nameText", "Biscuit");
             Icon(d, "label2.icon", Cat(5));
             Text(d, "label2.lvText", "Lv.5");
             Text(d, "label2.nameText", "Marshmallow");
             Var(d, "text", "catId", "15");
         }},
        {"dialog_offline", "ui://main/弹窗-离线", false,
         [](GObject& d) {
             Page(d, "", "type", "x2");
             Text(d, "rewardText", "356.2K");
         }},
        {"dialog_offline_x1", "ui://main/弹窗-离线", false,
         [](GObject& d) {
             Page(d, "", "type", "x1");
             Text(d, "rewardText", "1.28aa");
         }},
        {"dialog_ufo", "ui://main/弹窗-UFO", false,
         [](GObject& d) {
             Page(d, "videoBtn", "isFree", "free");
             Var(d, "rewardText", "cashStr", "$0.60");
             Text(d, "Cashbalance.totalCashText", "$12.40");
         }},
        {"dialog_ufo_video", "ui://main/弹窗-UFO", false,
         [](GObject& d) {
             Page(d, "videoBtn", "isFree", "video");
             Var(d, "rewardText", "cashStr", "$1,234.56");
             Text(d, "Cashbalance.totalCashText", "$12,345.67");
         }},
        {"dialog_merge_cash", "ui://main/弹窗-合成现金", false,
         [](GObject& d) {
             Var(d, "rewardText", "cashStr", "$0.35");
             Text(d, "Cashbalance.totalCashText", "$12.40");
         }},
        {"dialog_online", "ui://main/弹窗-在线奖励", false,
         [](GObject& d) {
             Var(d, "rewardText", "cashStr", "$0.30");
             Text(d, "Cashbalance.totalCashText", "$123.45");
         }},
        {"dialog_sw_reward", "ui://fs_real/PrizeRewardDialog", false,
         [](GObject& d) {
             // Entry 5 of the names is the prize with id 6, which is why the pictures below take
             // 6. The next shot pairs 10 with 11 in the same way.
             Text(d, "title", PrizeNames()[5]);
             PrizePictures(d, 6);
         }},
        {"dialog_sw_redeem", "ui://fs_real/PrizeRedeemDialog", false,
         [](GObject& d) {
             Text(d, "title", PrizeNames()[10]);
             PrizePictures(d, 11, false);
             Text(d, "goldText", "888.88mw");
         }},
        {"dialog_sw_chip", "ui://fs_real/SwChipDialog", true,
         [](GObject& d) { SwChip(d, 6, "free"); }, "ui://main/MainScene"},
        {"dialog_sw_chip_video", "ui://fs_real/SwChipDialog", true,
         [](GObject& d) { SwChip(d, 2, "no"); }, "ui://main/MainScene"},
        {"dialog_sw_prize_info", "ui://fs_real/PrizeInfoDialog", false,
         [](GObject& d) { SwPrizeInfo(d, 3, 3, 2); }},
        {"dialog_sw_prize_info_two", "ui://fs_real/PrizeInfoDialog", false,
         [](GObject& d) { SwPrizeInfo(d, 4, 2, 2); }},
        {"dialog_sw_prize_info_one", "ui://fs_real/PrizeInfoDialog", false,
         [](GObject& d) { SwPrizeInfo(d, 6, 1, 1); }},
        // The chip fly-in over the board: the banner slid in, its "+" text and a chip landing.
        {"sw_fly_in", "ui://fs_real/碎片获得", true,
         [](GObject& b) {
             // Show has just stretched the item to the full 720x1280 because the shot counts as
             // full screen. The fill brings it back to the size and place of a banner.
             b.SetSize(460, 170);
             b.SetXY(0, 627);
             Text(b, "title", "42.5");
             // The loader may show nothing, and then the banner simply keeps no picture.
             if (GComponent* shown = At(b, "iconNode.loader").asLoader()->component())
                 PrizePictures(*shown, 5);
             // The view is already on the stage when a fill runs, so its parent is there to take
             // the floating text and the chip as siblings drawn above the banner. Localising the
             // view does not reach them, which is fine for "+0.5".
             auto* parent = b.parent();
             auto word = UIPackage::CreateObjectFromURL("ui://fs_real/FloatWord");
             Text(*word, "title", "+0.5");
             parent->AddChild(word);
             word->SetXY(150, 757);
             auto chip = UIPackage::CreateObjectFromURL("ui://fs_real/PrizeChip");
             parent->AddChild(chip);
             PrizePictures(*chip, 5);
             // Placed by its centre, unlike the floating text, which is placed by its corner.
             chip->SetPivot(0.5f, 0.5f, true);
             chip->SetXY(226, 734);
         },
         "ui://main/MainScene"},
        {"dialog_buy_nest", "ui://main/弹窗-买猫窝", false, nullptr},
        {"dialog_obtain_nest", "ui://main/弹窗-获得猫窝", false, nullptr},
        {"dialog_auto_merge", "ui://main/弹窗-自动合成", false, nullptr},
        {"dialog_x2", "ui://main/弹窗-X2", false, nullptr},
        {"dialog_achievements", "ui://achievement/弹窗-成就", false, Achievements},
        {"dialog_tasks", "ui://task/弹窗-每日任务", false, Tasks},
        {"dialog_shop", "ui://shop/弹窗-商店", false, Shop},
        {"dialog_shop_end", "ui://shop/弹窗-商店", false, ShopEnd},
        {"main_test_mode", "ui://main/MainScene", true, LanguageStrip},
        {"dialog_test_tools", "ui://common/测试界面弹窗", true, TestTools, "ui://main/MainScene"},
        {"dialog_test_input", "ui://common/测试输入界面弹窗", true,
         [](GObject& d) { Text(d, "input", "BR"); }, "ui://main/MainScene"},
        {"dialog_instructions", "ui://gameIns/GamInstructionsDialog", true,
         [](GObject& p) { Instructions(p, false, Dialogs::RuleIndex::GAME_COMMON); }},
        {"dialog_instructions_end", "ui://gameIns/GamInstructionsDialog", true,
         [](GObject& p) {
             // Fills the page and scrolls to the first section; the next line then overrides that
             // position.
             Instructions(p, false, Dialogs::RuleIndex::GAME_COMMON);
             At(p, "list").asCom()->scrollPane()->ScrollBottom();
         }},
        {"dialog_instructions_lucky", "ui://gameIns/GamInstructionsDialog", true,
         [](GObject& p) { Instructions(p, true, Dialogs::RuleIndex::REAL_LUCKY); }},
        {"dialog_instructions_bubble", "ui://gameIns/GamInstructionsDialog", true,
         [](GObject& p) { Instructions(p, true, Dialogs::RuleIndex::REAL_BUBBLE); }},
        {"dialog_instructions_spin", "ui://gameIns/GamInstructionsDialog", true,
         [](GObject& p) { Instructions(p, true, Dialogs::RuleIndex::REAL_SPIN); }},
        {"dialog_instructions_spin_end", "ui://gameIns/GamInstructionsDialog", true,
         [](GObject& p) {
             Instructions(p, true, Dialogs::RuleIndex::REAL_SPIN);
             At(p, "list").asCom()->scrollPane()->ScrollBottom();
         }},
        {"dialog_redeem", "ui://redeem/提现界面", true, RedeemScreen, "", RedeemAgreement},
        {"dialog_redeem_input", "ui://redeem/弹窗_邮箱输入", false,
         [](GObject& d) { Var(d, "title", "method", "Banco Inter"); }},
        {"dialog_redeem_success", "ui://redeem/弹窗_提交成功", false, nullptr},
        {"dialog_redeem_record", "ui://redeem/提现记录界面", true, RedeemRecords},
        {"dialog_redeem_record_none", "ui://redeem/提现记录界面", true, nullptr},
        {"dialog_redeem_rules", "ui://redeem/弹窗_提现说明", false, nullptr},
        {"dialog_unlockredeem", "ui://unlockredeem/弹窗_解锁兑换奖励", false,
         [](GObject& d) { Milestones(d, "notEnough"); }},
        {"dialog_unlockredeem_review", "ui://unlockredeem/弹窗_解锁兑换奖励", false,
         [](GObject& d) { Milestones(d, "finish"); }},
        {"sw_main", "ui://fs_real/MainDialog", true,
         [](GObject& d) { PrizeEventMain(d, false, false); }},
        {"sw_main_wheel", "ui://fs_real/MainDialog", true,
         [](GObject& d) { PrizeEventMain(d, true, true); }},
        {"sw_preview", "ui://fs_real/ForeshowDialog", false, PrizeEventPreview},
        {"sw_rules", "ui://fs_real/RuleDialog", true,
         [](GObject& d) { PrizeEventRules(d, false); }},
        {"sw_rules_end", "ui://fs_real/RuleDialog", true,
         [](GObject& d) { PrizeEventRules(d, true); }},
        {"dialog_setting", "ui://setting/设置界面", false,
         [](GObject& d) { SettingScreen(d, false, false); }},
        {"dialog_setting_list", "ui://setting/设置界面", false,
         [](GObject& d) { SettingScreen(d, true, false); }},
        {"dialog_setting_test", "ui://setting/设置界面", false,
         [](GObject& d) { SettingScreen(d, false, true); }},
        // Loading a save code: a refused paste, then a code that holds a rich save.
        {"dialog_save_import", "ui://setting/SaveImportDialog", false,
         [](GObject& d) {
             Page(d, "", "state", "paste");
             // A key and not a caption. The localizer runs after the fill and looks it up in the
             // table, as with the toast's title.
             Text(d, "errorText", "save_import_damaged");
         }},
        {"dialog_save_import_confirm", "ui://setting/SaveImportDialog", false,
         [](GObject& d) {
             Page(d, "", "state", "confirm");
             Var(d, "foundText", "date", "2026-12-24");
             Var(d, "levelText", "level", "37");
             Text(d, "goldText", "123.45ab");
         }},
        // The rating prompt asking, then after three and after five stars.
        {"dialog_evaluate", "ui://evaluate/评分引导界面", false, nullptr},
        {"dialog_evaluate_feedback", "ui://evaluate/评分引导界面", false,
         [](GObject& d) { RatedPrompt(d, 3); }},
        {"dialog_evaluate_store", "ui://evaluate/评分引导界面", false,
         [](GObject& d) { RatedPrompt(d, 5); }},
        {"toast", "ui://common/新通用提示", false,
         [](GObject& t) { Text(t, "title", "LackEmptyNest"); }},
        {"banner", "ui://common/大奖励提示", false,
         [](GObject& b) {
             Icon(b, "icon", Cat(12));
             Text(b, "title", "Lv.12  Tofu");
         }},
        // A cat bought in the shop, with the longest name.
        {"banner_shop", "ui://common/大奖励提示", false,
         [](GObject& b) {
             Icon(b, "icon", Cat(48));
             Text(b, "title", "Lv.48  " + CatName(48));
         }},
        {"banner_achieve", "ui://common/大奖励提示", false,
         [](GObject& b) {
             Page(b, "", "type", "achieve");
             Icon(b, "icon", Cat(9));
             Text(b, "title", "Lv.9");
         }},
    };
    // One picture per guide step, placed as the guide places them: the tip above the quick-buy
    // button, below the trophy button at the top (step 1005), the closing message in the middle.
    const char* guidePages[] = {"1001", "1002", "1003",   "1004",
                                "1005", "1006", "1007on", "1007off"};
    for (const char* page : guidePages) {
        // Step 1005 is the only one that points at the top of the screen; the others that point at
        // something use the quick-buy button.
        const bool top = std::string(page) == "1005";
        // Tests the prefix, so both 1007on and 1007off count as closing.
        const bool closing = std::string(page).rfind("1007", 0) == 0;
        // The fill runs long after the loop has moved on, so it captures its values by copy.
        // `page` is a pointer to a string literal, which outlives the table.
        shots.push_back(
            {std::string("guide_") + page, "ui://main/指引页面", true,
             [page, top, closing](GObject& g) {
                 using Dialogs::GuideDialog;
                 Page(g, "tips", "guide", page);
                 const Platform::Vec2 screen{720, 1280};
                 // The element and the frame 30 pixels larger around it.
                 const Platform::FRect element = top ? Platform::FRect{589, 117, 138, 154}
                                                     : Platform::FRect{195, 1105, 330, 170};
                 // The middle of the element: 195 + 165 = 360 and 1105 + 85 = 1190 for the button,
                 // 658 and 194 at the top. The closing message uses the middle of the screen
                 // instead.
                 const Platform::Vec2 centre =
                     closing ? Platform::Vec2{360, 640}
                             : Platform::Vec2{element.x + element.w / 2, element.y + element.h / 2};
                 GObject& frame = At(g, "maskLayer.maskSprite");
                 // 15 pixels on each side make up the 30 added to the size, so the frame stays
                 // centred on the element: for the button it starts at (180, 1090) and measures
                 // 360x200.
                 frame.SetXY(element.x - 15, element.y - 15);
                 frame.SetSize(element.w + 30, element.h + 30);
                 frame.SetVisible(!closing);
                 // The real guide's own placement is used here. The closing step passes no height,
                 // since there is no element to keep clear of.
                 GuideDialog::PlaceTips(*At(g, "tips").asCom(), screen, centre,
                                        closing ? 0 : element.h, 0, !closing);
                 GObject& finger = At(g, "finger");
                 // The finger starts 30 pixels to the right of the centre, at x 390 for the
                 // button, and the guide's own rule then keeps it on the screen.
                 const Platform::Vec2 at =
                     GuideDialog::KeepFingerInside(finger, {centre.x + 30, centre.y}, screen);
                 finger.SetXY(at.x, at.y);
                 finger.SetVisible(!closing);
             },
             "ui://main/MainScene"});
    }
    return shots;
}

ScreenStage::ScreenStage(WindowSize window)
    : renderer_(window.width, window.height, Platform::Vec2{720, 1280}) {
    // The root gets a bare pointer to the rasterizer, so that is created first and has to live as
    // long as the root does.
    rasterizer_ = Platform::TtfTextRasterizer::FromResources(kResources);
    root_ = std::make_shared<GRoot>(&renderer_, rasterizer_.get());
    // Packages are looked up below this folder, so it is set before the first one is added.
    UIPackage::SetResourceRoot(kResources);
    for (const auto& name : kPackages)
        UIPackage::AddPackage(name);
}

// The root and its objects go first, while the packages they were made from are still loaded. The
// package list, the object factory and the UI context are shared by the whole process, so they are
// emptied for the next stage or UI host.
ScreenStage::~ScreenStage() {
    root_->Dispose();
    root_.reset();
    UIPackage::RemoveAllPackages();
    UIObjectFactory::Clear();
    UIContext::Reset();
}

// Leaves the view ready to draw and returns it for further changes. The reference holds until the
// next Show or Clear, which disposes of the view.
GObject& ScreenStage::Show(const Shot& shot, const Localizer& localizer) {
    Clear();
    // Comes before any object is created, so the backdrop and the view both pick up the font.
    localizer.UseFont();
    view_ = UIPackage::CreateObjectFromURL(shot.url);
    // An unknown URL throws with its name, before anything has been put on the stage.
    if (view_ == nullptr) throw std::runtime_error("no item " + shot.url);
    // A named backdrop wins. Without one, "main" as a full screen gets none, while "toast" gets
    // the main screen.
    const std::string under = !shot.backdrop.empty() ? shot.backdrop
                              : shot.fullScreen      ? ""
                                                     : "ui://main/MainScene";
    if (!under.empty()) {
        GObjectPtr backdrop = UIPackage::CreateObjectFromURL(under);
        root_->AddChild(backdrop);
        backdrop->SetSize(720, 1280);
        // Two backdrops are known. Anything but the main screen is filled as a loading screen, so
        // a third kind would need its own branch.
        if (under == "ui://main/MainScene") {
            MainScreen(*backdrop);
        } else {
            LoadingScreen(*backdrop);
        }
        localizer.Apply(*backdrop);
        // Shown after the backdrop and before the view is added, so it lies between the two. Full
        // screens with a backdrop go without it.
        if (!shot.fullScreen) root_->ShowModalLayer();
    }
    root_->AddChild(view_);
    if (shot.fullScreen) {
        // Sized before the fill, because some fills measure lists in the view, such as the
        // cash-out screen when it works out its tiles.
        view_->SetSize(720, 1280);
    } else {
        view_->Center();
    }
    if (shot.fill) shot.fill(*view_);
    // After the fill, so texts it has set are translated too.
    localizer.Apply(*view_);
    // Last of the changes, because it lays out texts whose translated width has to be known.
    if (shot.localFill) shot.localFill(*view_, localizer.lang());
    // This class advances the root nowhere else, so this single step is all the time a view gets
    // before it is drawn.
    root_->Update(0.5f);
    return *view_;
}

void ScreenStage::Draw() {
    // An opaque dark colour fills the frame first, so areas the view leaves open look the same in
    // each picture.
    renderer_.BeginFrame({40, 30, 24, 255});
    root_->Draw();
    renderer_.EndFrame();
}

// Draws a fresh frame before saving, so changes made to the view after Show are in the picture and
// callers need not call Draw themselves.
bool ScreenStage::Save(const std::filesystem::path& file, std::string& error) {
    Draw();
    return Platform::Screenshot::Save(renderer_, file, error);
}

void ScreenStage::Clear() {
    // The modal layer is taken down before the children are disposed of, so that pass deals with
    // the backdrop and the view alone.
    root_->HideModalLayer();
    root_->RemoveChildren(true);
    // Drops the stage's own hold on the view, which has been disposed of with the other children
    // by then.
    view_.reset();
}

}  // namespace Mewvale::Testing::Screens
