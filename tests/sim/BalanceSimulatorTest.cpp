/*
 * Checks the balance simulator from single helpers up to the whole command. The pacing test reads
 * its limits from the balance document, runs each named profile once for as long as its bands
 * need, and compares the time of each level with them, so document and game have to change
 * together. Other tests feed hand-made runs to the CSV, table and plot writers, or call the
 * command and look at its exit code, streams and output folder. Simulations and commands work in
 * uniquely named temporary folders that are removed afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Util.h"
#include "shell/GameModules.h"
#include "sim/BalanceCommand.h"
#include "sim/BalancePlot.h"
#include "sim/BalanceReport.h"
#include "sim/BalanceSimulator.h"
#include "sim/SimProfile.h"

namespace {

using Sim::BalanceReport;
using Sim::BalanceRun;
using Sim::BalanceSimulator;
using Sim::SimProfile;

// Returns a path with a random suffix and makes sure nothing exists there. It does not create the
// folder, and the command test relies on that to see whether anything was written.
std::filesystem::path FreshDir(const std::string& name) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("mewvale-sim-" + name + "-" + std::to_string(rd()));
    std::filesystem::remove_all(dir);
    return dir;
}

class BalanceSimulatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Installed for each test, as the simulator and the command run the game itself.
        GameModules::Install();
        work_ = FreshDir("save");
    }
    void TearDown() override { std::filesystem::remove_all(work_); }

    BalanceRun Run(const std::string& profile, int64_t span, int64_t sampleEvery = 0) {
        BalanceSimulator::Options options;
        options.resourceDir = MEWVALE_RESOURCE_DIR;
        options.workDir = work_;
        options.sampleEvery = sampleEvery;
        BalanceSimulator sim(options);
        auto p = SimProfile::Find(profile);
        EXPECT_TRUE(p) << profile;
        return sim.Run(*p, span);
    }

    std::filesystem::path work_;
};

// One band of docs/balance.md: the profile reaches the level no sooner than `least` and no
// later than `most` (nothing: only "not sooner" is promised within a short run).
struct Band {
    std::string profile;
    int level = 0;
    int64_t least = 0;
    std::optional<int64_t> most;
};

// Turns a table cell such as " 2.5 h " into whole seconds: 2.5 * 3600 = 9000. Fractions of a
// second are cut off, and any text without a number and one of the four units throws.
int64_t ParseDuration(const std::string& text) {
    std::smatch m;
    static const std::regex re(R"(^\s*([0-9.]+)\s*(s|min|h|d)\s*$)");
    if (!std::regex_match(text, m, re)) throw std::runtime_error("bad duration: " + text);
    const double v = std::stod(m[1]);
    const std::map<std::string, double> unit = {{"s", 1}, {"min", 60}, {"h", 3600}, {"d", 86400}};
    // The lookup cannot miss, because the pattern admits only the units in the map.
    return static_cast<int64_t>(v * unit.at(m[2]));
}

// The rows of the table after the "pacing bands" marker.
std::vector<Band> ReadBands() {
    // If the document cannot be opened, no line is read and the empty list fails the size check in
    // the test.
    std::ifstream in(std::filesystem::path(MEWVALE_SOURCE_DIR) / "docs" / "balance.md");
    std::string line;
    bool inTable = false;
    std::vector<Band> bands;
    // Four cells: a lower-case profile name, a whole level number, and two cells taken as they are
    // and parsed later.
    static const std::regex row(R"(^\|\s*([a-z-]+)\s*\|\s*(\d+)\s*\|([^|]+)\|([^|]+)\|\s*$)");
    while (std::getline(in, line)) {
        if (line.find("<!-- pacing bands") != std::string::npos) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        // Blank lines between the marker and the first row are skipped; the first one after a row
        // ends the table, so later tables are not read.
        if (line.empty()) {
            if (!bands.empty()) break;
            continue;
        }
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;  // header and rule lines
        Band b;
        b.profile = m[1];
        b.level = std::stoi(m[2]);
        b.least = ParseDuration(m[3]);
        const std::string most = m[4];
        // A dash in the last cell means no upper limit, and most stays empty.
        if (most.find("–") == std::string::npos) b.most = ParseDuration(most);
        bands.push_back(b);
    }
    return bands;
}

TEST_F(BalanceSimulatorTest, ReachesEveryLevelWithinTheBandsTheBalanceDocStates) {
    const auto bands = ReadBands();
    ASSERT_GE(bands.size(), 4u) << "docs/balance.md has no pacing bands table";
    std::map<std::string, int64_t> spans;
    for (const auto& b : bands) {
        ASSERT_TRUE(SimProfile::Find(b.profile)) << b.profile;
        // A profile runs to the latest limit among its bands plus one second, so reaching a level
        // exactly at the limit still falls inside the run. Limits of 600 and 1800 give 1801; a
        // band without an upper limit counts with its lower one.
        spans[b.profile] = std::max(spans[b.profile], b.most.value_or(b.least) + 1);
    }
    for (const auto& [profile, span] : spans) {
        // One run serves all bands of the profile, as each level's time is read from the same
        // result.
        const BalanceRun run = Run(profile, span, 3600);
        for (const auto& b : bands) {
            if (b.profile != profile) continue;
            const int64_t t = run.TimeToLevel(b.level);
            SCOPED_TRACE(profile + " level " + std::to_string(b.level) + " at " +
                         (t < 0 ? std::string("never") : BalanceReport::FormatDuration(t)));
            if (b.most) {
                // A level never reached has a negative time and fails here, because least cannot
                // be below zero.
                EXPECT_GE(t, b.least);
                EXPECT_LE(t, *b.most);
            } else {
                // Without an upper limit, not reaching the level in this run is as good as
                // reaching it late enough.
                EXPECT_TRUE(t < 0 || t >= b.least);
            }
        }
    }
}

TEST_F(BalanceSimulatorTest, TheGamePaysTheTimeAwayAndTheReturningPlayerSpendsIt) {
    // The idle player's second session opens with a day of offline gold to spend.
    const BalanceRun run = Run("idle", 86400 + 600, 600);
    ASSERT_EQ(run.sessions.size(), 2u);
    const auto& back = run.sessions[1];
    EXPECT_EQ(back.start, 86400);
    EXPECT_GT(back.incomeAfterReturn, back.incomeAtStart + 0.5);
    EXPECT_EQ(run.playedSeconds, 600);
    // A gap is sampled with the state left behind: nothing is earned while away.
    std::vector<std::string> away;
    for (const auto& s : run.samples) {
        // Keeps the samples strictly between the two sessions; the one at 86400 belongs to the
        // return.
        if (s.time > 300 && s.time < 86400) away.push_back(s.gold);
    }
    ASSERT_EQ(away.size(), 143u);  // 600, 1200, ... 85800
    for (const auto& gold : away) {
        EXPECT_EQ(gold, away.front());
    }
}

TEST(SimSpanTest, ReadsSpansWithTheirUnitsAndRefusesTheRest) {
    const struct {
        const char* text;
        std::optional<int64_t> seconds;
    } cases[] = {{"90m", 5400},        {"24h", 86400},
                 {"60d", 5184000},     {"45s", 45},
                 {"400d", 34560000},   {"401d", std::nullopt},
                 {"0h", std::nullopt}, {"-5m", std::nullopt},
                 {"5", std::nullopt},  {"m", std::nullopt},
                 {"5w", std::nullopt}, {"1.5h", std::nullopt},
                 {"", std::nullopt},   {"99999999999999999999d", std::nullopt}};
    // The table pins the edges: 90m is 90 * 60 = 5400, 400 days pass while 401 do not, and zero,
    // signs, fractions and missing or unknown units are refused. The twenty-digit number must give
    // no value instead of an overflowed one.
    for (const auto& c : cases)
        EXPECT_EQ(Sim::ParseSpan(c.text), c.seconds) << c.text;
}

TEST(SimProfileTest, OffersTheSixProfilesTheEveningPlayerAndAll) {
    for (const char* name :
         {"active", "active-videos", "casual", "casual-videos", "idle", "idle-videos", "evening"})
        EXPECT_EQ(SimProfile::Select(name).size(), 1u) << name;
    EXPECT_EQ(SimProfile::Select("all").size(), SimProfile::All().size());
    // Names are matched with their case, and an unknown or empty name selects nothing rather than
    // everything.
    EXPECT_TRUE(SimProfile::Select("Active").empty());
    EXPECT_TRUE(SimProfile::Select("").empty());
    const auto casual = *SimProfile::Find("casual");
    EXPECT_EQ(casual.sessionSeconds, 300);
    EXPECT_EQ(casual.periodSeconds, 7200);
    EXPECT_FALSE(casual.videos);
    EXPECT_TRUE(SimProfile::Find("casual-videos")->videos);
}

TEST(BalanceReportTest, ShowsGoldAsLogarithmsAndTimesInReadableUnits) {
    // Zero has no logarithm, so it is shown as 0, the same result as for text that is not a
    // number.
    EXPECT_DOUBLE_EQ(BalanceReport::Log10OfDecimal("0"), 0.0);
    EXPECT_DOUBLE_EQ(BalanceReport::Log10OfDecimal("1000"), 3.0);
    EXPECT_NEAR(BalanceReport::Log10OfDecimal("2000"), 3.30103, 1e-5);
    // Beyond what a double holds in its digits, the length carries the magnitude.
    EXPECT_NEAR(BalanceReport::Log10OfDecimal("5" + std::string(40, '0')), 40.69897, 1e-5);
    EXPECT_DOUBLE_EQ(BalanceReport::Log10OfDecimal("12x"), 0.0);
    EXPECT_EQ(BalanceReport::FormatDuration(45), "45 s");
    EXPECT_EQ(BalanceReport::FormatDuration(600), "10 min");
    // 9000 / 3600 = 2.5. The table test below expects 3600 as "60 min", so a single hour is still
    // given in minutes.
    EXPECT_EQ(BalanceReport::FormatDuration(9000), "2.5 h");
    EXPECT_EQ(BalanceReport::FormatDuration(3 * 86400), "3.0 d");
}

TEST(BalanceReportTest, WritesOneCsvLinePerSampleAndAMilestoneTable) {
    BalanceRun a;
    a.profile = "active";
    a.span = 7200;
    // The last CSV column divides the last value by the one before it: 2 / 6 = 0.333 and 5 / 10 =
    // 0.500. Gold is text, so all thirty digits must come out unchanged.
    a.samples = {{0, 1, "2000", "10", 6, 2},
                 {3600, 12, "123456789012345678901234567890", "99", 10, 5}};
    // Pairs of level and second. Level 10 has no entry of its own, so the table takes the time of
    // level 12, 3600 seconds.
    a.reachedAt = {{1, 0}, {5, 30}, {12, 3600}};
    std::ostringstream csv;
    BalanceReport::WriteCsv({a}, csv);
    EXPECT_EQ(csv.str(),
              "profile,time_s,level,gold,gold_per_s,nests_open,board_fill\n"
              "active,0,1,2000,10,6,0.333\n"
              "active,3600,12,123456789012345678901234567890,99,10,0.500\n");
    std::ostringstream table;
    BalanceReport::WriteLevelTable({a}, table);
    // Level 10 was passed on the way to 12; levels above 12 were never reached.
    EXPECT_NE(table.str().find("| active | 30 s | 60 min | – | – | – | – |"), std::string::npos)
        << table.str();
}

TEST(BalancePlotTest, DrawsOneLinePerProfileWithItsLegend) {
    BalanceRun a, b;
    a.profile = "casual";
    b.profile = "idle";
    // Three days, long enough for the time axis to be labelled in days.
    a.span = b.span = 3 * 86400;
    a.samples = {{0, 1, "2000", "10", 6, 2}, {86400, 20, "1" + std::string(12, '0'), "5", 8, 4}};
    // A single sample must still give this profile its line in both panels.
    b.samples = {{0, 1, "2000", "10", 6, 2}};
    std::ostringstream svg;
    Sim::BalancePlot::WriteSvg({a, b}, svg);
    const std::string text = svg.str();
    auto count = [&text](const std::string& what) {
        size_t n = 0;
        // Moves on by one character after each hit, so no occurrence is passed over.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    // Searching backwards from position 0 can match only at the very start of the text.
    EXPECT_EQ(text.rfind("<svg", 0), 0u);
    EXPECT_EQ(count("<polyline"), 4u);  // two panels, two profiles
    // The legend names a profile once, not once per panel.
    EXPECT_EQ(count(">casual</text>"), 1u);
    EXPECT_EQ(count(">idle</text>"), 1u);
    EXPECT_NE(text.find("time (days)"), std::string::npos);
    EXPECT_NE(text.find("gold held (log10)"), std::string::npos);
}

class BalanceCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameModules::Install();
        out_ = FreshDir("out");
    }
    void TearDown() override { std::filesystem::remove_all(out_); }
    int Run(const std::string& span, const std::string& profile) {
        Sim::BalanceCommand::Request r;
        r.span = span;
        r.profile = profile;
        r.outDir = out_;
        r.resourceDir = MEWVALE_RESOURCE_DIR;
        // Both streams are emptied first, so what a test reads comes from the latest call alone.
        stdout_.str("");
        stderr_.str("");
        return Sim::BalanceCommand::Run(r, stdout_, stderr_);
    }
    std::filesystem::path out_;
    std::ostringstream stdout_, stderr_;
};

TEST_F(BalanceCommandTest, RefusesBadArgumentsBeforeWritingAnything) {
    const struct {
        const char* span;
        const char* profile;
        const char* message;
    } cases[] = {{"10x", "active", "span like 90m"},
                 {"", "active", "span like 90m"},
                 {"10m", "lazy", "unknown --profile \"lazy\""}};
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.span, c.profile), 2) << c.span << " " << c.profile;
        EXPECT_NE(stderr_.str().find(c.message), std::string::npos) << stderr_.str();
        // The path was only named in SetUp, so its existence would mean that the command wrote
        // before checking its arguments.
        EXPECT_FALSE(std::filesystem::exists(out_));
    }
}

TEST_F(BalanceCommandTest, WritesTheCsvThePlotsAndTheTable) {
    ASSERT_EQ(Run("10m", "active"), 0) << stderr_.str();
    for (const char* file : {"balance.csv", "balance.svg", "balance.png", "levels.md"})
        EXPECT_GT(std::filesystem::file_size(out_ / file), 0u) << file;
    std::ifstream png(out_ / "balance.png", std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG file starts with one non-text byte followed by these three letters, so the comparison
    // skips the first.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_NE(stdout_.str().find("| active | "), std::string::npos) << stdout_.str();
    // Nothing of the run's save is left behind in the output folder.
    for (const auto& entry : std::filesystem::directory_iterator(out_))
        EXPECT_FALSE(entry.is_directory()) << entry.path();
}

}  // namespace
