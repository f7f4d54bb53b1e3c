/*
 * Checks a key-value store kept in an SQLite file: typed reads, what survives closing, damaged,
 * locked and full files, backups, and a writer process killed at work. The fixture gives each test
 * its own folder and collects the log lines in errors_. Several tests write through one store,
 * close it and open a second on the same folder, because what the second one reads is what reached
 * the disk. Some also open the file through SQLite directly, to hold a lock, add a blob or check
 * integrity.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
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
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture is destroyed.
        oldSink_ = Platform::Log::SetSink(
            [this](Platform::Log::Level, std::string_view line) { errors_.emplace_back(line); });
    }
    void TearDown() override {
        Platform::Log::SetSink(oldSink_);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    // Takes lines of every level, not just errors.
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
    // An empty string is a stored value, so the default is not used.
    EXPECT_EQ(store.GetString("empty", "default"), "");

    // Reads do not convert: a number stored as an integer gives the caller's default when asked
    // for as a string or a float, so "i" yields 1.5 here and not -42.
    EXPECT_EQ(store.GetInt("s", 7), 7);
    EXPECT_EQ(store.GetString("i", "none"), "none");
    EXPECT_FLOAT_EQ(store.GetFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(store.GetInt("missing", 3), 3);
    EXPECT_FALSE(store.HasKey("missing"));

    // A key has one value whatever its type, so the text replaces the integer.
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
        // One pending write to a new key and one to a flushed key. Closing drops both, so "lost"
        // is absent and "kept" is back at 1, not 99.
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
        // Takes effect at once for this store, but stays pending like any other write until a
        // flush.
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
    // The file set aside must hold the original bytes; its start is enough to tell it from a new
    // database.
    std::ifstream kept(*store.movedAsidePath(), std::ios::binary);
    std::string head(garbage.size(), '\0');
    kept.read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_EQ(head, garbage);
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_.front().find(".corrupt"), std::string::npos);

    // The fresh store must work at once, not just open.
    store.SetInt("x", 5);
    store.Flush();
    EXPECT_EQ(store.GetInt("x"), 5);
}

// Another program holds the store: the open waits for it, then refuses, and neither the file
// nor its content is touched (a locked store is not a damaged one).
TEST_F(PrefsStoreTest, LockedStoreIsWaitedForThenRefusedAndLeftAsItIs) {
    {
        Platform::PrefsStore store(dir_);
        store.SetString("Mewvale_GameData", "the player's progress");
        store.Flush();
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / Platform::PrefsStore::kFileName).c_str(), &holder), SQLITE_OK);
    // The exclusive locking mode keeps the file locked and BEGIN EXCLUSIVE takes the write lock at
    // once. The update writes the value back unchanged, so the text compared at the end is still
    // the one stored above.
    ASSERT_EQ(sqlite3_exec(holder,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "UPDATE prefs SET value = value WHERE key = 'Mewvale_GameData';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    try {
        Platform::PrefsStore store(dir_, 50);
        ADD_FAILURE() << "a locked store was opened";
    } catch (const Platform::PrefsError& e) {
        EXPECT_EQ(e.kind(), Platform::PrefsError::Kind::Busy) << e.what();
        EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
    }
    // The holder has to let go before the store is opened again below, or that open would be
    // refused as well.
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos)
            << entry.path();
    Platform::PrefsStore store(dir_);
    EXPECT_FALSE(store.movedAsidePath());
    EXPECT_EQ(store.GetString("Mewvale_GameData"), "the player's progress");
}

// A disk that takes no more bytes fails the write as what it is, and the save on it stays a
// good store with everything flushed before.
TEST_F(PrefsStoreTest, AFullDiskFailsTheWriteAndLeavesTheStoreIntact) {
    {
        Platform::PrefsStore store(dir_);
        store.SetString("Mewvale_GameData", "the player's progress");
        store.Flush();
        // As if the disk were full: no file of this process may grow beyond its size now.
        auto* oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tight = old;
        // Only the soft limit goes down. A process may raise it again up to the hard limit, which
        // stays as it was.
        tight.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &tight);
        // Stays empty if nothing is thrown, and then the comparison below fails.
        std::optional<Platform::PrefsError::Kind> kind;
        try {
            // One mebibyte, far over the limit. The error may come from the write or from the
            // flush, so both are in the try block.
            store.SetString("Mewvale_GameData", std::string(1 << 20, 'x'));
            store.Flush();
        } catch (const Platform::PrefsError& e) {
            kind = e.kind();
        }
        // The limit and the handler belong to the whole process, so both go back before the store
        // closes and before anything else writes a file.
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(kind, Platform::PrefsError::Kind::Disk);
    }
    Platform::PrefsStore store(dir_);
    EXPECT_FALSE(store.movedAsidePath());
    EXPECT_EQ(store.GetString("Mewvale_GameData"), "the player's progress");
}

// Only a damaged file is set aside; the faults that leave an intact save stop the start.
TEST(PrefsErrorTest, SqliteResultsMapToWhatTheyMeanForTheSave) {
    using Kind = Platform::PrefsError::Kind;
    // Extended codes must land with their primary code, which SQLite keeps in the low eight bits:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 255 is 5, SQLITE_BUSY. Only the two NotAStore codes
    // speak of a damaged file.
    const std::pair<int, Kind> cases[] = {
        {SQLITE_NOTADB, Kind::NotAStore},  {SQLITE_CORRUPT, Kind::NotAStore},
        {SQLITE_BUSY, Kind::Busy},         {SQLITE_BUSY_SNAPSHOT, Kind::Busy},
        {SQLITE_LOCKED, Kind::Busy},       {SQLITE_FULL, Kind::Disk},
        {SQLITE_IOERR, Kind::Disk},        {SQLITE_IOERR_WRITE, Kind::Disk},
        {SQLITE_READONLY, Kind::ReadOnly}, {SQLITE_READONLY_DIRECTORY, Kind::ReadOnly},
        {SQLITE_CANTOPEN, Kind::ReadOnly}, {SQLITE_PERM, Kind::ReadOnly},
        {SQLITE_ERROR, Kind::Other},       {SQLITE_NOMEM, Kind::Other},
    };
    for (const auto& [code, kind] : cases)
        EXPECT_EQ(Platform::PrefsError::KindOfCode(code), kind) << sqlite3_errstr(code);
}

TEST_F(PrefsStoreTest, BackupsAreOneADayAndTheNewestThreeAreKept) {
    constexpr int64_t kDay = 86400;
    constexpr int64_t t0 = 1773144000;
    Platform::PrefsStore store(dir_);
    store.SetInt("day", 0);
    EXPECT_TRUE(store.BackupIfNoneToday(t0));
    // An hour later on the same day: no copy is made, and the result says so.
    EXPECT_FALSE(store.BackupIfNoneToday(t0 + 3600));
    // With the copy of day 0 this makes five, of which days 2, 3 and 4 are kept.
    for (int day = 1; day <= 4; ++day) {
        store.SetInt("day", day);
        EXPECT_TRUE(store.BackupIfNoneToday(t0 + day * kDay));
    }
    auto backups = store.Backups();
    ASSERT_EQ(backups.size(), 3u);
    // Each copy is a store of its own, with what was written (flushed or not) before it.
    for (size_t i = 0; i < 3; ++i) {
        const auto folder = dir_ / ("copy" + std::to_string(i));
        std::filesystem::create_directories(folder);
        // A store is opened by its folder, so each copy gets a folder of its own and the store's
        // usual file name.
        std::filesystem::copy_file(backups[i], folder / Platform::PrefsStore::kFileName);
        Platform::PrefsStore copy(folder);
        // The list runs from oldest to newest, so copy 0 holds day 2 and copy 2 holds day 4.
        EXPECT_EQ(copy.GetInt("day"), static_cast<int>(i) + 2);
    }
    // Two in the same second are two copies.
    store.Backup(t0 + 4 * kDay);
    EXPECT_EQ(store.Backups().back().filename().string(),
              std::string(Platform::PrefsStore::kBackupPrefix) + "001773489600-2");
}

TEST_F(PrefsStoreTest, FileThatIsNotADatabaseIsReplacedByTheNewestGoodBackup) {
    {
        Platform::PrefsStore store(dir_);
        store.SetString("gold", "older");
        store.Backup(1773144000);
        store.SetString("gold", "newest backed up");
        store.Backup(1773230400);
        // Written after both backups, so it exists only in the main file and is lost with it.
        store.SetString("gold", "after the backup");
        store.Flush();
    }
    // The newest copy is damaged as well: the one before it is taken.
    const auto newest = std::string(Platform::PrefsStore::kBackupPrefix) + "001773230400";
    const std::string garbage = "this is not a database" + std::string(5000, '!');
    {
        std::ofstream(dir_ / newest, std::ios::binary) << garbage;
        std::ofstream(dir_ / Platform::PrefsStore::kFileName, std::ios::binary) << garbage;
    }
    // The write-ahead log may still hold flushed pages. With it gone, the backups are the only
    // source of the old values.
    std::filesystem::remove(dir_ / (std::string(Platform::PrefsStore::kFileName) + "-wal"));
    Platform::PrefsStore store(dir_);
    ASSERT_TRUE(store.movedAsidePath());
    // Both are set: the damaged file is still kept aside when a backup takes its place.
    ASSERT_TRUE(store.restoredFrom());
    EXPECT_EQ(store.restoredFrom()->filename().string(),
              std::string(Platform::PrefsStore::kBackupPrefix) + "001773144000");
    // The value of the first backup, since the second was overwritten with garbage too.
    EXPECT_EQ(store.GetString("gold"), "older");
    std::ifstream kept(*store.movedAsidePath(), std::ios::binary);
    std::string head(garbage.size(), '\0');
    kept.read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_EQ(head, garbage);
    // Other lines may come before this message, so all of them are searched.
    bool logged = false;
    for (const auto& line : errors_)
        logged = logged || line.find("restored from the backup") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(PrefsStoreTest, ValuesThatAreNotTextAreWrittenOutAsText) {
    Platform::PrefsStore store(dir_);
    store.SetInt("i", -7);
    store.SetFloat("f", 0.25f);
    store.SetString("s", "text");
    // The second connection works on the file itself, so the values are flushed first.
    store.Flush();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / Platform::PrefsStore::kFileName).c_str(), &db), SQLITE_OK);
    // The setters used here write integers, floats and text, so the blob goes in through SQL.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('b', x'01ab')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // The type comes first, then the value, with a blob's bytes in hex. Text and a missing key
    // both give no result.
    EXPECT_EQ(store.NonTextValue("i"), "INTEGER -7");
    EXPECT_EQ(store.NonTextValue("f"), "REAL 0.25");
    EXPECT_EQ(store.NonTextValue("b"), "BLOB 01ab");
    EXPECT_FALSE(store.NonTextValue("s"));
    EXPECT_FALSE(store.NonTextValue("missing"));
}

// What is on disk after a kill: the integrity verdict and the generation, checked for the
// all-or-nothing property of every generation.
struct DiskState {
    std::string integrity;
    int generation = 0;
    bool consistent = true;
};

// Checks integrity through plain SQLite before it opens a store, because a store may set a damaged
// file aside and start afresh, which would hide the damage.
DiskState ReadDisk(const std::filesystem::path& file) {
    DiskState state;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    // A sound database gives the single row "ok". If no row comes back, the text stays empty and
    // fails the caller's check as well.
    if (sqlite3_step(st) == SQLITE_ROW)
        state.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);

    Platform::PrefsStore store(file.parent_path());
    state.generation = store.GetInt("generation", 0);
    // Generation 0 means that no flush has reached the disk, so there are no values to compare.
    if (state.generation > 0) {
        for (int k = 0; k < 8; ++k) {
            std::string n = std::to_string(k);
            // In generation 12, int3 must be 123, float3 must be 12.5 and text3 must start with
            // "12". One value from another generation means that a flush was only partly written.
            if (store.GetInt("int" + n) != state.generation * 10 + k) state.consistent = false;
            if (store.GetFloat("float" + n) != static_cast<float>(state.generation) + 0.5f)
                state.consistent = false;
            // rfind with position 0 looks only at the start, so this tests the prefix.
            if (store.GetString("text" + n).rfind(std::to_string(state.generation), 0) != 0)
                state.consistent = false;
        }
    }
    return state;
}

// Each round starts a writer on the same folder, kills it and compares the disk with the last
// flush the writer reported on its pipe.
TEST_F(PrefsStoreTest, KilledWriterLeavesExactlyTheLastCompletedFlush) {
    // The fixed seed repeats the delays, but where in its work a kill hits the writer still varies
    // from run to run.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> delayMs(0, 40);
    int lastReported = 0;
    int kills = 0;
    for (int round = 0; round < 40; ++round) {
        int pipeFd[2];
        ASSERT_EQ(pipe(pipeFd), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The writer's standard output becomes the pipe, and it does not need the reading end.
        posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
        std::string exe = MEWVALE_PREFS_WRITER;
        std::string dir = dir_.string();
        char* argv[] = {exe.data(), dir.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must close its own copy of the writing end, or the reads below would never
        // see the end of the pipe after the writer is dead.
        close(pipeFd[1]);

        // Let it get going (first flush reported), then kill it at a random moment.
        FILE* out = fdopen(pipeFd[0], "r");
        int reported = 0;
        // Blocks until the writer has reported a number.
        if (fscanf(out, "%d", &reported) == 1) lastReported = reported;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Reports sent before the kill are still in the pipe and count as completed flushes. The
        // writer is already dead, so the loop ends once the pipe is empty.
        while (fscanf(out, "%d", &reported) == 1)
            lastReported = reported;
        fclose(out);
        // A writer that exited by itself is not counted, and the total at the end would show it.
        if (WIFSIGNALED(status)) ++kills;

        DiskState disk = ReadDisk(dir_ / Platform::PrefsStore::kFileName);
        ASSERT_EQ(disk.integrity, "ok") << "round " << round;
        ASSERT_TRUE(disk.consistent) << "round " << round << ", generation " << disk.generation;
        // The kill may land between a commit and its report on the pipe.
        ASSERT_TRUE(disk.generation == lastReported || disk.generation == lastReported + 1)
            << "round " << round << ": disk " << disk.generation << ", last flush " << lastReported;
        // The disk may be one ahead of the last report: 58 after a reported 57. The next round
        // starts from that file, so the disk's number becomes the new base.
        lastReported = disk.generation;
    }
    EXPECT_EQ(kills, 40);
    // More generations than rounds, so the writers went on from each other's data.
    EXPECT_GT(lastReported, 40);
}

}  // namespace
