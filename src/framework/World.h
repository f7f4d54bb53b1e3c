#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace Platform {
class EngineClock;
class FrameLoop;
class PrefsStore;
class VirtualClock;
}  // namespace Platform

namespace Master {

// Creates and tears down everything the app holds statically: the engine services (clock,
// frame loop, preference store) and every singleton and static list above them. Tests and the
// scenario runner start each run from a fresh world; two worlds over the same data folder are
// two launches of the app.
class World {
  public:
    struct Options {
        std::filesystem::path dataDir;
        std::filesystem::path resourceDir;
        // Set: a virtual clock starting at this Unix time (headless runs and tests).
        // Unset: the system clock.
        std::optional<int64_t> virtualClockStart;
        std::optional<uint64_t> seed;
        // Open the sound output (falls back to silence when there is none); off for
        // headless runs and tests.
        bool audio = false;
    };

    static void Create(const Options& options);
    // Tears everything down in reverse order of creation. Writes not flushed are dropped, as
    // when the process is killed; the quit path flushes before this.
    static void Destroy();
    static bool Exists();

    // Called at Destroy, latest registered first; for singletons created on first use
    // (the engine's teardown list, Platform::Engine::AtTeardown).
    static void AtDestroy(std::function<void()> teardown);

    static Platform::EngineClock& clock();
    // The virtual clock, or nothing when the world runs on the system clock.
    static Platform::VirtualClock* virtualClock();
    static Platform::FrameLoop& frameLoop();
    static Platform::PrefsStore& prefs();
};

}  // namespace Master
