#pragma once

#include <functional>

namespace Platform {

// Lets the game end the app as the player would by closing it. The host that runs the app
// installs the way to do it (the window host's quit request) and removes it when it stops.
class Application {
  public:
    using QuitHandler = std::function<void()>;

    static void SetQuitHandler(QuitHandler handler);
    // Asks the host to quit (it saves on its way out); nothing when no host listens.
    static void Quit();
    // Quits as Quit does and asks for a fresh start of the app afterwards (a loaded save
    // code takes effect at start). The desktop game in a window starts itself again; a
    // headless run just ends.
    static void Restart();
    // Whether a restart was asked for since the last call (which clears it).
    static bool TakeRestartRequest();
};

}  // namespace Platform
