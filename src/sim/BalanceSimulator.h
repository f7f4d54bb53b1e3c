#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "sim/BalanceRun.h"
#include "sim/SimProfile.h"

namespace Sim {

// Plays a profile through the game's own presenters and board rules in a world of its own,
// without views: one frame per second of game time while the app is open (nothing the
// simulated player does depends on frames), and the app closed between sessions so that the
// game pays the absence itself (offline gold, free cats of the time away).
class BalanceSimulator {
  public:
    struct Options {
        std::filesystem::path resourceDir;
        // A folder for the run's saved game; emptied before and removed after each run.
        std::filesystem::path workDir;
        uint64_t seed = 1;
        // The wall clock at the start: 2026-03-10 12:00:00 UTC unless set.
        int64_t clockStart = 1773144000;
        // Seconds between two samples; 0 picks about 600 samples over the span.
        int64_t sampleEvery = 0;
    };

    explicit BalanceSimulator(Options options);
    ~BalanceSimulator();
    BalanceSimulator(const BalanceSimulator&) = delete;
    BalanceSimulator& operator=(const BalanceSimulator&) = delete;

    // Needs GameModules installed and no world existing; leaves none behind.
    BalanceRun Run(const SimProfile& profile, int64_t span);

  private:
    class Play;
    Options _options;
};

}  // namespace Sim
