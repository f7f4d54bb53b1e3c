#pragma once

#include <string>
#include <utility>

namespace Platform {

// A scene loading in the background. Progress runs from 0 to 0.9 while the scene's load steps
// run, one per frame; it stays at 0.9 until activation is allowed, and is 1 once the scene is
// active. Activation happens in the scene manager's next frame, never inside a caller.
class SceneLoad {
  public:
    // The progress of a loaded scene waiting for its activation.
    static constexpr float kReady = 0.9f;

    explicit SceneLoad(std::string sceneName, int steps)
        : sceneName_(std::move(sceneName)), steps_(steps) {}

    const std::string& sceneName() const { return sceneName_; }
    float progress() const {
        if (done_) return 1.0f;
        if (stepsRun_ >= steps_) return kReady;
        return kReady * static_cast<float>(stepsRun_) / static_cast<float>(steps_);
    }
    // The scene has activated.
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

  private:
    friend class SceneManager;

    std::string sceneName_;
    int steps_ = 0;
    int stepsRun_ = 0;
    bool allowActivation_ = true;
    bool done_ = false;
};

}  // namespace Platform
