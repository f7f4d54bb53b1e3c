/*
 * Runs rsvg-convert as a child process, waits for it to end and turns its status into a bool and a
 * message. The strings behind argv are locals that outlive the spawn.
 */
#include "platform/engine/SvgRasterizer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <vector>

extern char** environ;

namespace Platform {

bool SvgRasterizer::ToPng(const std::filesystem::path& svg, const std::filesystem::path& png,
                          std::string& error) {
    std::string program = "rsvg-convert";
    std::string format = "--format=png";
    std::string output = "--output=" + png.string();
    std::string input = svg.string();
    std::vector<char*> argv = {program.data(), format.data(), output.data(), input.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp looks the program up in PATH and returns the error number instead of setting
    // errno, hence message(spawned) below.
    const int spawned = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (spawned != 0) {
        error = "cannot run rsvg-convert (Debian package librsvg2-bin): " +
                std::system_category().message(spawned);
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait with EINTR; waiting again keeps the child from being left
    // unreaped.
    while (waitpid(pid, &status, 0) == -1) {
        if (errno != EINTR) {
            error = "rsvg-convert: " + std::system_category().message(errno);
            return false;
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    std::error_code ec;
    // The error_code overload does not throw, so a failed removal cannot hide the reason reported
    // next.
    std::filesystem::remove(png, ec);
    error = WIFEXITED(status)
                ? "rsvg-convert failed with exit code " + std::to_string(WEXITSTATUS(status))
                : std::string("rsvg-convert was stopped by a signal");
    return false;
}

}  // namespace Platform
