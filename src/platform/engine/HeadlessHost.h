#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/RenderTypes.h"

namespace Platform {

class FrameLoop;
struct InputEvent;
class InputSink;
class Renderer;
class SoftwareRenderer;
class VirtualClock;

// Runs frames without a window as fast as the CPU allows, at the virtual clock's fixed step.
class HeadlessHost {
  public:
    HeadlessHost(FrameLoop& loop, VirtualClock& clock);
    ~HeadlessHost();

    // Runs whole frames until `seconds` of game time have passed (at least one frame when
    // seconds > 0). Returns the number of frames run.
    long RunSeconds(double seconds);
    void RunFrames(long frames);
    // Paced: each frame waits until its share of wall-clock time has passed, so game time
    // runs as fast as real time (a run with an SDK that lives on its own threads in real time).
    // Off: as fast as the CPU allows. A run that falls behind catches up without waiting.
    void SetPacedToWallClock(bool paced) { paced_ = paced; }

    // The app goes to the background, `seconds` of wall clock pass, and it comes back.
    void Background(double seconds);

    // Input is handed straight to the sink (not owned; cleared with nullptr by its owner).
    void SetInputSink(InputSink* sink) { sink_ = sink; }
    void Send(const InputEvent& event);

    // Nothing is drawn per frame; a screenshot draws the current state once with this.
    void SetDrawHandler(std::function<void(Renderer&)> draw) { draw_ = std::move(draw); }
    void SetClearColor(Color color) { clear_ = color; }
    // A PNG of the current frame at design size (software renderer). False with `error`.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

  private:
    FrameLoop& loop_;
    VirtualClock& clock_;
    InputSink* sink_ = nullptr;
    bool paced_ = false;
    // Paced runs: when the first paced frame started, and the frames run since.
    std::optional<std::chrono::steady_clock::time_point> pacedSince_;
    long pacedFrames_ = 0;
    std::function<void(Renderer&)> draw_;
    Color clear_{0, 0, 0, 255};
    std::unique_ptr<SoftwareRenderer> renderer_;  // made for the first screenshot
};

}  // namespace Platform
