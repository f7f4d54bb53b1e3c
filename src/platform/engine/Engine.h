#pragma once

#include <filesystem>
#include <functional>

namespace Platform {

class AudioDevice;
class EngineClock;
class FrameLoop;
class Haptics;
class PrefsStore;
class UrlOpener;
class Clipboard;

// Where the code above the platform finds the engine's services of the running app.
// The world sets them up and clears them; nothing here owns them.
class Engine {
  public:
    struct Services {
        EngineClock* clock = nullptr;
        FrameLoop* frameLoop = nullptr;
        PrefsStore* prefs = nullptr;
        std::filesystem::path resourceDir;
        std::filesystem::path dataDir;
        // Unset: a silent device / no vibrator.
        AudioDevice* audio = nullptr;
        Haptics* haptics = nullptr;
    };

    static void Install(const Services& services);
    // Runs the teardowns still registered, then forgets the services.
    static void Uninstall();
    static bool IsRunning();

    // The teardown of something made on first use while the app runs (a manager, a cache):
    // it runs when the app's run ends, latest registered first. Requires a running app.
    static void AtTeardown(std::function<void()> teardown);
    // Runs the registered teardowns now, latest first; one registered meanwhile runs too.
    static void RunTeardowns();

    // Each of these requires a running app.
    static EngineClock& Clock();
    static FrameLoop& Loop();
    static PrefsStore& Prefs();
    static const std::filesystem::path& ResourceDir();
    static const std::filesystem::path& DataDir();
    static AudioDevice& Audio();
    static Haptics& Vibrator();

    // Where links go: the opener a window host installs, else one that only records them
    // (headless runs and tests open no browser). Works with or without a running app.
    static UrlOpener& Urls();
    // Not owned; the owner clears it (nullptr) before it goes away.
    static void SetUrlOpener(UrlOpener* opener);
    // The system clipboard with a window; the process's own one otherwise.
    static Clipboard& SystemClipboard();
    // Null restores the process's own one.
    static void SetSystemClipboard(Clipboard* clipboard);
};

}  // namespace Platform
