#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/prefs/PrefsStore.h"

extern char** environ;

namespace {

class PrefsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("mewvale-prefs-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        oldSink_ = Platform::Log::SetSink(
            [this](Platform::Log::Level, std::string_view line) { errors_.emplace_back(line); });
    }
    void TearDown() override {
        Platform::Log::SetSink(oldSink_);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::vector<std::string> errors_;
    Platform::Log::Sink oldSink_;
};

TEST_F(PrefsStoreTest, KeepsEachTypeAndReadsOtherTypesAsDefault) {
    Platform::PrefsStore store(dir_);
    store.SetInt("i", -42);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "héllo\nworld");
    store.SetString("empty", "");
    EXPECT_EQ(store.GetInt("i"), -42);
    EXPECT_FLOAT_EQ(store.GetFloat("f"), 2.5f);
    EXPECT_EQ(store.GetString("s"), "héllo\nworld");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");

    EXPECT_EQ(store.GetInt("s", 7), 7);
    EXPECT_EQ(store.GetString("i", "none"), "none");
    EXPECT_FLOAT_EQ(store.GetFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(store.GetInt("missing", 3), 3);
    EXPECT_FALSE(store.HasKey("missing"));

    store.SetString("i", "now text");
    EXPECT_EQ(store.GetString("i"), "now text");
    store.DeleteKey("i");
    EXPECT_FALSE(store.HasKey("i"));
}

TEST_F(PrefsStoreTest, OnlyFlushedWritesSurviveClosing) {
    {
        Platform::PrefsStore store(dir_);
        store.SetInt("kept", 1);
        store.Flush();
        store.SetInt("lost", 2);
        store.SetInt("kept", 99);
        EXPECT_TRUE(store.hasPendingWrites());
    }
    Platform::PrefsStore reopened(dir_);
    EXPECT_EQ(reopened.GetInt("kept"), 1);
    EXPECT_FALSE(reopened.HasKey("lost"));
}

TEST_F(PrefsStoreTest, DeleteAllIsUndoneWithoutFlush) {
    {
        Platform::PrefsStore store(dir_);
        store.SetString("a", "x");
        store.Flush();
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
    }
    Platform::PrefsStore reopened(dir_);
    EXPECT_EQ(reopened.GetString("a"), "x");
}

TEST_F(PrefsStoreTest, UnreadableFileIsKeptAsideAndAFreshStoreStarts) {
    const std::string garbage = "this is not a database, but someone's only copy of it";
    {
        std::ofstream out(dir_ / Platform::PrefsStore::kFileName, std::ios::binary);
        out << garbage << std::string(5000, '!');
    }
    Platform::PrefsStore store(dir_);
    ASSERT_TRUE(store.movedAsidePath().has_value());
    std::ifstream kept(*store.movedAsidePath(), std::ios::binary);
    std::string head(garbage.size(), '\0');
    kept.read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_EQ(head, garbage);
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_.front().find(".corrupt"), std::string::npos);

    store.SetInt("x", 5);
    store.Flush();
    EXPECT_EQ(store.GetInt("x"), 5);
}

// What is on disk after a kill: the integrity verdict and the generation, checked for the
// all-or-nothing property of every generation.
struct DiskState {
    std::string integrity;
    int generation = 0;
    bool consistent = true;
};

DiskState ReadDisk(const std::filesystem::path& file) {
    DiskState state;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW)
        state.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);

    Platform::PrefsStore store(file.parent_path());
    state.generation = store.GetInt("generation", 0);
    if (state.generation > 0) {
        for (int k = 0; k < 8; ++k) {
            std::string n = std::to_string(k);
            if (store.GetInt("int" + n) != state.generation * 10 + k) state.consistent = false;
            if (store.GetFloat("float" + n) != static_cast<float>(state.generation) + 0.5f)
                state.consistent = false;
            if (store.GetString("text" + n).rfind(std::to_string(state.generation), 0) != 0)
                state.consistent = false;
        }
    }
    return state;
}

TEST_F(PrefsStoreTest, KilledWriterLeavesExactlyTheLastCompletedFlush) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> delayMs(0, 40);
    int lastReported = 0;
    int kills = 0;
    for (int round = 0; round < 40; ++round) {
        int pipeFd[2];
        ASSERT_EQ(pipe(pipeFd), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
        std::string exe = MEWVALE_PREFS_WRITER;
        std::string dir = dir_.string();
        char* argv[] = {exe.data(), dir.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFd[1]);

        // Let it get going (first flush reported), then kill it at a random moment.
        FILE* out = fdopen(pipeFd[0], "r");
        int reported = 0;
        if (fscanf(out, "%d", &reported) == 1) lastReported = reported;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        while (fscanf(out, "%d", &reported) == 1)
            lastReported = reported;
        fclose(out);
        if (WIFSIGNALED(status)) ++kills;

        DiskState disk = ReadDisk(dir_ / Platform::PrefsStore::kFileName);
        ASSERT_EQ(disk.integrity, "ok") << "round " << round;
        ASSERT_TRUE(disk.consistent) << "round " << round << ", generation " << disk.generation;
        // The kill may land between a commit and its report on the pipe.
        ASSERT_TRUE(disk.generation == lastReported || disk.generation == lastReported + 1)
            << "round " << round << ": disk " << disk.generation << ", last flush " << lastReported;
        lastReported = disk.generation;
    }
    EXPECT_EQ(kills, 40);
    EXPECT_GT(lastReported, 40);
}

}  // namespace
