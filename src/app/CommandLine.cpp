/*
 * Binds each option to a field of CommandLine and lets CLI11 fill them in during parse. An option
 * that is not given leaves its field at the default, so the optional fields can tell "not given"
 * from a real value such as 0. Parsing only fills in the fields: no file is opened and no mode is
 * started here.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>

#include "InstallLayout.h"

namespace App {

namespace {

// Outside numbers the game accepts: a virtual clock between 2000 and 2100, at most a day of
// game time per run.
constexpr int64_t kEarliestClock = 946684800;
// CLI::Range includes both ends, so this very second is still accepted.
constexpr int64_t kLatestClock = 4102444800;
// 24 * 60 * 60 seconds.
constexpr double kMostSeconds = 86400.0;

}  // namespace

std::variant<CommandLine, int> CommandLine::Parse(int argc, char** argv) {
    // The options keep references to these fields, so `o` is declared before `cli` and outlives
    // it.
    CommandLine o;
    CLI::App cli{
        "Mewvale, an idle merge game: buy cats with gold, merge equal cats into the\n"
        "next level and let the board earn. Without options it opens the game window;\n"
        "the save lives in ~/.local/share/mewvale unless --data-dir says otherwise.",
        "mewvale"};
    cli.set_version_flag("--version", "mewvale " MEWVALE_VERSION);
    cli.add_flag("--headless", o.headless, "run without a window, sound or real time");
    cli.add_option("--data-dir", o.dataDir,
                   "folder of the saved game (default: the user's app folder)");
    cli.add_option("--seed", o.seed, "seed of the random draws");
    cli.add_option("--clock", o.clockStart,
                   "start of the virtual wall clock, Unix seconds (headless)")
        ->check(CLI::Range(kEarliestClock, kLatestClock));
    cli.add_option("--seconds", o.seconds,
                   "seconds of game time to run (headless default 3; the window runs until closed)")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // Only the range is judged here. strtod gives 0 for text without a number, so
                // "abc" passes this check and is refused afterwards, when CLI11 converts the whole
                // text to a double.
                double v = std::strtod(text.c_str(), nullptr);
                // An empty string tells CLI11 that the value is good. 0 and 86400 pass; 86400.5,
                // "inf" and "nan" do not.
                if (std::isfinite(v) && v >= 0.0 && v <= kMostSeconds) return {};
                return "not a number of seconds from 0 to " +
                       std::to_string(static_cast<int>(kMostSeconds));
            },
            "SECONDS"));
    cli.add_flag("--gallery", o.gallery, "show the UI toolkit's gallery");
    cli.add_option("--script", o.script, "play a scenario script (headless), then quit");
    cli.add_option("--shots", o.shots, "folder of the script's screenshots");
    cli.add_option("--remote", o.remote,
                   "for testers: the desktop SDK's remote values from a JSON file (README)");
    cli.add_option("--sdk", o.sdk,
                   "for testers: the SDK the game talks to: stub (default), or java, the JNI "
                   "bridge against the Java SDK simulator (headless game time at wall-clock speed)")
        ->check(CLI::IsMember({"stub", "java"}));
    cli.add_option("--sdk-option", o.sdkOptions,
                   "for testers: NAME=VALUE, a setting of the Java SDK simulator (README)");
    cli.add_flag("--test-mode", o.testMode,
                 "for testers: the test tools, the language strip and debug log lines");
    cli.add_flag("--verbose", o.verbose,
                 "information lines in the log, not only warnings and errors");
    // Kept in a variable because --import-save names it in excludes(): giving both options is a
    // parse error.
    auto* exportOption = cli.add_option(
        "--export-save", o.exportSave,
        "write the save of the data folder as one line of save code to FILE (- for the "
        "standard output), then quit");
    cli.add_option("--import-save", o.importSave,
                   "load the save code in FILE (- for the standard input) into the data folder, "
                   "after backing its save up; a bad code changes nothing")
        ->excludes(exportOption);
    // Neither the span nor the profile below has a check, so any text gets through the parser.
    cli.add_option("--simulate", o.simulate,
                   "for designers: play the balance simulation over SPAN of game time (90m, "
                   "24h, 60d), write its CSV, plot and level table into --out, then quit");
    cli.add_option("--profile", o.profile,
                   "the simulated player: active, casual, idle (each also -videos), evening "
                   "or all (default)");
    cli.add_option("--out", o.simOut, "folder of the simulation's files");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive here as well, because CLI11 throws for them too; exit()
        // prints the fitting text and picks the code.
        return cli.exit(e);
    }
    return o;
}

}  // namespace App
