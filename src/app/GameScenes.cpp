/*
 * Registers the loading and main scenes with the scene manager as definitions: load steps that add
 * the UI packages, and a factory that builds the scene. Start asks the manager for the loading
 * scene; no call here asks for the main one. The factories refer to the stage or to the GameScenes
 * object itself, so the destructor unloads the scenes while both still exist. The view getters
 * look their screen up on each call, so scopes registered once follow the scene changes.
 */
#include "app/GameScenes.h"

#include <memory>

#include "app/ScopeTable.h"
#include "platform/engine/ControllerScene.h"
#include "platform/engine/SceneManager.h"
#include "platform/toolkit/UIPackage.h"
#include "shell/AudioConfig.h"
#include "shell/LoadingSceneUI.h"
#include "ui/MainSceneUi.h"
#include "ui/MergeLayer.h"

namespace App {

namespace {

using LoadingScene = Platform::ControllerScene<GameUi::LoadingSceneUI>;

// The main scene carries the game's sound set: it is made before the screen starts, so the
// music and every sound the screen plays have their clips, and it goes after the screen.
class MainScene final : public Platform::Scene {
  public:
    explicit MainScene(Toolkit::GRoot& stage)
        : audio_(std::make_unique<AudioConfig>()),
          ui_(std::make_unique<GameUi::MainSceneUi>(stage)) {
        ui_->Start();
    }
    void Update(float dt) override { ui_->Update(dt); }

  private:
    // Members are built in the order declared here and destroyed in reverse. Swapping these two
    // lines would start the screen without its clips and let it outlive them.
    std::unique_ptr<AudioConfig> audio_;
    std::unique_ptr<GameUi::MainSceneUi> ui_;
};

// One package per frame, so the loading bar's scene load moves.
void AddPackageSteps(Platform::SceneManager::Definition& definition,
                     std::initializer_list<const char*> packages) {
    for (const char* name : packages)
        definition.loadSteps.push_back([name] { Toolkit::UIPackage::AddPackage(name); });
}

template <class Controller>
Platform::SceneManager::Factory ControllerFactory(Toolkit::GRoot& stage) {
    // The stage is captured by reference and must outlive the last call of the factory. The
    // controller is started before its scene takes ownership of it.
    return [&stage]() -> std::unique_ptr<Platform::Scene> {
        auto controller = std::make_unique<Controller>(stage);
        controller->Start();
        return std::make_unique<Platform::ControllerScene<Controller>>(std::move(controller));
    };
}

}  // namespace

GameScenes::GameScenes(Toolkit::GRoot& stage) : stage_(stage) {
    auto& scenes = Platform::SceneManager::Instance();

    Platform::SceneManager::Definition loading;
    AddPackageSteps(loading, {"common", "loading"});
    loading.create = ControllerFactory<GameUi::LoadingSceneUI>(stage_);
    scenes.Register(kLoadingScene, std::move(loading));

    Platform::SceneManager::Definition main;
    // Classes bound to package items before any of those items is made.
    main.loadSteps.push_back([] { GameUi::MergeLayer::BindResources(); });
    AddPackageSteps(main, {"common", "cat", "effect", "main", "shop", "achievement", "gameIns",
                           "setting", "evaluate", "task", "unlockredeem"});
    // This lambda captures the GameScenes object, not the stage, so the object must stay where it
    // is while the manager can still create the main scene.
    main.create = [this]() -> std::unique_ptr<Platform::Scene> {
        return std::make_unique<MainScene>(stage_);
    };
    scenes.Register(kMainScene, std::move(main));
}

GameScenes::~GameScenes() {
    // Current can be null, in which case there is nothing left to unload.
    if (auto* scenes = Platform::SceneManager::Current()) scenes->UnloadAll();
}

void GameScenes::Start() {
    Platform::SceneManager::Instance().LoadScene(kLoadingScene);
}

std::string GameScenes::sceneName() const {
    auto* scenes = Platform::SceneManager::Current();
    return scenes != nullptr ? scenes->activeSceneName() : std::string();
}

Toolkit::GComponent* GameScenes::loadingView() {
    auto* scenes = Platform::SceneManager::Current();
    if (scenes == nullptr) return nullptr;
    // The cast gives null for no active scene as well as for a scene of another type, so one test
    // covers both.
    auto* scene = dynamic_cast<LoadingScene*>(scenes->activeScene());
    return scene != nullptr ? scene->controller().view() : nullptr;
}

Toolkit::GComponent* GameScenes::mainView() {
    GameUi::MainSceneUi* main = GameUi::MainSceneUi::instance();
    return main != nullptr ? main->view() : nullptr;
}

void GameScenes::RegisterScopes(ScopeTable& scopes) {
    scopes.Register("Loading", [] { return loadingView(); });
    scopes.Register("Main", [] { return mainView(); });
}

}  // namespace App
