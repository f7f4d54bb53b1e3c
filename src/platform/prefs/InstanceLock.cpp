/*
 * Keeps a second process off a data folder by holding an flock on a file in it. TryAcquire hands
 * the locked descriptor to the object, a move passes it on and leaves -1 behind, and closing it
 * releases the lock.
 */
#include "platform/prefs/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace Platform {

std::optional<InstanceLock> InstanceLock::TryAcquire(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    const std::filesystem::path file = dataDir / kFileName;
    // O_CLOEXEC matters because a program started by exec would otherwise inherit the descriptor
    // and keep the lock.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::filesystem::filesystem_error("cannot create the lock file", file,
                                                std::error_code(errno, std::generic_category()));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return std::nullopt;
        throw std::filesystem::filesystem_error("cannot lock", file,
                                                std::error_code(err, std::generic_category()));
    }
    return InstanceLock(fd);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is released before the other one is taken over.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace Platform
