/*
 * Builds the folders, saves and launches that scenarios share, and reads the resulting dumps. A
 * test may first seed a save by running the game's model inside the test process, then start the
 * game as a process over the same data folder, where each launch carries on from what the one
 * before stored. Counters number the players and launches so that their folders stay apart. The
 * free functions work on a launch's JSON dumps and stderr, mostly turning absent parts into
 * defaults so that a check fails with a readable value.
 */
#include "scenarios/ScenarioTest.h"

#include <fstream>
#include <random>

#include "economy/BigInt.h"
#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "framework/SDataManager.h"
#include "framework/World.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "shell/GameModules.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {

void ScenarioTest::SetUp() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("mewvale-scenario-" + std::to_string(rd()) + std::to_string(rd()));
    NewPlayer();
}

// The launch counter is not reset here, so numbering runs on: after two launches by player1,
// player2's first one uses launch3.
void ScenarioTest::NewPlayer() {
    ++players_;
    auto player = root_ / ("player" + std::to_string(players_));
    dataDir_ = player / "data";
    workDir_ = player / "work";
    std::filesystem::create_directories(dataDir_);
    std::filesystem::create_directories(workDir_);
}

void ScenarioTest::TearDown() {
    // With an error_code, a removal that fails does not throw out of the teardown; the code is
    // ignored.
    std::error_code ec;
    // A failing scenario keeps its folder for a look at the save and the logs.
    if (!HasFailure()) std::filesystem::remove_all(root_, ec);
}

GameLaunch::Result ScenarioTest::Launch(const std::string& script, int64_t clock, uint64_t seed) {
    ++launches_;
    auto file = workDir_ / ("launch" + std::to_string(launches_) + ".txt");
    {
        // The inner scope closes the stream, so the whole script is on disk before the game
        // starts. Binary mode keeps the line ends as written.
        std::ofstream out(file, std::ios::binary);
        out << script;
    }
    GameLaunch::Options options;
    options.dataDir = dataDir_;
    options.script = file;
    options.clock = clock;
    options.seed = seed;
    options.workDir = workDir_ / ("launch" + std::to_string(launches_));
    options.extraArgs = launchArgs_;
    auto result = GameLaunch::Run(options);
    // A non-fatal check, since ASSERT macros cannot be used in a function that returns a value;
    // the caller still gets the result.
    EXPECT_EQ(result.strayOutput, "") << "stdout carries only dump lines";
    return result;
}

GameLaunch::Result ScenarioTest::LaunchPlain(double seconds, int64_t clock) {
    ++launches_;
    GameLaunch::Options options;
    options.dataDir = dataDir_;
    options.clock = clock;
    options.seconds = seconds;
    options.workDir = workDir_ / ("launch" + std::to_string(launches_));
    options.extraArgs = launchArgs_;
    auto result = GameLaunch::Run(options);
    EXPECT_EQ(result.out, "") << "a run without a script prints nothing on stdout";
    return result;
}

GameLaunch::Result ScenarioTest::LaunchFile(const std::string& name, int64_t clock, uint64_t seed) {
    std::ifstream in(std::filesystem::path(MEWVALE_SCENARIO_SCRIPTS) / name, std::ios::binary);
    // A script that cannot be opened fails the test here, but the launch still goes ahead with an
    // empty text.
    EXPECT_TRUE(in.good()) << "no script " << name;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Launch(text, clock, seed);
}

namespace {

// Runs `fn` on a started, quiet model over `dataDir`, then tears the world down.
void InStartedModel(const std::filesystem::path& dataDir, int64_t clock,
                    const std::function<void()>& fn) {
    auto oldSink = Platform::Log::SetSink([](Platform::Log::Level, std::string_view) {});
    Master::World::Options options;
    options.dataDir = dataDir;
    options.resourceDir = MEWVALE_RESOURCE_DIR;
    options.virtualClockStart = clock;
    options.seed = 99;
    GameModules::Install();
    Master::World::Create(options);
    Player::instance().CheckInit();
    fn();
    Master::World::Destroy();
    Platform::Log::SetSink(oldSink);
}

}  // namespace

// `change` runs after the guide id is set, so it may choose another one. Saving and flushing
// happen while the world still exists, before InStartedModel destroys it.
void ScenarioTest::SeedPlayedGame(const std::function<void()>& change, int64_t clock) {
    InStartedModel(dataDir_, clock, [&] {
        Player::game().guideId(1007);
        if (change) change();
        auto& prefs = Master::World::prefs();
        // Written after `change`, so these values win over anything it stored under the same keys.
        // A launch over this seed then counts from 1, and its first dump shows 2.
        prefs.SetInt("start_page_enterGameCount", 1);
        prefs.SetInt("start_page_enterAgree", 1);
        Master::SDataManager::SaveAllAndFlush();
        prefs.Flush();
    });
}

// The test's own data folder is not touched, and the scratch one is removed afterwards, so `fn`
// has to hand its figures out through captured variables.
void ScenarioTest::OnScratchModel(const std::function<void()>& fn) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("mewvale-scenario-model-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    InStartedModel(dir, kClock, fn);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The index is the nest id: {3, 0} puts a level 3 cat in nest 0 and empties nest 1, while nests
// from 2 on keep their state.
void ScenarioTest::PlaceCats(const std::vector<int>& levels) {
    auto& nest = Player::nest();
    for (size_t i = 0; i < levels.size(); ++i) {
        auto id = static_cast<int32_t>(i);
        nest.GetNestSaveData(id);
        nest.UnlockNest(id, false);
        if (levels[i] > 0) {
            nest.SetCatToNest(id, levels[i], false);
        } else {
            nest.SetNestEmpty(id);
        }
    }
}

int64_t ScenarioTest::TimeOf(const nlohmann::json& dump) {
    // The default's type decides what value() returns; a plain 0 would read the time as an int.
    return dump.value("time", int64_t{0});
}

// A missing file or key throws, from parse() or at(), instead of giving an empty text.
std::string English(const std::string& key) {
    std::ifstream in(std::filesystem::path(MEWVALE_SOURCE_DIR) /
                     "assets/config/jsonmeta/LanguageConfig.json");
    return nlohmann::json::parse(in).at("dict").at(key).at("en").get<std::string>();
}

std::vector<std::string> Tips(const GameLaunch::Result& run) {
    std::vector<std::string> tips;
    const std::string marker = "ShowTips";
    for (size_t at = run.err.find(marker); at != std::string::npos;
         at = run.err.find(marker, at + 1)) {
        const size_t end = run.err.find('\n', at);
        // On a last line without a line end, `end` is npos and substr stops at the end of the
        // text.
        tips.push_back(run.err.substr(at, end - at));
    }
    return tips;
}

nlohmann::json GameRecord(const nlohmann::json& dump) {
    // The fallback is an empty object, not null, because value() throws when called on anything
    // but an object.
    const auto records = dump.value("records", nlohmann::json::object());
    return records.value("Mewvale_GameData", nlohmann::json::object());
}

nlohmann::json NestRecord(const nlohmann::json& dump, int nestId) {
    const auto nests = GameRecord(dump).value("nestDict", nlohmann::json::object());
    return nests.value(std::to_string(nestId), nlohmann::json::object());
}

nlohmann::json Pref(const nlohmann::json& dump, const std::string& key) {
    return dump.value("prefs", nlohmann::json::object()).value(key, nlohmann::json());
}

// The placement is given without its prefix: "Video_Buy_Nest" is looked up as "AD_Video_Buy_Nest".
int Videos(const nlohmann::json& dump, const std::string& placement) {
    const auto records = dump.value("records", nlohmann::json::object());
    const auto ad = records.value("Mewvale_AdData", nlohmann::json::object());
    return ad.value("totalCounts", nlohmann::json::object()).value("AD_" + placement, 0);
}

std::string NestText(const nlohmann::json& dump, int nestId) {
    const auto nest = NestRecord(dump, nestId);
    if (!nest.contains("type")) return "missing";
    std::string type = nest["type"].get<std::string>();
    // A record without isUnlock counts as locked, so a box of level 2 then reads "locked:box:2".
    std::string text = nest.value("isUnlock", false) ? type : "locked:" + type;
    if (type == "cat" || type == "box") text += ":" + std::to_string(nest["catId"].get<int>());
    return text;
}

std::vector<std::string> BoardText(const nlohmann::json& dump, int count) {
    std::vector<std::string> nests;
    for (int n = 0; n < count; ++n)
        nests.push_back(NestText(dump, n));
    return nests;
}

bool DialogOpen(const nlohmann::json& dump, const std::string& name) {
    auto dialogs = dump.find("dialogs");
    if (dialogs == dump.end()) return false;
    for (const auto& d : *dialogs) {
        if (d == name) return true;
    }
    return false;
}

// Comparing the texts themselves would put "10" before "9".
int CompareGold(const std::string& a, const std::string& b) {
    BigInt x = BigInt::Parse(a);
    BigInt y = BigInt::Parse(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

std::string GoldSum(const std::string& a, const std::string& b) {
    return (BigInt::Parse(a) + BigInt::Parse(b)).ToString();
}

// Takes `b` from `a`, so the gold spent is the amount before, then the amount after.
std::string GoldDifference(const std::string& a, const std::string& b) {
    return (BigInt::Parse(a) - BigInt::Parse(b)).ToString();
}

std::string Describe(const GameLaunch::Result& run) {
    constexpr size_t kTail = 3000;
    // Keeps the end of a long log: of 5000 characters, the last 3000 follow the dots.
    std::string tail =
        run.err.size() > kTail ? "..." + run.err.substr(run.err.size() - kTail) : run.err;
    return "exit code " + std::to_string(run.exitCode) + ", " + std::to_string(run.dumps.size()) +
           " dumps; stderr:\n" + tail;
}

}  // namespace Mewvale::Scenarios
