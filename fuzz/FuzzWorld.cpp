#include "FuzzWorld.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "framework/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace Fuzz {
namespace {

std::filesystem::path g_dataDir;

std::filesystem::path TempRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Only the folder goes: the world stays up to the end, since statics made after it (the save
// registry's options) are destroyed before this runs and tearing it down would touch them.
void RemoveDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(g_dataDir, ec);
}

}  // namespace

void FuzzWorld::Ensure() {
    if (Master::World::Exists()) return;
    // Day boundaries and summer-time jumps are part of what the clock code must survive.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // Refused records are logged as errors by design; millions of them would drown the
    // fuzzer's own output.
    Platform::Log::SetSink([](Platform::Log::Level, std::string_view) {});
    g_dataDir = TempRoot() / ("mewvale-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(g_dataDir);
    Master::World::Options options;
    options.dataDir = g_dataDir;
    options.virtualClockStart = kClockStart;
    options.seed = 1;
    Master::World::Create(options);
    std::atexit(RemoveDataDir);
}

Platform::PrefsStore& FuzzWorld::FreshStore() {
    Ensure();
    Platform::PrefsStore& prefs = Platform::Engine::Prefs();
    prefs.DeleteAll();
    prefs.Flush();
    return prefs;
}

void FuzzWorld::Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace Fuzz
