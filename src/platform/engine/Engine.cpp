#include "platform/engine/Engine.h"

#include <stdexcept>

namespace Platform {
namespace {
Engine::Services g_services;
bool g_installed = false;

void RequireRunning() {
    if (!g_installed) throw std::logic_error("engine services used while no app is running");
}
}  // namespace

void Engine::Install(const Services& services) {
    g_services = services;
    g_installed = true;
}

void Engine::Uninstall() {
    g_services = Services{};
    g_installed = false;
}

bool Engine::IsRunning() { return g_installed; }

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

}  // namespace Platform
