#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/Letterbox.h"
#include "platform/engine/RenderTypes.h"
#include "platform/engine/SdlClipboard.h"
#include "platform/engine/SdlEventTranslator.h"
#include "platform/engine/SdlUrlOpener.h"
#include "platform/engine/WindowPlacement.h"

struct SDL_Window;

namespace Platform {

class FrameLoop;
class InputSink;
class Renderer;
class SdlRenderer;

class HostError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The game in a real window: portrait, resizable, the design area letterboxed into it,
// drawn at the display's pixel density with vsync. Turns SDL's events into input events and
// lifecycle changes (minimised or sent to the background pauses the frame loop; a hidden
// window runs a few frames a second and draws none).
// Frames run at the loop's rate, but the window shows a new one only when the picture
// changed; after a few seconds without input frames run and are drawn at a lower rate, and a
// picture that stays still is looked at only a few times a second.
class WindowHost {
  public:
    // How the window draws. Auto takes the GPU, and SDL's software renderer where OpenGL
    // itself would draw on the processor or there is none.
    enum class Rendering { Auto, Accelerated, Software };
    struct Options {
        std::string title = "Mewvale";
        // 0: a 9:16 window that fits the display.
        int width = 0;
        int height = 0;
        bool vsync = true;
        Rendering rendering = Rendering::Auto;
        // Set: the window opens where this file says it was last (fitted to the displays of
        // now), and the file is written when the app quits. The size above is then only the
        // first launch's.
        std::filesystem::path placementFile;
        // The picture the desktop shows for the window (task bar, switcher); none when empty
        // or unreadable.
        std::filesystem::path iconFile;
    };

    // Throws HostError with SDL's reason when there is no display or no window can be made.
    explicit WindowHost(const Options& options);
    WindowHost() : WindowHost(Options{}) {}
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    Renderer& renderer();
    SdlRenderer& sdlRenderer() { return *renderer_; }
    SDL_Window* sdlWindow() const { return window_; }
    const Letterbox& letterbox() const { return letterbox_; }

    // Not owned; the owner clears it (nullptr) before the sink goes away.
    void SetInputSink(InputSink* sink) { sink_ = sink; }
    // Draws one frame between the host's BeginFrame and EndFrame.
    void SetDrawHandler(std::function<void(Renderer&)> draw) { draw_ = std::move(draw); }
    void SetClearColor(Color color) { clear_ = color; }
    // Called when the app goes to the background and once when it quits: the place to save.
    void SetSaveHandler(std::function<void()> save) { save_ = std::move(save); }

    // Runs frames until the window is closed (or `maxSeconds` of game time have passed).
    void Run(FrameLoop& loop, std::optional<double> maxSeconds = std::nullopt);
    // Handles pending events, then runs and draws one frame unless the app is in the
    // background. False once the app quits.
    bool Step(FrameLoop& loop);
    // As if the window were closed.
    void RequestQuit();
    bool quitting() const { return quit_; }

  private:
    void UpdateGeometry();
    // Input that reaches the sink counts as the player's last touch.
    void HandleEvents(FrameLoop& loop);
    // Milliseconds until the next frame is run and drawn (and shown when it changed), by how
    // long the player has not touched the window and how long the picture has stayed the
    // same; 0 when it is due now.
    uint64_t UntilDue(uint64_t now) const;
    void CountFrame(uint64_t now, bool drawn);
    void Quit();
    // Takes the window's size and place while it is neither maximised, minimised nor full
    // screen: the placement to keep.
    void TrackPlacement();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    SdlEventTranslator translator_;
    Letterbox letterbox_;
    InputSink* sink_ = nullptr;
    std::function<void(Renderer&)> draw_;
    std::function<void()> save_;
    Color clear_{0, 0, 0, 255};
    bool quit_ = false;
    // Milliseconds of SDL's clock.
    uint64_t lastInput_ = 0;
    uint64_t lastDraw_ = 0;
    uint64_t lastPresent_ = 0;
    uint64_t lastSeen_ = 0;
    // Frames run and shown since the last report (verbose log, every ten seconds).
    uint64_t opened_ = 0;
    uint64_t reportAt_ = 0;
    long framesRun_ = 0;
    long framesShown_ = 0;
    std::filesystem::path placementFile_;
    WindowPlacement placement_;
    // Links open in the desktop's browser or mail program while the window is up.
    SdlUrlOpener urlOpener_;
    SdlClipboard clipboard_;
};

}  // namespace Platform
