/*
 * Holds scene definitions by name and switches the active scene, either at once or through a
 * pending load that moves on by one step per frame. A persistent driver calls Update, which first
 * advances the pending load and then updates the active scene. Both ways of loading end in
 * Activate, which lets go of the old scene before the factory makes the new one. Teardown
 * callbacks end the scenes and the manager together with the world.
 */
#include "platform/engine/SceneManager.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {

std::unique_ptr<SceneManager> g_instance;

// Persistent objects outlive the manager within a world: the driver looks it up every frame.
class SceneDriver final : public Behaviour {
  public:
    void Update() override {
        if (SceneManager* manager = SceneManager::Current())
            manager->Update(Engine::Clock().deltaTime());
    }
};

}  // namespace

SceneManager& SceneManager::Instance() {
    if (g_instance) return *g_instance;
    if (!Engine::IsRunning()) {
        throw std::logic_error("scenes need a running engine");
    }
    g_instance.reset(new SceneManager());
    FrameLoop& loop = Engine::Loop();
    // A second driver would update the scene twice per frame, so an existing one is reused.
    if (loop.Find("[Scenes]") == nullptr)
        loop.CreatePersistentObject("[Scenes]").AddComponent<SceneDriver>();
    Engine::AtTeardown([] { g_instance.reset(); });
    return *g_instance;
}

SceneManager* SceneManager::Current() {
    return g_instance.get();
}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::Register(std::string name, Definition definition) {
    scenes_[std::move(name)] = std::move(definition);
}

bool SceneManager::HasScene(std::string_view name) const {
    return Find(name) != nullptr;
}

const SceneManager::Definition* SceneManager::Find(std::string_view name) const {
    auto it = scenes_.find(name);
    return it != scenes_.end() ? &it->second : nullptr;
}

bool SceneManager::LoadScene(const std::string& name) {
    const Definition* definition = Find(name);
    if (definition == nullptr) {
        Log::Error("SceneManager: no scene '" + name + "'");
        return false;
    }
    // The definition may be replaced by what its steps or factory register.
    Definition copy = *definition;
    for (const auto& step : copy.loadSteps)
        if (step) step();
    Activate(name, copy);
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    const Definition* definition = Find(name);
    if (definition == nullptr) {
        Log::Error("SceneManager: no scene '" + name + "'");
        return nullptr;
    }
    if (pending_) {
        Log::Error("SceneManager: '" + name + "' asked for while '" + pending_->sceneName() +
                   "' is loading");
        return nullptr;
    }
    // The step count is fixed here; Update also checks the current definition, which a later
    // Register may have made shorter.
    pending_ = std::make_shared<SceneLoad>(name, static_cast<int>(definition->loadSteps.size()));
    return pending_;
}

void SceneManager::Activate(const std::string& name, const Definition& definition) {
    // The old scene goes first: two screens never share the stage, and the old one's
    // subscriptions end before the new one makes its own.
    DestroyActive();
    if (!definition.create) {
        Log::Error("SceneManager: scene '" + name + "' has no factory");
        return;
    }
    active_ = definition.create();
    activeName_ = name;
    // Scenes use what exists when they start: they end before it at the world's teardown.
    Engine::AtTeardown([] {
        if (g_instance) g_instance->UnloadAll();
    });
}

void SceneManager::DestroyActive() {
    activeName_.clear();
    // Reached from inside the scene's own Update: the object must outlive that call, so it is
    // parked in ended_.
    if (updating_) {
        ended_ = std::move(active_);
        return;
    }
    // Reset before the destructor runs: code it calls sees no active scene.
    std::unique_ptr<Scene> old = std::move(active_);
    old.reset();
}

void SceneManager::UnloadAll() {
    pending_.reset();
    DestroyActive();
}

void SceneManager::Update(float dt) {
    if (pending_) {
        // Keeps the load alive after pending_ is reset, so done_ can still be set below.
        std::shared_ptr<SceneLoad> load = pending_;
        const Definition* definition = Find(load->sceneName());
        if (definition == nullptr) {
            Log::Error("SceneManager: scene '" + load->sceneName() + "' went away while loading");
            pending_.reset();
        } else if (load->stepsRun_ < load->steps_ &&
                   static_cast<size_t>(load->stepsRun_) < definition->loadSteps.size()) {
            // Copied because the step may register this scene again, which would destroy the
            // function while it runs.
            auto step = definition->loadSteps[static_cast<size_t>(load->stepsRun_)];
            ++load->stepsRun_;
            if (step) step();
        } else if (load->allowActivation_) {
            // Cleared before activation so the factory can already ask for the next load. With two
            // load steps, the steps run in frames one and two; frame three activates the scene and
            // gives it its first Update.
            pending_.reset();
            Definition copy = *definition;
            Activate(load->sceneName(), copy);
            load->done_ = true;
        }
    }
    if (Scene* scene = active_.get()) {
        updating_ = true;
        scene->Update(dt);
        updating_ = false;
        // The update has returned, so a scene it ended can now be destroyed.
        ended_.reset();
    }
}

}  // namespace Platform
