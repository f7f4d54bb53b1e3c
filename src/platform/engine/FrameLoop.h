#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/PersistentObject.h"

namespace Platform {

class EngineClock;

// The per-frame driver: advances the clock and updates every persistent object in the order
// they were created. Window and headless hosts both run frames through here.
class FrameLoop {
  public:
    explicit FrameLoop(EngineClock& clock) : clock_(clock) {}

    PersistentObject& CreatePersistentObject(const std::string& name);
    PersistentObject* Find(const std::string& name) const;

    void RunFrame();
    // The app goes to the background (true) or comes back (false). Repeated calls with the
    // same state are ignored.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    // Target frames per second of a windowed host.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }

    EngineClock& clock() const { return clock_; }

  private:
    EngineClock& clock_;
    std::vector<std::unique_ptr<PersistentObject>> objects_;
    bool paused_ = false;
    int targetFrameRate_ = 60;
};

}  // namespace Platform
