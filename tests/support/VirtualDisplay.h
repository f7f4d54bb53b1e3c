#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Mewvale::Testing {

// The X client libraries, D-Bus and the GL driver keep allocations for the whole process;
// the leak checker ignores what they allocate while a window is open.
class ScopedLeakCheckOff {
  public:
#if defined(__SANITIZE_ADDRESS__)
    ScopedLeakCheckOff() {
        __lsan_disable();
    }
    ~ScopedLeakCheckOff() {
        __lsan_enable();
    }
#endif
};

// An X server of our own when the test has no display; stopped with the test.
class VirtualDisplay {
  public:
    // Empty when a display is ready, else why there is none.
    std::string Start() {
        if (const char* d = std::getenv("DISPLAY"); d && *d) return {};
        std::string xvfb;
        for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
            if (std::filesystem::exists(std::string(dir) + "/Xvfb"))
                xvfb = std::string(dir) + "/Xvfb";
        }
        if (xvfb.empty()) return "Xvfb is not installed (scripts/setup-deps.sh installs it)";
        // Servers that look for a free display number at the same moment can take each
        // other's: the tests running in parallel start theirs one at a time.
        int lock = open("/tmp/mewvale-xvfb.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0666);
        if (lock >= 0) flock(lock, LOCK_EX);
        std::string why = StartServer(xvfb);
        if (lock >= 0) close(lock);
        return why;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (started_) unsetenv("DISPLAY");
    }

  private:
    std::string StartServer(const std::string& xvfb) {
        int fds[2];
        if (pipe(fds) != 0) return "no pipe for Xvfb";
        pid_ = fork();
        if (pid_ == 0) {
            // The server goes with the test even when the test dies.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            // -noreset: a test that closes its window and opens another must not find the
            // server resetting in between (it resets when its last client leaves).
            execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x1024x24",
                  "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes the display number it took once it accepts clients.
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) return "Xvfb did not start";
        setenv("DISPLAY", (":" + number).c_str(), 1);
        started_ = true;
        return {};
    }

    pid_t pid_ = -1;
    bool started_ = false;
};

}  // namespace Mewvale::Testing
