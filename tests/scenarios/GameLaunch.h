#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Mewvale::Scenarios {

// One launch of the real game binary, headless, playing a script over a data folder.
class GameLaunch {
  public:
    struct Options {
        // Empty: no --data-dir, the game's default folder.
        std::filesystem::path dataDir;
        // The script to play; empty: a plain headless run of `seconds`.
        std::filesystem::path script;
        double seconds = 3.0;
        int64_t clock = 0;
        uint64_t seed = 1;
        // Where the child's output goes (stdout.txt, stderr.txt).
        std::filesystem::path workDir;
        // False: the game in its window (needs a display), without --clock.
        bool headless = true;
        // Launch options after the others ("--test-mode", "--verbose").
        std::vector<std::string> extraArgs;
        // Environment changes of the child: a value sets the variable, nothing removes it.
        std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    };

    struct Result {
        // The exit code, or -1 when the process did not end by itself.
        int exitCode = -1;
        std::string out;
        std::string err;
        // Every `dump` line of stdout, in order.
        std::vector<nlohmann::json> dumps;
        // The first stdout line that is not a dump; stdout carries nothing else.
        std::string strayOutput;
    };

    static Result Run(const Options& options);

    // The JSON lines of a stdout text; a line that is not JSON makes `bad` non-empty.
    static std::vector<nlohmann::json> ParseDumps(const std::string& out, std::string& bad);
};

}  // namespace Mewvale::Scenarios
