#pragma once

#include <cstdint>
#include <string>

namespace Platform {
class PrefsStore;
}

namespace Fuzz {

// The app's engine services for one fuzzer process: a world on a virtual wall clock over a
// data folder of its own (in memory where the system has /dev/shm), a silent log and a time
// zone with summer time. Made by the first input and kept until the process ends, so an input
// costs only what the code under test does.
class FuzzWorld {
  public:
    // 2026-03-10 12:00:00 UTC, the virtual wall clock's start.
    static constexpr int64_t kClockStart = 1773144000;

    static void Ensure();
    // The store, emptied: every input starts from a save with nothing in it.
    static Platform::PrefsStore& FreshStore();
    // Stops the process with the message, so libFuzzer keeps the input as a crash.
    [[noreturn]] static void Fail(const std::string& what);
};

}  // namespace Fuzz
