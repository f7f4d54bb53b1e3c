/*
 * Turns finished runs into text: a CSV of the samples, a table of the time to each milestone level
 * and a table of income growth per session. The duration and logarithm helpers also serve the
 * command, the chart and the simulator, so a change to them shows there too.
 */
#include "sim/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace Sim {

void BalanceReport::WriteCsv(const std::vector<BalanceRun>& runs, std::ostream& out) {
    out << "profile,time_s,level,gold,gold_per_s,nests_open,board_fill\n";
    char fill[16];
    for (const auto& run : runs) {
        for (const auto& s : run.samples) {
            std::snprintf(fill, sizeof fill, "%.3f", s.boardFill());
            out << run.profile << ',' << s.time << ',' << s.level << ',' << s.gold << ','
                << s.goldPerSecond << ',' << s.nestsOpen << ',' << fill << '\n';
        }
    }
}

void BalanceReport::WriteLevelTable(const std::vector<BalanceRun>& runs, std::ostream& out) {
    out << "| profile |";
    for (int level : kMilestones)
        out << " level " << level << " |";
    out << "\n|---|";
    // One separator cell per milestone, to match the header and the rows.
    for (size_t i = 0; i < kMilestones.size(); ++i)
        out << "---|";
    out << '\n';
    for (const auto& run : runs) {
        out << "| " << run.profile << " |";
        for (int level : kMilestones) {
            // A level that was jumped over shows the time of the next higher one reached: going
            // from 9 straight to 11 fills the level 10 column with the time of 11.
            const int64_t t = run.TimeToLevel(level);
            out << ' ' << (t < 0 ? std::string("–") : FormatDuration(t)) << " |";
        }
        out << '\n';
    }
}

BalanceReport::ReturnFigures BalanceReport::Returns(const BalanceRun& run) {
    ReturnFigures f;
    // The incomes are log10 values, so a difference is the logarithm of a growth factor and its
    // mean leads to the geometric mean: factors 2 and 8 give (0.301 + 0.903) / 2 = 0.602, hence 4.
    double back = 0, play = 0;
    for (const auto& s : run.sessions) {
        // The first day is the game's quick start; the last level ends the pacing.
        if (s.start < 86400) continue;
        ++f.sessions;
        back += s.incomeAfterReturn - s.incomeAtStart;
        play += s.incomeAtEnd - s.incomeAfterReturn;
    }
    // With no session counted, both factors keep their default of 1.
    if (f.sessions > 0) {
        f.returnGrowth = std::pow(10.0, back / f.sessions);
        f.playGrowth = std::pow(10.0, play / f.sessions);
    }
    return f;
}

void BalanceReport::WriteReturnTable(const std::vector<BalanceRun>& runs, std::ostream& out) {
    out << "| profile | sessions after day 1 | income × on return | income × by the session's play "
           "|\n"
        << "|---|---|---|---|\n";
    char line[160];
    for (const auto& run : runs) {
        const auto f = Returns(run);
        // A profile that never leaves the app has one session starting at 0, so it gets no row.
        if (f.sessions == 0) continue;
        std::snprintf(line, sizeof line, "| %s | %d | %.2f | %.2f |\n", run.profile.c_str(),
                      f.sessions, f.returnGrowth, f.playGrowth);
        out << line;
    }
}

std::string BalanceReport::FormatDuration(int64_t seconds) {
    char text[32];
    // Each unit lasts until two of the next are full: 119 gives "119 s", 120 gives "2 min" and
    // 7200 gives "2.0 h".
    if (seconds < 120) {
        std::snprintf(text, sizeof text, "%lld s", static_cast<long long>(seconds));
    } else if (seconds < 2 * 3600) {
        std::snprintf(text, sizeof text, "%.0f min", static_cast<double>(seconds) / 60.0);
    } else if (seconds < 2 * 86400) {
        std::snprintf(text, sizeof text, "%.1f h", static_cast<double>(seconds) / 3600.0);
    } else {
        std::snprintf(text, sizeof text, "%.1f d", static_cast<double>(seconds) / 86400.0);
    }
    return text;
}

double BalanceReport::Log10OfDecimal(const std::string& digits) {
    size_t start = 0;
    while (start < digits.size() && digits[start] == '0')
        ++start;
    // Empty text and plain zeros end here, before a logarithm of zero could arise.
    if (start == digits.size()) return 0.0;
    for (size_t i = start; i < digits.size(); ++i)
        if (digits[i] < '0' || digits[i] > '9') return 0.0;
    // The leading digits carry the fraction; the length carries the rest.
    const size_t lead = std::min<size_t>(15, digits.size() - start);
    // Fifteen digits fit a double exactly and keep stod in range however long the number is. For
    // 1234567890123456789 the first 15 digits give 14.09, and the 4 left out make it 18.09.
    const double mantissa = std::stod(digits.substr(start, lead));
    return std::log10(mantissa) + static_cast<double>(digits.size() - start - lead);
}

}  // namespace Sim
