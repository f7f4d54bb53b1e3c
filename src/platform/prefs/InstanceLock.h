#pragma once

#include <filesystem>
#include <optional>

namespace Platform {

// One running game per save folder: an exclusive lock on a file in the folder, held for the
// life of the object and dropped by the system when the process ends, however it ends.
class InstanceLock {
  public:
    static constexpr const char* kFileName = "mewvale.lock";

    // The lock, or nothing when another process holds it (the game is already running over
    // this folder). Creates the folder; throws std::filesystem::filesystem_error when the
    // lock file cannot be made at all.
    static std::optional<InstanceLock> TryAcquire(const std::filesystem::path& dataDir);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

  private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace Platform
