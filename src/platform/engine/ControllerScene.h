#pragma once

#include <memory>
#include <utility>

#include "platform/engine/Scene.h"

namespace Platform {

// A scene run by one controller object: made and started by the scene's factory, updated
// every frame, destroyed with the scene.
template <class Controller>
class ControllerScene final : public Scene {
  public:
    explicit ControllerScene(std::unique_ptr<Controller> controller)
        : controller_(std::move(controller)) {}
    void Update(float dt) override { controller_->Update(dt); }
    Controller& controller() const { return *controller_; }

  private:
    std::unique_ptr<Controller> controller_;
};

}  // namespace Platform
