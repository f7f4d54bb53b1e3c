#pragma once

#include <string_view>

namespace Dialogs {

// A section of the rules page; the value is the index other screens open the page with.
enum class RuleIndex : int {
    GAME_COMMON = 1,
    REAL_LUCKY = 2,
    REAL_BUBBLE = 3,
    REAL_SPIN = 4,
};

// The package component of a section ("Rule_Common"); empty for a value outside the list.
constexpr std::string_view RuleSectionName(RuleIndex index) {
    switch (index) {
        case RuleIndex::GAME_COMMON:
            return "Rule_Common";
        case RuleIndex::REAL_LUCKY:
            return "Rule_LuckyPackage";
        case RuleIndex::REAL_BUBBLE:
            return "Rule_PuzzleBubbles";
        case RuleIndex::REAL_SPIN:
            return "Rule_LuckySpin";
    }
    return {};
}

}  // namespace Dialogs
