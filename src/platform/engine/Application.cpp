/*
 * Holds one process-wide quit handler and a restart flag; Quit calls the handler, and the flag
 * waits until TakeRestartRequest reads and clears it.
 */
#include "platform/engine/Application.h"

#include <utility>

#include "platform/engine/Log.h"

namespace Platform {

namespace {
Application::QuitHandler g_quit;
bool g_restart = false;
}  // namespace

void Application::SetQuitHandler(QuitHandler handler) {
    g_quit = std::move(handler);
}

void Application::Restart() {
    // Set before Quit, because the handler may ask for the flag while it runs.
    g_restart = true;
    Quit();
}

bool Application::TakeRestartRequest() {
    const bool asked = g_restart;
    g_restart = false;
    return asked;
}

void Application::Quit() {
    if (!g_quit) {
        Log::Warning("Application: quit asked for, but no host listens");
        return;
    }
    // A copy: the handler may remove itself.
    QuitHandler quit = g_quit;
    quit();
}

}  // namespace Platform
