/*
 * Checks a simulation request, plays the chosen profiles one after another and turns the collected
 * runs into a CSV, an SVG chart, a PNG of that chart and Markdown tables. The arguments are
 * checked first, so a mistyped one costs no simulation time. The runs stay in memory until the
 * last profile is done, because the chart and the tables set the profiles side by side.
 */
#include "sim/BalanceCommand.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/DataFolder.h"
#include "platform/engine/SvgRasterizer.h"
#include "platform/engine/WholeFile.h"
#include "sim/BalancePlot.h"
#include "sim/BalanceReport.h"
#include "sim/BalanceSimulator.h"
#include "sim/SimProfile.h"

namespace Sim {

namespace {

// Prints the reason for a failed write itself, so the caller only turns false into its exit code.
bool WriteFile(const std::filesystem::path& file, const std::string& text, std::ostream& err) {
    if (const std::error_code ec = Platform::WholeFile::Replace(file, text)) {
        err << "mewvale: cannot write " << file.string() << ": " << ec.message() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int BalanceCommand::Run(const Request& request, std::ostream& out, std::ostream& err) {
    const auto span = ParseSpan(request.span);
    if (!span) {
        err << "mewvale: --simulate takes a span like 90m, 24h or 60d (s, m, h, d; at most "
               "400 days), not \""
            << request.span << "\"\n";
        return 2;
    }
    const auto profiles = SimProfile::Select(request.profile);
    if (profiles.empty()) {
        err << "mewvale: unknown --profile \"" << request.profile << "\"; one of "
            << SimProfile::Names() << "\n";
        return 2;
    }
    if (request.outDir.empty()) {
        err << "mewvale: --simulate needs --out DIR for its files\n";
        return 2;
    }
    std::error_code ec;
    // A directory that already exists is no error here.
    std::filesystem::create_directories(request.outDir, ec);
    if (ec) {
        err << "mewvale: cannot create " << request.outDir.string() << ": " << ec.message() << "\n";
        return 1;
    }

    // The simulator deletes workDir with its contents before and after each run, so it has to be a
    // folder of its own. The random suffix is there to keep two commands running at once apart.
    BalanceSimulator::Options options;
    options.resourceDir = request.resourceDir;
    // The run's saves never leave the machine's memory when it can help it: a save every
    // second of play is most of the simulation's cost on a disk.
    options.workDir = Platform::DataFolder::Scratch() /
                      ("mewvale-simulation-" + std::to_string(std::random_device{}()));
    options.seed = request.seed;
    BalanceSimulator simulator(options);
    std::vector<BalanceRun> runs;
    for (const auto& profile : profiles) {
        const auto start = std::chrono::steady_clock::now();
        // Each call creates and destroys its own world, so the profiles have to run in turn. They
        // all start from the same seed.
        runs.push_back(simulator.Run(profile, *span));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        char line[160];
        std::snprintf(line, sizeof line, "%s: %s of game time (%s played) in %.2f s\n",
                      profile.name.c_str(), BalanceReport::FormatDuration(*span).c_str(),
                      BalanceReport::FormatDuration(runs.back().playedSeconds).c_str(),
                      took.count());
        out << line;
    }

    std::ostringstream csv, svg, table;
    BalanceReport::WriteCsv(runs, csv);
    BalancePlot::WriteSvg(runs, svg);
    BalanceReport::WriteLevelTable(runs, table);
    table << "\n";
    BalanceReport::WriteReturnTable(runs, table);
    const auto dir = request.outDir;
    // The first failure ends the chain: later files are not written, earlier ones stay.
    if (!WriteFile(dir / "balance.csv", csv.str(), err) ||
        !WriteFile(dir / "balance.svg", svg.str(), err) ||
        !WriteFile(dir / "levels.md", table.str(), err))
        return 1;
    std::string error;
    // The PNG is made from the SVG file on disk, so balance.svg must be written before this.
    if (!Platform::SvgRasterizer::ToPng(dir / "balance.svg", dir / "balance.png", error)) {
        err << "mewvale: no balance.png: " << error << "\n";
        return 1;
    }
    out << "\nTime to reach each level:\n\n" << table.str();
    return 0;
}

}  // namespace Sim
