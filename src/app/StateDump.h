#pragma once

#include <string>
#include <vector>

namespace Platform {
class PrefsStore;
}

namespace App {

// The app's state as one line of JSON for scenario runs: the clocks, the scene, the open
// dialogs in order, and everything in the preference store. Stored values that are Base64
// of JSON (the save records) appear decoded under "records", the rest under "prefs".
class StateDump {
  public:
    struct Scene {
        double wallClock = 0;  // Unix seconds
        double gameTime = 0;   // seconds of game time since start
        std::string name;
        std::vector<std::string> dialogs;
    };

    static std::string Make(const Scene& scene, Platform::PrefsStore& prefs);
};

}  // namespace App
