/*
 * Builds the scrolling rules page and opens it at a requested section. InitData keeps the wanted
 * index, OnInit makes the page and remembers its nested lists, and OnEnter shifts it for the
 * notch, has BuildPage append the sections, writes the game's numbers into them and scrolls last,
 * because the scroll position depends on the finished layout. ShowGameFacts and SectionScrollY
 * find their sections through the map that BuildPage returns. A part the package lacks is skipped
 * or logged, so the rest of the page can still be shown.
 */
#include "ui/instructions/GameInstructionsDialog.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>

#include "economy/NestPresenter.h"
#include "economy/records/NumConfig.h"
#include "features/offline/OfflinePresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/Util.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/ScrollPane.h"
#include "platform/toolkit/UIPackage.h"
#include "sdk/SdkMgr.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/mgr/SwFuncController.h"

namespace Dialogs {

using Master::Util;

namespace {

constexpr const char* Tag = "GameInstructions";

// Null both when the path leads nowhere and when the child is not a text field, so callers test
// one pointer and skip that text.
Toolkit::GTextField* TextAt(Toolkit::GComponent& section, std::string_view path) {
    Toolkit::GObject* child = section.GetChildByPath(path);
    return child ? child->asTextField() : nullptr;
}

// One table of chances: a row per prize, in prize order, on alternating colours.
void FillOdds(Toolkit::GComponent& section, const std::vector<std::string>& prizeNames,
              bool withLater) {
    Toolkit::GObject* child = section.GetChild("list");
    Toolkit::GList* list = child ? child->asList() : nullptr;
    if (!list) {
        Util::LogErrorLine(std::string(Tag) + ": no table in " + section.name());
        return;
    }
    const auto& odds = GameInstructionsDialog::Odds();
    // A prize list longer than the table shows the prizes the table has chances for; a
    // shorter one shows only its own prizes.
    const size_t rows = std::min(prizeNames.size(), odds.size());
    // Prizes and chances are paired by position alone: prizeNames[0] goes with the first line of
    // Odds() in "row1" on colour page "1", prizeNames[1] with the second in "row2" on page "2",
    // and then the pages repeat.
    for (size_t i = 0; i < rows; ++i) {
        Toolkit::GObject* item = list->AddItemFromPool();
        Toolkit::GComponent* row = item ? item->asCom() : nullptr;
        if (!row) return;
        row->SetName("row" + std::to_string(i + 1));
        if (auto* color = row->GetController("color"))
            color->SetSelectedPage(i % 2 == 0 ? "1" : "2");
        if (auto* name = TextAt(*row, "title1")) name->SetText(prizeNames[i]);
        const auto& prize = odds[i];
        // title2 holds the bubble chance in the bubble table and the first wheel chance in the
        // wheel's table; only the latter also fills title3.
        if (auto* chance = TextAt(*row, "title2"))
            chance->SetText(
                GameInstructionsDialog::FormatOdds(withLater ? prize.spin : prize.bubble));
        if (withLater) {
            if (auto* later = TextAt(*row, "title3"))
                later->SetText(GameInstructionsDialog::FormatOdds(prize.spinLater));
        }
    }
    // The table is fitted to its rows here, before BuildPage fits the rule list that holds it.
    list->ResizeToFit(static_cast<int>(rows));
}

// The parts of a page: the outer list, its one item and the rule list inside it.
struct PageParts {
    Toolkit::GList* list = nullptr;
    Toolkit::GComponent* content = nullptr;
    Toolkit::GList* rules = nullptr;
};

// Walks down one level at a time, and a missing level leaves those below it null. A non-null rules
// pointer therefore also proves list and content, which BuildPage relies on when it checks rules
// alone.
PageParts FindParts(Toolkit::GComponent& page) {
    PageParts parts;
    Toolkit::GObject* list = page.GetChild("list");
    parts.list = list ? list->asList() : nullptr;
    Toolkit::GObject* content =
        parts.list && parts.list->numChildren() > 0 ? parts.list->GetChildAt(0) : nullptr;
    parts.content = content ? content->asCom() : nullptr;
    Toolkit::GObject* rules = parts.content ? parts.content->GetChild("ruleList") : nullptr;
    parts.rules = rules ? rules->asList() : nullptr;
    return parts;
}

}  // namespace

const std::array<GameInstructionsDialog::PrizeOdds, GameInstructionsDialog::kOddsRows>&
GameInstructionsDialog::Odds() {
    // Row order is prize order and the columns follow PrizeOdds, so prize 1 shows 2.3% for a
    // bubble, 2.7% for the wheel and 5.2% for its later fillings. With fewer rows than kOddsRows
    // the remaining ones would be zeros and show as 0%.
    static const std::array<PrizeOdds, kOddsRows> odds = {{
        {2.3, 2.7, 5.2},
        {3.5, 4.5, 3.7},
        {3.2, 3.2, 2.3},
        {7.1, 7.3, 3.5},
        {6.4, 6.0, 7.3},
        {12.1, 11.3, 15.0},
        {8.6, 8.0, 15.0},
        {3.9, 4.0, 4.0},
        {13.0, 13.0, 10.0},
        {16.0, 17.0, 13.0},
        {24.0, 23.0, 21.0},
    }};
    return odds;
}

std::string GameInstructionsDialog::FormatOdds(double percent) {
    // Through the nearest thousandth, so binary noise never shows as a fourth decimal.
    const double thousandths = std::round(percent * 1000.0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", thousandths / 1000.0);
    std::string text = buf;
    // The text has a decimal point, so the loop stops there at the latest and cannot eat the zeros
    // of a whole number: 12.1 goes from "12.100" to "12.1", and 10.0 from "10.000" through "10."
    // to "10".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.0001 rounds to minus zero and prints as "-0.000", which the
    // trimming leaves as "-0".
    if (text == "-0") text = "0";
    return text + "%";
}

std::map<RuleIndex, Toolkit::GComponent*> GameInstructionsDialog::BuildPage(
    Toolkit::GComponent& page, const std::vector<std::string>& prizeNames) {
    std::map<RuleIndex, Toolkit::GComponent*> sections;
    const PageParts parts = FindParts(page);
    if (!parts.rules) {
        Util::LogErrorLine(std::string(Tag) + ": no rule list in " + page.name());
        return sections;
    }
    // The margin has to be measured before the first section is added, while the heights are still
    // the package's own.
    Toolkit::GList& rules = *parts.rules;
    // The scrolled item keeps the margin below the rule list that the package gives it.
    const float margin = std::max(0.0f, parts.content->height() - (rules.y() + rules.height()));
    // Appends one section and enters it in the map under its index. A section that cannot be made
    // is logged and stays out of the map, so later lookups treat it as not shown.
    auto add = [&](RuleIndex index) -> Toolkit::GComponent* {
        const std::string name(RuleSectionName(index));
        Toolkit::GObject* item = rules.AddItemFromPool(Toolkit::UIPackage::MakeURL(PKGName, name));
        Toolkit::GComponent* section = item ? item->asCom() : nullptr;
        if (!section) {
            Util::LogErrorLine(std::string(Tag) + ": could not create " + name);
            return nullptr;
        }
        section->SetName(name);
        sections[index] = section;
        return section;
    };
    if (auto* common = add(RuleIndex::GAME_COMMON)) {
        // The money amounts of the general rules where a text speaks of them.
        if (auto* text = TextAt(*common, "text1"))
            text->SetVar("cash", "0.1").SetVar("cash2", "0.01").FlushVars();
    }
    // Without prize names the page keeps the general rules alone. The tables are filled before the
    // rule list is fitted, so that the fit sees the sections with their rows in place.
    if (!prizeNames.empty()) {
        add(RuleIndex::REAL_LUCKY);
        if (auto* bubble = add(RuleIndex::REAL_BUBBLE)) FillOdds(*bubble, prizeNames, false);
        if (auto* spin = add(RuleIndex::REAL_SPIN)) FillOdds(*spin, prizeNames, true);
    }
    rules.ResizeToFit(rules.numItems());
    // With the list at y 20, a height of 900 and an item 1000 high, the margin is 80; once the
    // list has grown to 2400 the item becomes 20 + 2400 + 80 = 2500 high.
    parts.content->SetHeight(rules.y() + rules.height() + margin);
    parts.list->EnsureBoundsCorrect();
    return sections;
}

void GameInstructionsDialog::ShowGameFacts(
    const std::map<RuleIndex, Toolkit::GComponent*>& sections) {
    const auto& num = JsonMeta::numConfig();
    struct Fact {
        RuleIndex section;
        const char* text;
        const char* var;
        int64_t value;
    };
    // One line per variable, so a text with two numbers has two lines: boxText takes both lv and
    // up. Durations are divided as integers, which drops a remainder: 5400 / 3600 would show 1
    // hour.
    const Fact facts[] = {
        {RuleIndex::GAME_COMMON, "freeText", "seconds",
         static_cast<int64_t>(GameConst::CdCat_interval)},
        {RuleIndex::GAME_COMMON, "boxText", "lv", num.box_open_catLv},
        {RuleIndex::GAME_COMMON, "boxText", "up", num.box_catLv_deltaLv},
        {RuleIndex::GAME_COMMON, "nestText", "count", Presenter::NestPresenter::MAX_NEST_COUNT},
        {RuleIndex::GAME_COMMON, "autoText", "lv", num.autoMerge_open_catLv},
        {RuleIndex::GAME_COMMON, "autoText", "minutes", GameConst::buff_duration_auto_merge / 60},
        {RuleIndex::GAME_COMMON, "x2Text", "lv", num.rewardX2_open_catLv},
        {RuleIndex::GAME_COMMON, "x2Text", "hours", GameConst::buff_duration_gold_X2 / 3600},
        {RuleIndex::GAME_COMMON, "awayText", "hours", GameConst::offlineTime_max / 3600},
        {RuleIndex::GAME_COMMON, "awayText", "doubleHours",
         Presenter::OfflinePresenter::kDoubleOfferFrom / 3600},
        {RuleIndex::GAME_COMMON, "shopText", "lv", num.shop_open_catLv},
        {RuleIndex::REAL_LUCKY, "ruleText", "lv", num.sw_open_catLv},
    };
    for (const Fact& fact : facts) {
        // While the event is closed there is no REAL_LUCKY section, and its line is passed over.
        auto it = sections.find(fact.section);
        if (it == sections.end() || !it->second) continue;
        if (auto* text = TextAt(*it->second, fact.text))
            text->SetVar(fact.var, std::to_string(fact.value)).FlushVars();
    }
}

void GameInstructionsDialog::InitData(const Args& args) {
    if (args.empty()) return;
    if (const auto* index = std::any_cast<RuleIndex>(&args[0])) {
        _initIndex = *index;
    } else if (const auto* value = std::any_cast<int>(&args[0])) {
        // The number is not checked against the enum. 3 opens REAL_BUBBLE, while a value without a
        // section, such as 9, is simply not found later and the page stays at its top.
        _initIndex = static_cast<RuleIndex>(*value);
    } else {
        _initIndex = TryGetArgs<RuleIndex>(args, 0, RuleIndex::GAME_COMMON);
    }
}

void GameInstructionsDialog::OnInit() {
    SetContentWith(PKGName, kResName, FixMode::Full);
    if (!contentPane()) return;
    const PageParts parts = FindParts(*contentPane());
    _scorllList = parts.list;
    _content = parts.content;
    _rulesList = parts.rules;
}

void GameInstructionsDialog::OnEnter() {
    MakeRoomForNotch();
    if (!contentPane()) return;
    _itemDic = BuildPage(*contentPane(), OpenPrizeNames());
    for (const auto& [index, section] : _itemDic)
        Master::LanguageMgr::AddObserver(section);
    ShowGameFacts(_itemDic);

    const float y = SectionScrollY(_initIndex);
    Util::LogDebug(Tag, "show section=" + std::to_string(static_cast<int>(_initIndex)),
                   "scrollY=" + std::to_string(static_cast<int>(std::lround(y))));
    // A section the page does not show leaves the page at its top.
    if (y < 0) return;
    // A position of 0 or more means that the rule list was found, and FindParts reaches it only
    // through the outer list, so _scorllList is not null here.
    if (auto* pane = _scorllList->scrollPane()) pane->SetPosY(y, true);
}

void GameInstructionsDialog::InitTouchListener() {
    AddButtonClick("closeBtn", [this] { Close(); });
}

// A section's y counts from the rule list, not from the scrolled item. Leaving the list's own y
// out of the sum keeps that margin visible: with the list at 20 and a section at 1500, the page
// scrolls to 1500 and the section appears 20 below the top.
float GameInstructionsDialog::SectionScrollY(RuleIndex index) const {
    auto it = _itemDic.find(index);
    if (it == _itemDic.end() || !it->second || !_rulesList || !_content) return -1;
    // The rule list's own top margin stays above every section, as above the first.
    return std::max(0.0f, _content->y() + it->second->y());
}

// The order of the names matters, because FillOdds matches them to the chances by position and the
// ids are dropped here.
std::vector<std::string> GameInstructionsDialog::OpenPrizeNames() {
    auto& sweepstakes = Real::SwMgr::instance();
    if (!sweepstakes.FuncController->IsFunOpen()) return {};
    std::vector<std::string> names;
    for (const auto& [id, info] : sweepstakes.GetPrizeInfos())
        names.push_back(info.name);
    return names;
}

void GameInstructionsDialog::MakeRoomForNotch() {
    // A negative inset is no inset.
    const float notch = static_cast<float>(std::max(0, Sdk::SdkMgr::Instance().GetNotchScreen()));
    if (notch <= 0 || !contentPane()) return;
    if (Toolkit::GObject* bar = contentPane()->GetChild("topBar"))
        bar->SetHeight(bar->height() + notch);
    // The list moves down and shrinks by the same amount, so its bottom edge stays put: y 100 and
    // height 1180 with a notch of 60 become 160 and 1120, both ending at 1280.
    if (_scorllList) {
        _scorllList->SetY(_scorllList->y() + notch);
        _scorllList->SetHeight(std::max(0.0f, _scorllList->height() - notch));
    }
}

}  // namespace Dialogs
