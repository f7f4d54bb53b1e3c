#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "platform/prefs/InstanceLock.h"
#include "platform/prefs/PrefsStore.h"
#include "scenarios/ScenarioTest.h"

namespace Mewvale::Scenarios {
namespace {

using SaveFolderScenarioTest = ScenarioTest;

// Files of the data folder whose name holds `part`.
int FilesNamed(const std::filesystem::path& dir, const std::string& part) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        n += entry.path().filename().string().find(part) != std::string::npos ? 1 : 0;
    return n;
}

// A second game over the same saves would write over the first one's progress.
TEST_F(SaveFolderScenarioTest, ASecondGameOverTheSameSavesSaysTheGameIsRunning) {
    auto running = Platform::InstanceLock::TryAcquire(dataDir_);
    ASSERT_TRUE(running);
    auto run = LaunchPlain(1.0);
    EXPECT_EQ(run.exitCode, 3) << Describe(run);
    EXPECT_NE(run.err.find("the game is already running"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dataDir_ / Platform::PrefsStore::kFileName));
    running.reset();
    run = LaunchPlain(1.0);
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
}

// A save folder that cannot be made or written stops the start saying so.
TEST_F(SaveFolderScenarioTest, AFolderThatCannotBeWrittenStopsTheStart) {
    std::filesystem::create_directories(workDir_);
    const auto file = workDir_ / "a file, not a folder";
    std::ofstream(file) << "x";
    GameLaunch::Options options;
    options.dataDir = file / "saves";
    options.clock = kClock;
    options.seconds = 1.0;
    options.workDir = workDir_ / "unwritable";
    auto run = GameLaunch::Run(options);
    EXPECT_EQ(run.exitCode, 4) << Describe(run);
    EXPECT_NE(run.err.find("cannot be written"), std::string::npos) << run.err;
}

// A store another program holds is waited for, then refused: the player's save is not moved
// aside, no new game starts and the start is not counted.
TEST_F(SaveFolderScenarioTest, AStoreLockedByAnotherProgramIsRefusedAndLeftAlone) {
    SeedPlayedGame([] { PlaceCats({4, 4, 0, 0, 0, 0}); });
    auto before = Launch("dump\n");
    ASSERT_EQ(before.dumps.size(), 1u) << Describe(before);

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir_ / Platform::PrefsStore::kFileName).c_str(), &holder),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(
                  holder,
                  "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value;",
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    auto locked = LaunchPlain(1.0);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(locked.exitCode, 3) << Describe(locked);
    EXPECT_NE(locked.err.find("locked by another program"), std::string::npos) << locked.err;
    EXPECT_EQ(FilesNamed(dataDir_, ".corrupt"), 0);

    auto after = Launch("dump\n");
    ASSERT_EQ(after.dumps.size(), 1u) << Describe(after);
    EXPECT_EQ(BoardText(after.dumps[0]), BoardText(before.dumps[0]));
    EXPECT_EQ(Pref(after.dumps[0], "start_page_enterGameCount").get<int>(),
              Pref(before.dumps[0], "start_page_enterGameCount").get<int>() + 1);
}

// Numbers from the command line that no run can honour are refused before the save is
// touched (a clock of 10^17 used to hang the start, nan seconds ran one frame).
TEST_F(SaveFolderScenarioTest, OutsideNumbersAndAFolderForAScriptAreRefused) {
    struct Case {
        const char* what;
        int64_t clock;
        double seconds;
        bool scriptIsFolder;
        const char* says;
    };
    const Case cases[] = {
        {"clock 10^17", 100000000000000000, 1.0, false, "--clock"},
        {"clock INT64_MAX", std::numeric_limits<int64_t>::max(), 1.0, false, "--clock"},
        {"clock 1970", 100, 1.0, false, "--clock"},
        {"seconds nan", kClock, std::nan(""), false, "--seconds"},
        {"seconds 1e18", kClock, 1e18, false, "--seconds"},
        {"script folder", kClock, 1.0, true, "is not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameLaunch::Options options;
        options.dataDir = dataDir_;
        options.clock = c.clock;
        options.seconds = c.seconds;
        if (c.scriptIsFolder) options.script = workDir_;
        options.workDir = workDir_ / c.what;
        auto run = GameLaunch::Run(options);
        EXPECT_NE(run.exitCode, 0) << Describe(run);
        EXPECT_NE(run.exitCode, -1) << Describe(run);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dataDir_ / Platform::PrefsStore::kFileName));
    }
}

// A store that is no longer a database comes back from the newest daily backup.
TEST_F(SaveFolderScenarioTest, AStoreThatIsNoDatabaseComesBackFromTheDailyBackup) {
    SeedPlayedGame([] { PlaceCats({6, 6, 0, 0, 0, 0}); });
    // The first start of the next day copies the store as the day before left it.
    auto played = Launch("dump\n", kClock + 86400);
    ASSERT_EQ(played.dumps.size(), 1u) << Describe(played);
    ASSERT_EQ(FilesNamed(dataDir_, Platform::PrefsStore::kBackupPrefix), 2);
    for (const char* side : {"", "-wal", "-shm"})
        std::filesystem::remove(dataDir_ / (std::string(Platform::PrefsStore::kFileName) + side));
    { std::ofstream(dataDir_ / Platform::PrefsStore::kFileName) << "no longer a database"; }
    launchArgs_ = {"--verbose"};
    auto restored = Launch("dump\n", kClock + 86400 + 3600);
    ASSERT_EQ(restored.exitCode, 0) << Describe(restored);
    ASSERT_EQ(restored.dumps.size(), 1u) << Describe(restored);
    EXPECT_NE(restored.err.find("restored from the backup"), std::string::npos) << restored.err;
    EXPECT_EQ(FilesNamed(dataDir_, ".corrupt"), 1);
    EXPECT_EQ(BoardText(restored.dumps[0]), BoardText(played.dumps[0]));
}

}  // namespace
}  // namespace Mewvale::Scenarios
