#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/SDialog.h"
#include "ui/instructions/RuleIndex.h"

namespace Toolkit {
class GComponent;
class GList;
}  // namespace Toolkit

namespace Dialogs {

// The rules page, full screen: the general rules and, while the prize event is open, its
// three sections with the chances of each prize. Argument: the RuleIndex of the section to
// show first (or its int value); the general rules without one. The page makes room for the
// screen's notch and scrolls so that the section starts at the top.
class GameInstructionsDialog final : public Master::SDialog {
  public:
    static constexpr const char* PKGName = "gameIns";
    static constexpr const char* kResName = "GamInstructionsDialog";

    // The chances shown for prizes 1 to 11, in percent. Display values only: the draws
    // themselves belong to the sweepstakes module.
    struct PrizeOdds {
        double bubble;     // a prize bubble
        double spin;       // the wheel's first ten fillings
        double spinLater;  // the wheel's later fillings
    };
    static constexpr int kOddsRows = 11;
    static const std::array<PrizeOdds, kOddsRows>& Odds();
    // A chance as the tables show it: at most three decimals, then "%" (24 → "24%").
    static std::string FormatOdds(double percent);

    // Fills a page made from the package: appends the sections to its rule list, each made
    // from the package (the general rules, and with prize names, prize 1 first, the three
    // sections of the prize event with their tables), then fits the list and its scrolled
    // item to them. Returns the sections by index.
    static std::map<RuleIndex, Toolkit::GComponent*> BuildPage(
        Toolkit::GComponent& page, const std::vector<std::string>& prizeNames);
    // Sets the numbers the texts of the sections speak of from the game's own values.
    static void ShowGameFacts(const std::map<RuleIndex, Toolkit::GComponent*>& sections);

    Toolkit::GList* scorllList() const { return _scorllList; }
    Toolkit::GList* rulesList() const { return _rulesList; }
    const std::map<RuleIndex, Toolkit::GComponent*>& itemDic() const { return _itemDic; }
    RuleIndex initIndex() const { return _initIndex; }
    // The scroll position that puts the section at the top of the page, below the margin the
    // page has above its first section (never above 0); -1 when the page does not show it.
    float SectionScrollY(RuleIndex index) const;

  protected:
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

  private:
    // The prize names while the prize event is open; empty otherwise.
    static std::vector<std::string> OpenPrizeNames();
    void MakeRoomForNotch();

    Toolkit::GList* _scorllList = nullptr;
    Toolkit::GList* _rulesList = nullptr;
    Toolkit::GComponent* _content = nullptr;
    std::map<RuleIndex, Toolkit::GComponent*> _itemDic;
    RuleIndex _initIndex = RuleIndex::GAME_COMMON;
};

}  // namespace Dialogs
