#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneLoad.h"

namespace Platform {

// The app's scenes by name. One scene is active at a time; the persistent object "[Scenes]"
// advances a pending load by one load step per frame and then updates the active scene.
// Activating a scene destroys the one before it. Created on first use while the world runs
// and torn down with it; the app ends its scenes itself (UnloadAll) before its stage goes.
class SceneManager {
  public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    struct Definition {
        // Run one per frame before the scene can activate (UI packages, bindings).
        std::vector<std::function<void()>> loadSteps;
        // Makes the scene when it activates.
        Factory create;
    };

    static SceneManager& Instance();
    // The manager of the running world, or nothing.
    static SceneManager* Current();

    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A later definition of the same name replaces the earlier one.
    void Register(std::string name, Definition definition);
    bool HasScene(std::string_view name) const;

    // Runs every load step and activates the scene at once (the app's first scene). False,
    // with an error in the log, for a scene that is not registered.
    bool LoadScene(const std::string& name);
    // Starts loading in the background; activation follows on the frame after the load steps
    // are done and activation is allowed. Nothing (with an error in the log) for a scene that
    // is not registered or while another load is pending.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);

    Scene* activeScene() const { return active_.get(); }
    // "" while no scene is active.
    const std::string& activeSceneName() const { return activeName_; }
    bool loading() const { return pending_ != nullptr; }

    // Ends the active scene and drops a pending load.
    void UnloadAll();

    // One frame (called by "[Scenes]").
    void Update(float dt);

  private:
    SceneManager() = default;
    const Definition* Find(std::string_view name) const;
    void Activate(const std::string& name, const Definition& definition);
    void DestroyActive();

    std::map<std::string, Definition, std::less<>> scenes_;
    std::unique_ptr<Scene> active_;
    std::string activeName_;
    std::shared_ptr<SceneLoad> pending_;
    // A scene ended from inside its own update is destroyed once the update returns.
    std::unique_ptr<Scene> ended_;
    bool updating_ = false;
};

}  // namespace Platform
