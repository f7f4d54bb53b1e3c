/*
 * Runs DataFolder::Prepare on a temporary base folder and checks which folder it returns, what
 * became of an earlier save and whether a warning was logged. The cases range from a new user,
 * through an old save that moves across, to saves in both places, a second file system and a path
 * that cannot become a folder. The fixture diverts the log for the length of a test and can write
 * a sample old save. Files turns a folder into a map, so whole trees are compared at once.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"

namespace {

namespace fs = std::filesystem;
using Platform::DataFolder;
using Platform::Log;

// A user's data folder of its own, with the log lines of the test.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        base_ = fs::temp_directory_path() / ("mewvale-data-" + std::to_string(rd()));
        fs::create_directories(base_);
        // The outer old folder and the new one differ only in letter case, so these tests need a
        // file system that tells the two apart.
        old_ = base_ / "Mewvale" / "Mewvale";
        new_ = base_ / "mewvale";
        // SetSink hands back the previous sink, which TearDown restores. The lambda captures this
        // fixture, so it must not stay installed after the test.
        oldSink_ = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warning) warnings_.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink(oldSink_);
        // With an error_code, remove_all reports a failure instead of throwing, so a cleanup
        // problem does not fail the test.
        std::error_code ec;
        fs::remove_all(base_, ec);
        if (!other_.empty()) fs::remove_all(other_, ec);
    }

    static void WriteFile(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Every file under `dir` by its relative path, with its text.
    static std::map<std::string, std::string> Files(const fs::path& dir) {
        std::map<std::string, std::string> files;
        // A missing folder gives an empty map, where the iterator would throw. Folders are not
        // recorded either, so an empty folder and a missing one look the same here.
        if (!fs::exists(dir)) return files;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), dir).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }
    // An earlier version's save: the store with its journal files and a backup.
    std::map<std::string, std::string> WriteOldSave() {
        // The keys are relative paths in the form that Files gives, so the returned map can be
        // compared directly with the folder after the move.
        const std::map<std::string, std::string> files = {
            {"prefs.sqlite3", "store"},
            {"prefs.sqlite3-wal", "journal"},
            {"prefs.sqlite3-shm", "shared"},
            {"backups/prefs-1.sqlite3", "backup"},
        };
        for (const auto& [name, text] : files)
            WriteFile(old_ / name, text);
        return files;
    }

    fs::path base_;
    fs::path old_;
    fs::path new_;
    fs::path other_;
    std::vector<std::string> warnings_;
    Log::Sink oldSink_;
};

TEST_F(DataFolderTest, AFreshUserGetsTheNewFolderAndNothingElse) {
    EXPECT_EQ(DataFolder::Prepare(base_), new_);
    EXPECT_TRUE(fs::is_directory(new_));
    EXPECT_FALSE(fs::exists(base_ / "Mewvale"));
    // Asked again, the same folder.
    EXPECT_EQ(DataFolder::Prepare(base_), new_);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(DataFolderTest, TheOldSaveMovesWholeOnTheFirstStart) {
    const auto files = WriteOldSave();
    EXPECT_EQ(DataFolder::Prepare(base_), new_);
    EXPECT_EQ(Files(new_), files);
    // The outer folder has to go as well, once the move has left it empty.
    EXPECT_FALSE(fs::exists(base_ / "Mewvale"));
    EXPECT_TRUE(warnings_.empty());
    // The next start finds it in place.
    EXPECT_EQ(DataFolder::Prepare(base_), new_);
    EXPECT_EQ(Files(new_), files);
}

TEST_F(DataFolderTest, TheOldFolderMovesIntoTheEmptyNewOneAndKeepsItsNeighbours) {
    const auto files = WriteOldSave();
    fs::create_directories(new_);  // as SDL leaves it
    // A neighbour inside the outer folder: the inner one must move, but its parent has to stay
    // because it still holds this file.
    WriteFile(base_ / "Mewvale" / "Other" / "notes.txt", "not ours to move");
    EXPECT_EQ(DataFolder::Prepare(base_), new_);
    EXPECT_EQ(Files(new_), files);
    EXPECT_FALSE(fs::exists(old_));
    EXPECT_TRUE(fs::exists(base_ / "Mewvale" / "Other" / "notes.txt"));
}

TEST_F(DataFolderTest, WhenBothHoldASaveTheNewOneIsUsedAndTheOldStays) {
    const auto oldFiles = WriteOldSave();
    WriteFile(new_ / "prefs.sqlite3", "newer store");
    EXPECT_EQ(DataFolder::Prepare(base_), new_);
    // The two saves are not merged. The old journal files in particular must not turn up beside
    // the newer store, which they do not belong to.
    EXPECT_EQ(Files(new_), (std::map<std::string, std::string>{{"prefs.sqlite3", "newer store"}}));
    EXPECT_EQ(Files(old_), oldFiles);
    // ASSERT stops the test here when the count is wrong, because the next line reads the first
    // warning.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(old_.string()), std::string::npos) << warnings_[0];
}

TEST_F(DataFolderTest, AnEmptyOldFolderIsTidiedAway) {
    fs::create_directories(old_);
    EXPECT_EQ(DataFolder::Prepare(base_), new_);
    EXPECT_FALSE(fs::exists(base_ / "Mewvale"));
}

// The old folder on another file system (a linked folder): copied, then removed.
TEST_F(DataFolderTest, AnOldSaveOnAnotherFileSystemIsCopiedAcross) {
    const fs::path shm = "/dev/shm";
    struct stat a {};
    struct stat b {};
    // Differing device numbers show that the two folders lie on separate file systems, where a
    // plain rename cannot work. Without such a pair the test is skipped, not failed.
    if (stat(shm.c_str(), &a) != 0 || stat(base_.c_str(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system to hold the old folder";
    std::random_device rd;
    other_ = shm / ("mewvale-old-" + std::to_string(rd()));
    fs::create_directories(other_ / "Mewvale");
    // Through this link old_ resolves to the Mewvale folder inside other_, so WriteOldSave puts
    // its files on the second file system.
    fs::create_directory_symlink(other_, base_ / "Mewvale");
    const auto files = WriteOldSave();
    EXPECT_EQ(DataFolder::Prepare(base_), new_);
    EXPECT_EQ(Files(new_), files);
    // Looks at the real location and not through the link, to show that the source was removed
    // after the copy.
    EXPECT_FALSE(fs::exists(other_ / "Mewvale" / "Mewvale"));
    EXPECT_FALSE(fs::exists(base_ / "mewvale.moving"));
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(DataFolderTest, NoFolderIsAClearError) {
    // A regular file occupies the new folder's path, so the folder cannot be created, and Prepare
    // must throw instead of returning it.
    WriteFile(base_ / "mewvale", "a file where the folder belongs");
    EXPECT_THROW(DataFolder::Prepare(base_), std::runtime_error);
}

}  // namespace
