#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "sim/BalanceRun.h"

namespace Sim {

// The text outputs of a simulation: the samples as CSV and the time to reach the milestone
// levels per profile.
class BalanceReport {
  public:
    static constexpr std::array<int, 6> kMilestones = {5, 10, 20, 30, 40, 50};

    // One header line, then one line per sample of every run: profile, time in seconds,
    // level, gold, gold per second, open nests, board fill (0..1).
    static void WriteCsv(const std::vector<BalanceRun>& runs, std::ostream& out);
    // A Markdown table: one row per profile, one column per milestone level; "–" for a level
    // not reached within the span.
    static void WriteLevelTable(const std::vector<BalanceRun>& runs, std::ostream& out);
    // For the profiles that leave the app: how much the board's income grows, on average
    // over the sessions after the first day, in the first minute back (spending what the
    // time away paid) and in the rest of the session (play). A Markdown table.
    static void WriteReturnTable(const std::vector<BalanceRun>& runs, std::ostream& out);
    struct ReturnFigures {
        int sessions = 0;
        double returnGrowth = 1;  // geometric mean factor
        double playGrowth = 1;
    };
    static ReturnFigures Returns(const BalanceRun& run);
    // "45 s", "12 min", "2.3 h", "4.5 d": a duration as the table shows it.
    static std::string FormatDuration(int64_t seconds);
    // log10 of a non-negative decimal integer text (0 for "0" or anything that is not one).
    static double Log10OfDecimal(const std::string& digits);
};

}  // namespace Sim
