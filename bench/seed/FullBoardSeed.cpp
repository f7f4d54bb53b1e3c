// Writes the full-board save that the whole-process benchmark plays ten minutes over
// (bench/scenarios/full_board.sh).

#include <CLI/CLI.hpp>
#include <cstdint>
#include <iostream>
#include <string>

#include "FullBoardSave.h"
#include "platform/engine/Log.h"

// Passes the command line's values to Bench::WriteFullBoardSave, which empties the folder and
// builds the save in a world of its own.
int main(int argc, char** argv) {
    CLI::App cli{"Writes a full-board save for the whole-process benchmark"};
    std::string dataDir;
    int64_t clock = 1773144000;
    // Eleven minutes, so auto merge outlasts the ten minutes played.
    int boostSeconds = 660;
    cli.add_option("--data-dir", dataDir, "folder of the save to write (emptied first)")
        ->required();
    cli.add_option("--clock", clock, "wall clock of the save, Unix seconds");
    cli.add_option("--boost", boostSeconds, "seconds of auto merge (0: none)")->check(CLI::NonNegativeNumber);
    int cats = 25;
    // Nests fill from id 0: 14 gives six low pairs and two level 50 cats.
    cli.add_option("--cats", cats, "nests holding a cat (0: an empty board)")
        ->check(CLI::Range(0, 25));
    // Returns from main on --help or a bad option, before the folder is emptied.
    CLI11_PARSE(cli, argc, argv);

    Platform::Log::SetSink([](Platform::Log::Level level, std::string_view line) {
        if (level == Platform::Log::Level::Error) std::cerr << line << "\n";
    });
    Bench::WriteFullBoardSave(dataDir, MEWVALE_RESOURCE_DIR, clock, boostSeconds, cats);
    std::cout << "full board written to " << dataDir << "\n";
    return 0;
}
