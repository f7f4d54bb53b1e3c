/*
 * Runs a window host against a real SDL window on a virtual display and checks what comes out:
 * pixels read back, input events, pauses, saves and the stored window place. The tests queue SDL
 * events or set variables that the draw handler reads, call Step once per frame, then look at the
 * host, the loop and the clock. Frame loop and clock are declared before the host and so outlive
 * it. A test skips itself when the display gives a reason why it can't start.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/FrameLoop.h"
#include "platform/engine/InputSink.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SdlRenderer.h"
#include "platform/engine/VirtualClock.h"
#include "platform/engine/WindowHost.h"
#include "platform/engine/WindowPlacement.h"
#include "support/VirtualDisplay.h"

namespace {

using Platform::InputEvent;

using Mewvale::Testing::ScopedLeakCheckOff;
using Mewvale::Testing::VirtualDisplay;

// Listens on two paths at once: input comes straight from the host through the sink pointer,
// pauses come through the frame loop, because the object is also a component. The vectors keep the
// order of arrival, which the test relies on when it reads events by index.
class Recorder final : public Platform::InputSink, public Platform::Behaviour {
  public:
    void OnInput(const InputEvent& e) override { events.push_back(e); }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    std::vector<InputEvent> events;
    std::vector<bool> pauses;
};

// SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
// number on error, hence the comparison with 1. A failed ASSERT leaves only this helper; the
// calling test carries on.
void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Coordinates are window pixels, not design units. The button's state field stays zero even for a
// press, so the type alone tells a press from a release.
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The window id and the two data fields stay zero; what happened to the window is told by the
// event code alone.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(WindowHostTest, RealWindowDrawsTakesInputPausesAndQuits) {
    VirtualDisplay display;
    if (auto why = display.Start(); !why.empty()) GTEST_SKIP() << why;
    // Has to be set before the host is made, so that SDL finds the dummy driver and needs no sound
    // device. The setting stays in the environment for the rest of the process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    Platform::VirtualClock clock(1.0e9);
    Platform::FrameLoop loop(clock);
    // The component belongs to an object in the loop, outside the block that holds the host, so
    // the sink pointer given to the host stays valid for the host's whole life.
    auto& recorder = loop.CreatePersistentObject("probe").AddComponent<Recorder>();
    int saves = 0;
    {
        // Declared before the host and therefore destroyed after it, so it still holds while the
        // host shuts down.
        ScopedLeakCheckOff quietLibraries;
        Platform::WindowHost::Options options;
        options.width = 360;  // half the design size
        options.height = 640;
        options.vsync = false;
        Platform::WindowHost host(options);
        host.SetInputSink(&recorder);
        host.SetSaveHandler([&saves] { ++saves; });
        host.SetClearColor(Platform::Color{0, 200, 0, 255});
        host.SetDrawHandler([](Platform::Renderer& r) {
            // Corners are in design units: the left half of a 720 x 1280 picture, whatever the
            // size of the window.
            Platform::Vec2 left[4] = {{0, 0}, {360, 0}, {360, 1280}, {0, 1280}};
            r.FillQuad(left, Platform::Color{200, 0, 0, 255});
        });
        host.sdlRenderer().SetKeepFrames(true);

        ASSERT_TRUE(host.Step(loop));
        // 360 / 720 and 640 / 1280 both give 0.5, so the picture fills the window without bars.
        EXPECT_FLOAT_EQ(host.letterbox().scale(), 0.5f);
        std::vector<uint8_t> px;
        int w = 0;
        int h = 0;
        // The picture read back has the design size, 720 x 1280, although the window is 360 x 640.
        ASSERT_TRUE(host.renderer().ReadPixels(px, w, h));
        ASSERT_EQ(w, 720);
        ASSERT_EQ(h, 1280);
        // Four bytes a pixel, rows from the top. The lambda sees px and w by reference, so it must
        // be called after ReadPixels has filled them.
        auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; };
        // x = 100 lies in the red quad, which ends at 360; x = 600 lies beyond it and shows the
        // green clear colour.
        EXPECT_EQ(at(100, 600)[0], 200);
        EXPECT_EQ(at(600, 600)[1], 200);

        // The mouse is touch 0, in design coordinates.
        Push(MouseButton(SDL_MOUSEBUTTONDOWN, 180, 320));
        SDL_Event move{};
        move.type = SDL_MOUSEMOTION;
        move.motion.x = 90;
        move.motion.y = 160;
        Push(move);
        Push(MouseButton(SDL_MOUSEBUTTONUP, 90, 160));
        ASSERT_TRUE(host.Step(loop));
        // Stops the test before the indexing below could run past the end. More than three events
        // are accepted, since only the first three are looked at.
        ASSERT_GE(recorder.events.size(), 3u);
        EXPECT_EQ(recorder.events[0].kind, InputEvent::Kind::TouchBegin);
        // Window pixels divided by the scale of 0.5: 180 becomes 360 and 320 becomes 640. The
        // release at x = 90 becomes 180 in the same way.
        EXPECT_FLOAT_EQ(recorder.events[0].position.x, 360.0f);
        EXPECT_FLOAT_EQ(recorder.events[0].position.y, 640.0f);
        EXPECT_EQ(recorder.events[1].kind, InputEvent::Kind::TouchMove);
        EXPECT_EQ(recorder.events[2].kind, InputEvent::Kind::TouchEnd);
        EXPECT_FLOAT_EQ(recorder.events[2].position.x, 180.0f);

        // Minimised: saved, paused, no frames; restored: running again.
        int64_t frames = clock.frameCount();
        Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
        ASSERT_TRUE(host.Step(loop));
        EXPECT_TRUE(loop.paused());
        EXPECT_EQ(saves, 1);
        // A second step while minimised: Step still returns true, so the run isn't over, but
        // neither this step nor the one before it may count a frame.
        ASSERT_TRUE(host.Step(loop));
        EXPECT_EQ(clock.frameCount(), frames);
        Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
        ASSERT_TRUE(host.Step(loop));
        EXPECT_FALSE(loop.paused());
        EXPECT_EQ(clock.frameCount(), frames + 1);
        // One entry per change, none for the paused step in between. The extra parentheses keep
        // the comma inside the braces from splitting the macro's arguments.
        EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false}));

        // Closing the window saves once and ends the run.
        recorder.events.clear();
        // Asked for before Run, which would otherwise keep looping and never come back to the
        // test.
        host.RequestQuit();
        host.Run(loop);
        EXPECT_TRUE(host.quitting());
        EXPECT_FALSE(host.Step(loop));
        // One save from minimising and one from quitting; the Step after the end adds none.
        EXPECT_EQ(saves, 2);
        ASSERT_FALSE(recorder.events.empty());
        EXPECT_EQ(recorder.events.back().kind, InputEvent::Kind::Quit);
        // Takes the recorder out before the host is destroyed at the end of the block, so nothing
        // sent during shutdown reaches it.
        host.SetInputSink(nullptr);
    }
}

// The window opens where it was when the app last quit, fitted to the screen of now (Xvfb's
// 1024 x 1024, no window manager).
TEST(WindowHostTest, TheWindowOpensWhereItWasLastClosed) {
    VirtualDisplay display;
    if (auto why = display.Start(); !why.empty()) GTEST_SKIP() << why;
    // A random directory name keeps runs at the same time from reading each other's placement
    // file.
    std::random_device rd;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mewvale-window-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / Platform::WindowPlacement::kFileName;
    using Rect = Platform::WindowPlacement::Rect;

    Platform::VirtualClock clock(1.0e9);
    Platform::FrameLoop loop(clock);
    ScopedLeakCheckOff quietLibraries;
    // Each host is held by a unique_ptr in its own block, so one window is gone before the file is
    // read or the next window opens. All of them use the same file and ask for 360 x 640, which
    // counts only while no placement is stored.
    auto open = [&] {
        Platform::WindowHost::Options options;
        options.width = 360;
        options.height = 640;
        options.vsync = false;
        options.placementFile = file;
        return std::make_unique<Platform::WindowHost>(options);
    };
    auto placeOf = [](Platform::WindowHost& host) {
        SDL_Window* window = host.sdlWindow();
        Rect r;
        SDL_GetWindowPosition(window, &r.x, &r.y);
        SDL_GetWindowSize(window, &r.w, &r.h);
        return r;
    };
    {
        auto host = open();
        EXPECT_EQ(placeOf(*host).w, 360);  // the first launch's size
        SDL_Window* window = host->sdlWindow();
        // Moved and resized through SDL, past the host, as a user would do it. The host has to
        // notice the new place by itself before it writes the file.
        SDL_SetWindowSize(window, 300, 500);
        SDL_SetWindowPosition(window, 70, 90);
        ASSERT_TRUE(host->Step(loop));
        host->RequestQuit();
        host->Run(loop);
    }
    auto kept = Platform::WindowPlacement::Read(file);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->rect, (Rect{70, 90, 300, 500}));
    {
        auto host = open();
        EXPECT_EQ(placeOf(*host), (Rect{70, 90, 300, 500}));
    }
    // Kept on a larger screen, off this one: back on it, no larger than it.
    ASSERT_TRUE((Platform::WindowPlacement{{3000, -2000, 2000, 3000}, false}.Write(file)));
    {
        auto host = open();
        // The stored 2000 x 3000 is cut to the screen's 1024 x 1024, and a window that large fits
        // only at (0, 0).
        EXPECT_EQ(placeOf(*host), (Rect{0, 0, 1024, 1024}));
    }
    std::error_code ec;
    // The overload with an error code doesn't throw, so a failed clean-up can't fail the test.
    std::filesystem::remove_all(dir, ec);
}

// A frame is shown only when its picture changed, and then only the parts that changed are
// drawn again: what moved away is gone, what stayed is still there, and a clip still holds.
// Both ways of keeping the picture: a canvas texture on the GPU's renderer, the window's own
// pixels on the software one.
class WindowHostDrawingTest : public ::testing::TestWithParam<Platform::WindowHost::Rendering> {};

TEST_P(WindowHostDrawingTest, OnlyChangedFramesAreShownAndEveryChangeLands) {
    VirtualDisplay display;
    if (auto why = display.Start(); !why.empty()) GTEST_SKIP() << why;
    Platform::VirtualClock clock(1.0e9);
    Platform::FrameLoop loop(clock);
    ScopedLeakCheckOff quietLibraries;
    Platform::WindowHost::Options options;
    options.width = 360;
    options.height = 640;
    options.vsync = false;
    options.rendering = GetParam();
    Platform::WindowHost host(options);
    host.SetClearColor(Platform::Color{0, 0, 200, 255});
    host.sdlRenderer().SetKeepFrames(true);
    // Corners run from the top left through top right and bottom right to bottom left. The vector
    // is a temporary at the calls below: its data lives until FillQuad returns and no longer.
    auto square = [](float x, float y, float side) {
        return std::vector<Platform::Vec2>{
            {x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    };
    // A still square, a moving one and one drawn inside a clip that moves.
    float movingX = 0;
    float clipY = 800;
    // Reads movingX and clipY by reference, so the loop below changes the picture by changing the
    // variables, without setting a new handler.
    host.SetDrawHandler([&](Platform::Renderer& r) {
        r.FillQuad(square(500, 100, 100).data(), Platform::Color{0, 200, 0, 255});
        r.FillQuad(square(movingX, 400, 100).data(), Platform::Color{200, 0, 0, 255});
        // The yellow square covers y 700 to 1000, but the clip lets a band of 100 through: 800 to
        // 900 at first, 900 to 1000 once it has moved.
        r.PushClip(Platform::FRect{0, clipY, 720, 100});
        r.FillQuad(square(300, 700, 300).data(), Platform::Color{200, 200, 0, 255});
        r.PopClip();
    });
    std::vector<uint8_t> px;
    int w = 0;
    int h = 0;
    // Returns ints rather than bytes, so a failed comparison prints numbers and not characters.
    // Alpha is left out.
    auto at = [&](int x, int y) {
        const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    const std::vector<int> blue{0, 0, 200}, green{0, 200, 0}, red{200, 0, 0}, yellow{200, 200, 0};

    struct Step {
        float movingX, clipY;
        bool shown;
    };
    // The order matters: shown says whether a step differs from the one before it, so inserting or
    // moving a step can change the value for its neighbour.
    const Step steps[] = {
        {0, 800, true},     // the first frame
        {0, 800, false},    // nothing changed
        {300, 800, true},   // the red square moved
        {300, 900, true},   // the clip moved
        {300, 900, false},  // still again
        {0, 900, true},     // the red square back
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.movingX) + "," + std::to_string(step.clipY));
        movingX = step.movingX;
        clipY = step.clipY;
        ASSERT_TRUE(host.Step(loop));
        EXPECT_EQ(host.sdlRenderer().presented(), step.shown);
        // Read after unshown steps too: the picture must still be complete when nothing was
        // presented.
        ASSERT_TRUE(host.renderer().ReadPixels(px, w, h));
        EXPECT_EQ(at(550, 150), green);
        EXPECT_EQ(at(static_cast<int>(step.movingX) + 50, 450), red);
        // Looks where the red square is not. With movingX 0 it covers 0 to 100, so 350 must be
        // blue; with 300 it covers 300 to 400, so 50 must be blue again, with no trace left
        // behind.
        EXPECT_EQ(at(step.movingX == 0 ? 350 : 50, 450), blue);
        EXPECT_EQ(at(450, static_cast<int>(step.clipY) + 50), yellow);
        // The half of the yellow square outside the clip: y 950 while the band starts at 800, y
        // 850 once it starts at 900.
        EXPECT_EQ(at(450, step.clipY == 800 ? 950 : 850), blue);
    }
}

// Runs the test once per rendering. The lambda supplies the suffix of the test's name, which has
// to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Renderers, WindowHostDrawingTest,
                         ::testing::Values(Platform::WindowHost::Rendering::Accelerated,
                                           Platform::WindowHost::Rendering::Software),
                         [](const auto& info) {
                             return info.param == Platform::WindowHost::Rendering::Software
                                        ? std::string("Software")
                                        : std::string("Accelerated");
                         });

}  // namespace
