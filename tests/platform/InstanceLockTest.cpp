/*
 * Checks that a folder's lock has one holder at a time, even within one process, and that it is
 * free again when the holder is destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/prefs/InstanceLock.h"

namespace {

TEST(InstanceLockTest, OneHolderPerSaveFolderUntilItLetsGo) {
    std::random_device rd;
    const auto dir =
        std::filesystem::temp_directory_path() / ("mewvale-lock-" + std::to_string(rd()));
    // Lies inside dir, so a lock must not cover the folders below it.
    const auto other = dir / "other";
    {
        auto first = Platform::InstanceLock::TryAcquire(dir);
        ASSERT_TRUE(first);
        EXPECT_FALSE(Platform::InstanceLock::TryAcquire(dir));
        // Another folder is another game.
        EXPECT_TRUE(Platform::InstanceLock::TryAcquire(other));
        // Moved, it is still held.
        Platform::InstanceLock moved = std::move(*first);
        // Destroys the moved-from lock, which must not release the folder.
        first.reset();
        EXPECT_FALSE(Platform::InstanceLock::TryAcquire(dir));
    }
    EXPECT_TRUE(Platform::InstanceLock::TryAcquire(dir));
    std::filesystem::remove_all(dir);
}

}  // namespace
