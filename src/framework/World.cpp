/*
 * Owns the one process-wide set of engine services and hands out references to them. Create builds
 * the services in a local State, gives Platform::Engine plain pointers to them, and moves the
 * State into g_state only afterwards, so an exception on the way leaves g_state empty. Destroy
 * runs the registered teardowns, then resets the framework statics, then frees the services. The
 * accessors and AtDestroy throw std::logic_error while no world exists.
 */
#include "framework/World.h"

#include <memory>
#include <stdexcept>

#include "framework/Loom.h"
#include "framework/RandomUtil.h"
#include "framework/SDataManager.h"
#include "framework/SDateManager.h"
#include "framework/SPlayer.h"
#include "framework/Util.h"
#include "platform/audio/DesktopHaptics.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/VirtualClock.h"
#include "platform/prefs/PrefsStore.h"

namespace Master {
namespace {
struct State {
    std::unique_ptr<Platform::EngineClock> clock;
    // Does not own: points into clock when that is a VirtualClock, and stays null on the system
    // clock.
    Platform::VirtualClock* virtualClock = nullptr;
    std::unique_ptr<Platform::FrameLoop> loop;
    std::unique_ptr<Platform::PrefsStore> prefs;
    std::unique_ptr<Platform::AudioDevice> audio;
    std::unique_ptr<Platform::Haptics> haptics;
};
std::unique_ptr<State> g_state;

State& Require() {
    if (!g_state) throw std::logic_error("no world exists");
    return *g_state;
}
}  // namespace

void World::Create(const Options& options) {
    if (g_state) throw std::logic_error("a world exists already");
    auto state = std::make_unique<State>();
    if (options.virtualClockStart) {
        auto vc = std::make_unique<Platform::VirtualClock>(
            static_cast<double>(*options.virtualClockStart));
        // Taken before the move, which empties vc but leaves the clock object at the same address.
        state->virtualClock = vc.get();
        state->clock = std::move(vc);
    } else {
        state->clock = std::make_unique<Platform::SystemClock>();
    }
    state->loop = std::make_unique<Platform::FrameLoop>(*state->clock);
    state->prefs = std::make_unique<Platform::PrefsStore>(options.dataDir);
    // A copy a day: a store that later stops being a database loses at most a day.
    try {
        state->prefs->BackupIfNoneToday(static_cast<int64_t>(state->clock->WallClock()));
    } catch (const Platform::PrefsError& e) {
        // A PrefsError here is logged and startup goes on; other exceptions end Create.
        Platform::Log::Error(std::string("prefs: no backup today: ") + e.what());
    }
    if (options.audio) {
        try {
            state->audio = std::make_unique<Platform::MixerAudioDevice>();
        } catch (const Platform::AudioError& e) {
            Platform::Log::Warning(std::string(e.what()) + "; the game runs silent");
        }
    }
    // Covers both sound switched off and a mixer that failed to open, so the engine gets a device
    // either way.
    if (!state->audio) state->audio = std::make_unique<Platform::NullAudioDevice>();
    state->haptics = std::make_unique<Platform::DesktopHaptics>();
    Platform::Engine::Install(Platform::Engine::Services{
        state->clock.get(), state->loop.get(), state->prefs.get(), options.resourceDir,
        options.dataDir, state->audio.get(), state->haptics.get()});
    // From here on the accessors work, so the steps below may reach code that uses them.
    g_state = std::move(state);

    Util::ResetStatics();
    if (options.seed) RandomUtil::Seed(*options.seed);
    // Created here, on the main thread, so other threads only ever queue into it.
    Loom::Current();
}

void World::Destroy() {
    if (!g_state) return;
    // Runs while g_state and the services are still in place, so a teardown can still call the
    // accessors.
    Platform::Engine::RunTeardowns();

    SPlayer::ResetStatics();
    SDataManager::ResetStatics();
    SDateManager::DestroyInstance();
    Loom::ResetStatics();
    RandomUtil::ResetStatics();
    Util::ResetStatics();

    Platform::Engine::Uninstall();
    // Reset one by one, because State's destructor would go in reverse order of declaration and
    // free the haptics and audio before the loop.
    g_state->loop.reset();
    // After the loop: the audio and vibration managers on "[GPlayer]" hold the devices.
    g_state->audio.reset();
    g_state->haptics.reset();
    g_state->prefs.reset();
    g_state->clock.reset();
    g_state.reset();
}

bool World::Exists() {
    return g_state != nullptr;
}

void World::AtDestroy(std::function<void()> teardown) {
    // Called only for its exception: a teardown needs a world whose end will run it.
    Require();
    Platform::Engine::AtTeardown(std::move(teardown));
}

Platform::EngineClock& World::clock() {
    return *Require().clock;
}
Platform::VirtualClock* World::virtualClock() {
    return Require().virtualClock;
}
Platform::FrameLoop& World::frameLoop() {
    return *Require().loop;
}
Platform::PrefsStore& World::prefs() {
    return *Require().prefs;
}

}  // namespace Master
