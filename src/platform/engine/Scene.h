#pragma once

namespace Platform {

// One screen of the app (the loading screen, the main screen). The scene manager creates it
// when it activates, updates it every frame while it is the active scene, and destroys it when
// the next scene activates or the world ends.
class Scene {
  public:
    virtual ~Scene() = default;
    virtual void Update(float /*dt*/) {}
};

}  // namespace Platform
