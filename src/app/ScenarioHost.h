#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/RenderTypes.h"

namespace App {

// What a scenario script drives: the running app, headless, at fixed 60 frames per second.
class ScenarioHost {
  public:
    enum class TouchPhase { Down, Move, Up };

    virtual ~ScenarioHost() = default;

    // Runs whole frames until `seconds` of game time have passed.
    virtual void RunSeconds(double seconds) = 0;
    // The centre of the element at `path` (dotted child names) under `scope` ("Main", "Loading"
    // or the class name of an open dialog), in design coordinates; nothing with the reason in
    // `why` when there is no such element or it is not on screen.
    virtual std::optional<Platform::Vec2> FindTarget(const std::string& scope,
                                                     const std::string& path, std::string& why) = 0;
    virtual void Touch(TouchPhase phase, Platform::Vec2 at) = 0;
    // A key press; false with the reason when the key is unknown.
    virtual bool Key(const std::string& key, std::string& why) = 0;
    // The app goes to the background, `seconds` of wall clock pass, it comes back.
    virtual void Background(double seconds) = 0;
    virtual bool Screenshot(const std::filesystem::path& file, std::string& why) = 0;
    // Changes one remote value as the native SDK would ("fun_eid.lucky_gold_state" "2",
    // "region" "ID"); false with the reason when it cannot be done.
    virtual bool Remote(const std::string& key, const std::string& value, std::string& why) {
        (void)key;
        (void)value;
        why = "this app has no remote values to change";
        return false;
    }
    // One line of JSON describing the app's state.
    virtual std::string Dump() = 0;
    // Closes the app as a player would, saving as on quit.
    virtual void Quit() = 0;
};

}  // namespace App
