#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Sim {

// The state of the game at one moment of a simulated run. Gold figures are decimal text, so
// this header needs no big numbers.
struct BalanceSample {
    int64_t time = 0;  // seconds since the start of the run
    int level = 0;     // highest cat level reached
    std::string gold;
    std::string goldPerSecond;  // the board's income, double gold not included
    int nestsOpen = 0;
    int nestsFilled = 0;  // open nests holding a cat, a box or a chip

    double boardFill() const {
        return nestsOpen > 0 ? static_cast<double>(nestsFilled) / nestsOpen : 0.0;
    }
};

// One session of a profile that leaves the app between sessions: the board's income (log10
// of gold per second) when it opens, after its first minute (what the time away paid is
// spent) and when it closes.
struct BalanceSession {
    int64_t start = 0;
    double incomeAtStart = 0;
    double incomeAfterReturn = 0;
    double incomeAtEnd = 0;
};

// One profile played over a span.
struct BalanceRun {
    std::string profile;
    int64_t span = 0;
    int64_t playedSeconds = 0;  // seconds with the app open
    std::vector<BalanceSample> samples;
    // Seconds of the run until each highest level was first reached.
    std::map<int, int64_t> reachedAt;
    std::vector<BalanceSession> sessions;

    // Seconds until `level` was reached, or -1 within the span.
    int64_t TimeToLevel(int level) const {
        auto it = reachedAt.lower_bound(level);
        return it == reachedAt.end() ? -1 : it->second;
    }
};

}  // namespace Sim
