#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace Sim {

// `mewvale --simulate SPAN --profile NAME --out DIR`: plays the profiles, writes
// balance.csv, balance.svg, balance.png and levels.md (the time-to-level table) into DIR and
// prints the table. Bad arguments are refused before anything is written.
class BalanceCommand {
  public:
    struct Request {
        std::string span;
        std::string profile = "all";
        std::filesystem::path outDir;
        std::filesystem::path resourceDir;
        uint64_t seed = 1;
    };

    // Exit code: 0 done, 2 bad arguments, 1 an output could not be written.
    static int Run(const Request& request, std::ostream& out, std::ostream& err);
};

}  // namespace Sim
