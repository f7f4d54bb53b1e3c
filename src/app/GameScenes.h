#pragma once

#include <string>

namespace Toolkit {
class GComponent;
class GRoot;
}  // namespace Toolkit

namespace App {

class ScopeTable;

// The game's two scenes on the app's stage: "LoadingScene" first, which loads "MainScene" in
// the background and lets it activate. Registers both with the scene manager; ends them when
// it goes, before the stage does.
class GameScenes {
  public:
    static constexpr const char* kLoadingScene = "LoadingScene";
    static constexpr const char* kMainScene = "MainScene";

    explicit GameScenes(Toolkit::GRoot& stage);
    ~GameScenes();
    GameScenes(const GameScenes&) = delete;
    GameScenes& operator=(const GameScenes&) = delete;

    // Shows the loading screen (which starts the game logic).
    void Start();

    // The active scene's name, "" before Start.
    std::string sceneName() const;
    // The loading screen while it lives, the main screen once it runs; null otherwise.
    static Toolkit::GComponent* loadingView();
    static Toolkit::GComponent* mainView();
    // Scenario scopes "Loading" and "Main".
    static void RegisterScopes(ScopeTable& scopes);

  private:
    Toolkit::GRoot& stage_;
};

}  // namespace App
