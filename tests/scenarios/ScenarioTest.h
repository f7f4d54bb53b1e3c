#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scenarios/GameLaunch.h"

namespace Mewvale::Scenarios {

// Whole-process scenarios: each test owns a data folder; every Launch is one start of the
// real game over it, so a second Launch is a relaunch and a later clock is time away.
class ScenarioTest : public ::testing::Test {
  protected:
    // 2026-03-10 12:00:00 UTC.
    static constexpr int64_t kClock = 1773144000;
    // A first start up to the guide's free-cat step: past the loading screen, the guided
    // merge, the new cat's claim, then a dump.
    static constexpr const char* kFirstMergeAndClaim =
        "wait 6\n"
        "drag Main/mergeLayer.item0 Main/mergeLayer.item1\n"
        "wait 1.5\n"
        "tap UnlockCatDialog/claimBtn\n"
        "wait 0.5\n"
        "dump\n";

    void SetUp() override;
    void TearDown() override;

    // A new player with a data folder of their own, for tests that go through a table of
    // starts.
    void NewPlayer();

    // Plays the script text (one command per line).
    GameLaunch::Result Launch(const std::string& script, int64_t clock = kClock, uint64_t seed = 1);
    // Runs the game headless for `seconds` of game time without a script, then it quits.
    GameLaunch::Result LaunchPlain(double seconds, int64_t clock = kClock);
    // Plays a script of tests/scenarios/scripts.
    GameLaunch::Result LaunchFile(const std::string& name, int64_t clock = kClock,
                                  uint64_t seed = 1);

    // Writes a save before the first launch through the game's own model and save store, as
    // if the player had already played: the guide done, the loading screen agreed to and
    // seen once. `change` runs on the started model.
    void SeedPlayedGame(const std::function<void()>& change, int64_t clock = kClock);
    // Runs `fn` on a started model over a scratch data folder, for figures of the game's own
    // rules (prices, gold per second) that a scenario checks against.
    static void OnScratchModel(const std::function<void()>& fn);
    // Inside a seed: nest n gets a cat of levels[n], or stays empty for 0; the nests listed
    // are unlocked first (the first start unlocks 0 to 5).
    static void PlaceCats(const std::vector<int>& levels);
    // The wall clock of a dump.
    static int64_t TimeOf(const nlohmann::json& dump);

    std::filesystem::path dataDir_;
    std::filesystem::path workDir_;
    // Launch options every Launch passes ("--test-mode" for a tester's game).
    std::vector<std::string> launchArgs_;

  private:
    std::filesystem::path root_;
    int players_ = 0;
    int launches_ = 0;
};

// Parts of a dump, copied, so a missing member reads as null instead of ending the run.
nlohmann::json GameRecord(const nlohmann::json& dump);

nlohmann::json NestRecord(const nlohmann::json& dump, int nestId);
// A single preference value; null when absent.
nlohmann::json Pref(const nlohmann::json& dump, const std::string& key);
// Rewarded videos finished for an advert placement ("Video_Buy_Nest").
int Videos(const nlohmann::json& dump, const std::string& placement);
// The nest's kind and level as "cat:3", "empty", "box:2".
std::string NestText(const nlohmann::json& dump, int nestId);
// NestText of nests 0 to count - 1.
std::vector<std::string> BoardText(const nlohmann::json& dump, int count = 6);
bool DialogOpen(const nlohmann::json& dump, const std::string& name);
// Gold as a decimal text compared by value: -1, 0, 1.
int CompareGold(const std::string& a, const std::string& b);
std::string GoldSum(const std::string& a, const std::string& b);
std::string GoldDifference(const std::string& a, const std::string& b);

// The gtest message of a launch: its code and the end of its stderr.
std::string Describe(const GameLaunch::Result& run);

// The English text of a language key, as the shipped table has it.
std::string English(const std::string& key);
// The tips a run showed, in order, one log line each ("ShowTips": needs --verbose).
std::vector<std::string> Tips(const GameLaunch::Result& run);

}  // namespace Mewvale::Scenarios
