#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace App {

// The options of the game's command line. The parser's header is heavy, so only
// CommandLine.cpp includes it.
struct CommandLine {
    bool headless = false;
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::optional<int64_t> clockStart;
    std::optional<double> seconds;
    bool gallery = false;
    std::string script;
    std::string shots;
    std::string remote;
    std::string sdk = "stub";
    std::vector<std::string> sdkOptions;
    bool testMode = false;
    bool verbose = false;
    std::string exportSave;
    std::string importSave;
    std::string simulate;
    std::string profile = "all";
    std::string simOut;

    // The options, or the exit code when the process ends here: 0 after --help or --version,
    // the parser's code after a bad command line (the message is printed either way).
    static std::variant<CommandLine, int> Parse(int argc, char** argv);
};

}  // namespace App
