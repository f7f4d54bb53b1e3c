/*
 * Keeps the running app's services in file-level state and hands them out by reference. Install
 * opens a run, Uninstall ends it, and in between AtTeardown collects callbacks that RunTeardowns
 * works through. Link and clipboard targets sit outside that cycle: their getters work without a
 * running app, and Uninstall leaves the installed pointers in place.
 */
#include "platform/engine/Engine.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/audio/DesktopHaptics.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/MemoryClipboard.h"
#include "platform/engine/RecordingUrlOpener.h"

namespace Platform {
namespace {
Engine::Services g_services;
bool g_installed = false;
std::vector<std::function<void()>> g_teardowns;

void RequireRunning() {
    if (!g_installed) throw std::logic_error("engine services used while no app is running");
}
// For an app installed without them: sound and vibration go nowhere.
NullAudioDevice g_silence;
DesktopHaptics g_noVibrator;
UrlOpener* g_urlOpener = nullptr;
RecordingUrlOpener g_recordedUrls;
Clipboard* g_clipboard = nullptr;
MemoryClipboard g_ownClipboard;
}  // namespace

void Engine::Install(const Services& services) {
    g_services = services;
    g_installed = true;
}

void Engine::Uninstall() {
    // Runs while the services are still installed, because a teardown may use them or call
    // AtTeardown, and both throw once g_installed is false.
    RunTeardowns();
    g_services = Services{};
    g_installed = false;
    // Each run records its own links.
    g_recordedUrls.Clear();
    g_ownClipboard.SetText({});
}

bool Engine::IsRunning() {
    return g_installed;
}

void Engine::AtTeardown(std::function<void()> teardown) {
    RequireRunning();
    g_teardowns.push_back(std::move(teardown));
}

void Engine::RunTeardowns() {
    // A teardown may make something on first use again; that one is torn down as well, so
    // nothing of this run is left for the next.
    while (!g_teardowns.empty()) {
        // Taken off the list before the call, since a teardown that registers another one changes
        // the vector. With A and B registered and B adding C, the order is B, C, A.
        auto teardown = std::move(g_teardowns.back());
        g_teardowns.pop_back();
        teardown();
    }
}

EngineClock& Engine::Clock() {
    RequireRunning();
    return *g_services.clock;
}

FrameLoop& Engine::Loop() {
    RequireRunning();
    return *g_services.frameLoop;
}

PrefsStore& Engine::Prefs() {
    RequireRunning();
    return *g_services.prefs;
}

const std::filesystem::path& Engine::ResourceDir() {
    RequireRunning();
    return g_services.resourceDir;
}

const std::filesystem::path& Engine::DataDir() {
    RequireRunning();
    return g_services.dataDir;
}

AudioDevice& Engine::Audio() {
    RequireRunning();
    return g_services.audio ? *g_services.audio : g_silence;
}

Haptics& Engine::Vibrator() {
    RequireRunning();
    return g_services.haptics ? *g_services.haptics : g_noVibrator;
}

UrlOpener& Engine::Urls() {
    return g_urlOpener ? *g_urlOpener : g_recordedUrls;
}

Clipboard& Engine::SystemClipboard() {
    return g_clipboard ? *g_clipboard : g_ownClipboard;
}

void Engine::SetSystemClipboard(Clipboard* clipboard) {
    g_clipboard = clipboard;
}

void Engine::SetUrlOpener(UrlOpener* opener) {
    g_urlOpener = opener;
}

}  // namespace Platform
