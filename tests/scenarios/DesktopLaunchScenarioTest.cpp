#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/WindowPlacement.h"
#include "scenarios/ScenarioTest.h"
#include "support/VirtualDisplay.h"

namespace Mewvale::Scenarios {
namespace {

namespace fs = std::filesystem;
using DesktopLaunchScenarioTest = ScenarioTest;

constexpr const char* kQuietLine = "--verbose shows more";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

size_t CountWith(const std::vector<std::string>& lines, const std::string& part) {
    size_t n = 0;
    for (const auto& line : lines)
        n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

// A player's terminal holds warnings and errors only, and says once how to see more; the
// testers' options bring back the information and debug lines. The dump is on stdout either
// way.
TEST_F(DesktopLaunchScenarioTest, APlayersLogHoldsWarningsAndErrorsUntilAskedForMore) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool verbose;
    };
    const Case cases[] = {
        {"a player's game", {}, false},
        {"a tester's game", {"--test-mode"}, false},
        {"a player's game, verbose", {"--verbose"}, true},
        {"a tester's game, verbose", {"--test-mode", "--verbose"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewPlayer();
        launchArgs_ = c.args;
        auto run = Launch("wait 6\ndump\n");
        ASSERT_EQ(run.exitCode, 0) << Describe(run);
        ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
        EXPECT_EQ(run.dumps[0]["scene"], "MainScene");
        const auto lines = Lines(run.err);
        if (!c.verbose) {
            ASSERT_EQ(lines.size(), 1u) << run.err;
            EXPECT_NE(lines[0].find(kQuietLine), std::string::npos) << run.err;
            continue;
        }
        EXPECT_EQ(CountWith(lines, kQuietLine), 0u);
        // Engine lines, the game's debug lines and the SDK's.
        EXPECT_GT(CountWith(lines, "MainScene CheckGuide"), 0u) << Describe(run);
        EXPECT_GT(CountWith(lines, "RefreshText->"), 0u) << Describe(run);
        EXPECT_GT(CountWith(lines, "SdkManager_Game--"), 0u) << Describe(run);
    }
}

// Quitting in the middle of the guide, its target going with the scene, is no error.
TEST_F(DesktopLaunchScenarioTest, QuittingDuringTheGuideLeavesTheLogQuiet) {
    NewPlayer();
    auto run = Launch(
        "wait 18\n"
        "drag Main/mergeLayer.item0 Main/mergeLayer.item1\n"
        "wait 1.5\n"
        "tap UnlockCatDialog/claimBtn\n"
        "wait 1.6\n"
        "tap Main/CdCatBtn\n"
        "wait 1.6\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["records"]["Mewvale_GameData"]["guideId"], 1004) << Describe(run);
    const auto lines = Lines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_NE(lines[0].find(kQuietLine), std::string::npos) << run.err;
}

// The RGBA pixels of a PNG, row by row.
std::vector<uint32_t> Pixels(const fs::path& file, int& w, int& h) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(file.c_str()),
                                                                SDL_FreeSurface);
    if (!loaded) return {};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    w = rgba->w;
    h = rgba->h;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(&px[static_cast<size_t>(y) * w], row, static_cast<size_t>(w) * 4);
    }
    return px;
}

// The language strip of test mode sits at the bottom of the main screen of a tester's game
// only: the same start with and without --test-mode gives the same picture but for a band at
// the bottom.
TEST_F(DesktopLaunchScenarioTest, TheLanguageStripIsForTestersOnly) {
    std::vector<uint32_t> pictures[2];
    int w = 0;
    int h = 0;
    for (int tester = 0; tester < 2; ++tester) {
        NewPlayer();
        launchArgs_ = {"--shots", workDir_.string()};
        if (tester) launchArgs_.push_back("--test-mode");
        auto run = Launch("wait 6\nscreenshot main\n");
        ASSERT_EQ(run.exitCode, 0) << Describe(run);
        pictures[tester] = Pixels(workDir_ / "main.png", w, h);
        ASSERT_FALSE(pictures[tester].empty()) << IMG_GetError();
    }
    ASSERT_EQ(w, 720);
    ASSERT_EQ(h, 1280);
    int firstDifferentRow = -1;
    for (int y = 0; y < h && firstDifferentRow < 0; ++y) {
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            if (pictures[0][i] != pictures[1][i]) {
                firstDifferentRow = y;
                break;
            }
        }
    }
    // The strip is about 30 units high, at the very bottom.
    EXPECT_GE(firstDifferentRow, 1200) << "the pictures differ from row " << firstDifferentRow;
}

// Earlier versions saved in ~/.local/share/Mewvale/Mewvale; the first start of this one moves
// that save to ~/.local/share/mewvale and plays on with it.
TEST_F(DesktopLaunchScenarioTest, TheSaveInTheOldFolderMovesToTheNewOneOnTheFirstStart) {
    const fs::path share = workDir_ / "share";
    const fs::path oldFolder = share / "Mewvale" / "Mewvale";
    GameLaunch::Options options;
    options.clock = kClock;
    options.dataDir = oldFolder;
    options.script = workDir_ / "first.txt";
    options.workDir = workDir_ / "old";
    std::ofstream(options.script) << kFirstMergeAndClaim;
    auto before = GameLaunch::Run(options);
    ASSERT_EQ(before.exitCode, 0) << Describe(before);
    ASSERT_EQ(before.dumps.size(), 1u) << Describe(before);
    ASSERT_TRUE(fs::exists(oldFolder / "prefs.sqlite3"));

    options.dataDir.clear();
    options.environment = {{"XDG_DATA_HOME", share.string()}};
    options.clock = TimeOf(before.dumps[0]) + 60;
    options.script = workDir_ / "later.txt";
    options.workDir = workDir_ / "new";
    std::ofstream(options.script) << "wait 5\ndump\n";
    auto after = GameLaunch::Run(options);
    ASSERT_EQ(after.exitCode, 0) << Describe(after);
    ASSERT_EQ(after.dumps.size(), 1u) << Describe(after);
    EXPECT_TRUE(fs::exists(share / "mewvale" / "prefs.sqlite3"));
    EXPECT_FALSE(fs::exists(share / "Mewvale"));
    // The same player, starting for the second time.
    const auto& was = before.dumps[0];
    const auto& is = after.dumps[0];
    EXPECT_EQ(Pref(is, "start_page_enterGameCount"), 2);
    EXPECT_EQ(Pref(is, "start_page_enterAgree"), 1);
    EXPECT_EQ(GameRecord(is)["guideId"], GameRecord(was)["guideId"]);
    EXPECT_EQ(GameRecord(is)["maxUnlockCatId"], GameRecord(was)["maxUnlockCatId"]);
}

// The game in its window (under Xvfb, 1024 x 1024, no window manager): it opens where it was
// when it last quit, fitted to the screen, and a machine without a sound card gets one
// warning line instead of the sound library's complaints.
TEST_F(DesktopLaunchScenarioTest, TheWindowOpensAsItWasLeftAndNoSoundCardIsOneLine) {
    Testing::VirtualDisplay display;
    if (auto why = display.Start(); !why.empty()) GTEST_SKIP() << why;
    using Platform::WindowPlacement;
    const fs::path file = dataDir_ / WindowPlacement::kFileName;
    GameLaunch::Options options;
    options.dataDir = dataDir_;
    options.headless = false;
    options.seconds = 1;
    // SDL picks the sound output as on a player's machine.
    options.environment = {{"SDL_AUDIODRIVER", std::nullopt}};
    int launch = 0;
    auto run = [&] {
        options.workDir = workDir_ / ("window" + std::to_string(++launch));
        auto result = GameLaunch::Run(options);
        EXPECT_EQ(result.exitCode, 0) << Describe(result);
        for (const auto& line : Lines(result.err)) {
            EXPECT_TRUE(line.find(kQuietLine) != std::string::npos ||
                        line.find(" warning ") != std::string::npos)
                << line;
        }
        EXPECT_EQ(CountWith(Lines(result.err), "ALSA lib"), 0u) << result.err;
        return WindowPlacement::Read(file);
    };

    auto first = run();
    ASSERT_TRUE(first) << "no placement kept";
    EXPECT_GT(first->rect.h, first->rect.w);  // a portrait window

    const WindowPlacement moved{{40, 60, 300, 540}, false};
    ASSERT_TRUE(moved.Write(file));
    auto second = run();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->rect, moved.rect);

    // Left on a larger screen that is gone now.
    ASSERT_TRUE((WindowPlacement{{5000, 5000, 3000, 3000}, false}.Write(file)));
    auto third = run();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->rect, (WindowPlacement::Rect{0, 0, 1024, 1024}));
}

}  // namespace
}  // namespace Mewvale::Scenarios
