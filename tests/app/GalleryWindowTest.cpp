/*
 * Hosts the gallery in an SDL window and steps the frame loop by hand, reading one frame back and
 * then sending a mouse click through SDL's event queue.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/GalleryScreen.h"
#include "app/UiHost.h"
#include "framework/World.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SdlRenderer.h"
#include "platform/engine/WindowHost.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "shell/Player.h"
#include "support/TestWorld.h"
#include "support/VirtualDisplay.h"

namespace {

using GalleryWindowTest = Mewvale::Testing::TestWorld;

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The gallery in a real window (under Xvfb when there is no display): it draws, and a click
// of the window reaches the stage.
TEST_F(GalleryWindowTest, DrawsAndTakesClicksInARealWindow) {
    Mewvale::Testing::VirtualDisplay display;
    // Start returns the reason when no display can be had; the test is then skipped, not failed.
    if (auto why = display.Start(); !why.empty()) GTEST_SKIP() << why;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Player::instance().CheckInit();
    Mewvale::Testing::ScopedLeakCheckOff quietLibraries;
    Platform::WindowHost::Options options;
    options.width = 360;  // half the design size
    options.height = 640;
    options.vsync = false;
    Platform::WindowHost window(options);
    {
        // The inner block ends the UI host and gallery before the window whose renderer they use.
        App::UiHost ui(window.renderer(), resourceDir_);
        App::GalleryScreen gallery(ui.stage());
        window.SetInputSink(&ui);
        window.SetDrawHandler([&ui](Platform::Renderer&) { ui.Draw(); });
        // Must be on before the step, as the frame is read back after it.
        window.sdlRenderer().SetKeepFrames(true);
        ASSERT_TRUE(window.Step(Master::World::frameLoop()));

        std::vector<uint8_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(window.renderer().ReadPixels(px, w, h));
        // The frame is 720 wide although the window is 360, so the points below are in design
        // coordinates.
        ASSERT_EQ(w, 720);
        auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; };
        // The header's orange and the page's cream.
        EXPECT_NEAR(at(600, 40)[0], 0xf0, 4);
        EXPECT_NEAR(at(600, 40)[2], 0x50, 4);
        EXPECT_NEAR(at(600, 1100)[2], 0xf0, 4);

        // The "Controls" tab at the window's half scale.
        SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 180, 108);
        // Window point (180, 108) is (360, 216) at design size.
        SDL_Event up = Mouse(SDL_MOUSEBUTTONUP, 180, 108);
        SDL_PushEvent(&down);
        ASSERT_TRUE(window.Step(Master::World::frameLoop()));
        SDL_PushEvent(&up);
        ASSERT_TRUE(window.Step(Master::World::frameLoop()));
        EXPECT_EQ(gallery.root().GetController("page")->selectedPage(), "controls");
        // The window outlives ui, so both links to it are cut while ui still exists.
        window.SetInputSink(nullptr);
        window.SetDrawHandler({});
    }
}

}  // namespace
