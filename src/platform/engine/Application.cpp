#include "platform/engine/Application.h"

#include <utility>

#include "platform/engine/Log.h"

namespace Platform {

namespace {
Application::QuitHandler g_quit;
}

void Application::SetQuitHandler(QuitHandler handler) {
    g_quit = std::move(handler);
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
