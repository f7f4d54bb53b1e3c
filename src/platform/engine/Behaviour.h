#pragma once

namespace Platform {

// A component of a persistent object: receives every frame and the pause/resume
// notifications of the app.
class Behaviour {
  public:
    virtual ~Behaviour() = default;
    virtual void Update() {}
    // paused = true when the app goes to the background, false when it comes back.
    virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace Platform
