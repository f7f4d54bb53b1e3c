#pragma once

#include <functional>
#include <string>

#include "app/ScenarioHost.h"
#include "app/ScopeTable.h"

namespace Platform {
class HeadlessHost;
}

namespace App {

class UiHost;

// The scenario host over the running app, headless: frames through the headless host,
// touches and keys through the stage's input, targets found from the scope table,
// screenshots from the stage's software renderer.
class AppScenarioHost final : public ScenarioHost {
  public:
    struct Hooks {
        // The scene's name for dumps (their dialogs come from SDialogManager).
        std::function<std::string()> sceneName;
        // Saves as the app does when it goes to the background or quits.
        std::function<void()> save;
    };

    AppScenarioHost(Platform::HeadlessHost& headless, UiHost& ui, const ScopeTable& scopes,
                    Hooks hooks);

    void RunSeconds(double seconds) override;
    std::optional<Platform::Vec2> FindTarget(const std::string& scope, const std::string& path,
                                             std::string& why) override;
    void Touch(TouchPhase phase, Platform::Vec2 at) override;
    bool Key(const std::string& key, std::string& why) override;
    void Background(double seconds) override;
    bool Screenshot(const std::filesystem::path& file, std::string& why) override;
    // Through the desktop SDK, whose listeners then hear of the change.
    bool Remote(const std::string& key, const std::string& value, std::string& why) override;
    std::string Dump() override;
    void Quit() override;
    bool quit() const { return quit_; }

    // The engine key code of a key name ("Escape", "Back", "F1", "a"), or nothing.
    static std::optional<int> KeyCode(const std::string& name);

  private:
    Platform::HeadlessHost& headless_;
    UiHost& ui_;
    const ScopeTable& scopes_;
    Hooks hooks_;
    bool quit_ = false;
};

}  // namespace App
