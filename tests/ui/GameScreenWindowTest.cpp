// The main screen in real windows of other shapes (under Xvfb when there is no display).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/UiHost.h"
#include "framework/World.h"
#include "platform/engine/Letterbox.h"
#include "platform/engine/Screenshot.h"
#include "platform/engine/WindowHost.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIPackage.h"
#include "shell/Player.h"
#include "support/TestWorld.h"
#include "support/VirtualDisplay.h"
#include "ui/GameScreens.h"

namespace {

using namespace Toolkit;
using namespace Mewvale::Testing::Screens;

// The mean colour of a square of a frame.
struct Mean {
    // Zero by default, so an empty Mean{} stands for black in the bar checks of the test.
    double r = 0, g = 0, b = 0;
};
// The square has to lie inside the frame and have an area, since nothing here clips it. Alpha is
// left out of the mean.
Mean MeanOf(const std::vector<uint8_t>& rgba, int width, int x0, int y0, int w, int h) {
    Mean m;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // The row is widened to size_t before the multiplication. In a frame 720 wide, pixel
            // (650, 1210) starts at (1210 * 720 + 650) * 4 = byte 3487400.
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            m.r += p[0];
            m.g += p[1];
            m.b += p[2];
        }
    const double n = static_cast<double>(w) * h;
    return {m.r / n, m.g / n, m.b / n};
}
std::string Describe(const Mean& m) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f, %.0f)", m.r, m.g, m.b);
    return buf;
}
// Each channel is compared on its own and the tolerance is inclusive, so one channel that is off
// fails the square even if the other two match.
bool Near(const Mean& a, const Mean& b, double tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The main screen without anything that moves, so two frames of it can be compared.
void StillMainScreen(GObject& m) {
    Text(m, "topGroup.goldLabel.title", "1.25M");
    Text(m, "topGroup.cashLabel.title", "$12.40");
    Text(m, "topGroup.secReward.title", "3.2K/s");
    Text(m, "topGroup.onlineBtn.countdownText", "02:35");
    Icon(m, "quickBuyBtn.icon", ShopCat(4));
    Text(m, "quickBuyBtn.title", "12.8K");
    Text(m, "CdCatBtn.runTime", "5");
    // FillBoard(m, 6) puts a box in slot 5. The three lines after it turn that slot into a cat of
    // level 4, which keeps the box out of the compared frames.
    FillBoard(m, 6);
    Page(m, "mergeLayer.item5.loader", "type", "cat");
    Icon(m, "mergeLayer.item5.loader.icon", Cat(4));
    Text(m, "mergeLayer.item5.loader.catIdText", "4");
}

// The one window the test has open.
SDL_Window* OpenWindow() {
    // SDL numbers windows from 1 upwards and does not reuse a number after a window closes. The
    // test opens one window per size, so the id grows with each pass and has to be searched for.
    for (Uint32 id = 1; id < 256; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

using GameScreenWindowTest = Mewvale::Testing::TestWorld;

// Windows of other shapes show the whole design, scaled uniformly and centred between black
// bars: the corners and the middle of the window's picture are those of the design.
TEST_F(GameScreenWindowTest, WindowsOfOtherShapesShowTheWholeScreenBetweenBars) {
    std::vector<uint8_t> design;
    {
        // The stage lives in its own block: its destructor removes the packages and resets the UI
        // context, which has to happen before UiHost below loads the same packages.
        ScreenStage stage;
        stage.Show({"main", "ui://main/MainScene", true, StillMainScreen}, Localizer("en"));
        std::string error;
        // Save draws the frame itself, so ReadPixels after it has a finished picture to read.
        ASSERT_TRUE(stage.Save(std::filesystem::path(dataDir_) / "design.png", error)) << error;
        int w = 0, h = 0;
        ASSERT_TRUE(stage.renderer().ReadPixels(design, w, h));
        ASSERT_EQ(w, 720);
        ASSERT_EQ(h, 1280);
    }

    Mewvale::Testing::VirtualDisplay display;
    // The design picture was already drawn and checked by now, so a machine without a display
    // still runs that half before the test is skipped.
    if (auto why = display.Start(); !why.empty()) GTEST_SKIP() << why;
    // SDL reads this variable when audio starts, so it is set before the player is initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Player::instance().CheckInit();
    Mewvale::Testing::ScopedLeakCheckOff quietLibraries;
    const char* shots = std::getenv("MEWVALE_UI_SHOTS");

    struct Size {
        int w, h;
    };
    // The design's shape smaller (no bars), a landscape window (bars left and right) and a
    // narrower one (bars above and below).
    for (const Size size : {Size{540, 960}, Size{1280, 800}, Size{500, 1000}}) {
        const std::string name = std::to_string(size.w) + "x" + std::to_string(size.h);
        SCOPED_TRACE(name);
        Platform::WindowHost::Options options;
        options.width = size.w;
        options.height = size.h;
        options.vsync = false;
        Platform::WindowHost window(options);
        std::vector<uint8_t> frame;
        int ow = 0, oh = 0;
        {
            App::UiHost ui(window.renderer(), resourceDir_);
            for (const auto& pkg : kPackages)
                UIPackage::AddPackage(pkg);
            GObjectPtr view = UIPackage::CreateObjectFromURL("ui://main/MainScene");
            // Added, sized, filled, then localised, in the same order as ScreenStage::Show, so
            // both pictures come from an equally prepared view.
            ui.stage().AddChild(view);
            view->SetSize(720, 1280);
            StillMainScreen(*view);
            Localizer("en").Apply(*view);
            // The whole output, bars included, read before the frame is shown.
            window.SetDrawHandler([&](Platform::Renderer&) {
                ui.Draw();
                SDL_Renderer* sdl = SDL_GetRenderer(OpenWindow());
                // Leaving early keeps `frame` empty, and the assertion after this block reports it
                // with SDL's error text.
                if (sdl == nullptr || SDL_GetRendererOutputSize(sdl, &ow, &oh) != 0) return;
                frame.resize(static_cast<size_t>(ow) * oh * 4);
                SDL_RenderSetClipRect(sdl, nullptr);
                const SDL_Rect all{0, 0, ow, oh};
                if (SDL_RenderReadPixels(sdl, &all, SDL_PIXELFORMAT_RGBA32, frame.data(), ow * 4) !=
                    0)
                    frame.clear();
            });
            ASSERT_TRUE(window.Step(Master::World::frameLoop()));
            // The handler holds references to `ui` and the locals, and `ui` ends with this block
            // while the window lives on, so the handler is taken off first.
            window.SetDrawHandler({});
            view->Dispose();
        }
        ASSERT_FALSE(frame.empty()) << SDL_GetError();
        EXPECT_EQ(ow, size.w);
        EXPECT_EQ(oh, size.h);
        if (shots != nullptr && *shots != '\0') {
            std::string error;
            EXPECT_TRUE(Platform::Screenshot::SavePng(
                frame, ow, oh, std::filesystem::path(shots) / ("window_" + name + ".png"), error))
                << error;
        }

        // Uniform scale, centred, nothing of the design outside the window.
        const Platform::Letterbox& box = window.letterbox();
        const Platform::FRect vp = box.viewport();
        const float scale = std::min(ow / 720.0f, oh / 1280.0f);
        EXPECT_NEAR(box.scale(), scale, 1e-4);
        EXPECT_NEAR(vp.w, 720 * scale, 1);
        EXPECT_NEAR(vp.h, 1280 * scale, 1);
        EXPECT_NEAR(vp.x, (ow - vp.w) / 2, 1);
        EXPECT_NEAR(vp.y, (oh - vp.h) / 2, 1);
        EXPECT_GE(vp.x, 0);
        EXPECT_GE(vp.y, 0);
        // Half a pixel of slack for a viewport that was rounded to whole pixels.
        EXPECT_LE(vp.x + vp.w, ow + 0.5f);
        EXPECT_LE(vp.y + vp.h, oh + 0.5f);

        // The bars are black.
        const Mean black{};
        // Bars thinner than 8 pixels are not sampled. The sampled band stops 2 pixels short of the
        // picture, so blended edge pixels do not count: with the picture at x 415 and 450 wide,
        // the bands are 0 to 412 and 867 to 1279.
        if (vp.x >= 8) {
            EXPECT_TRUE(Near(MeanOf(frame, ow, 0, 0, static_cast<int>(vp.x) - 2, oh), black, 1));
            EXPECT_TRUE(Near(MeanOf(frame, ow, static_cast<int>(vp.x + vp.w) + 2, 0,
                                    ow - static_cast<int>(vp.x + vp.w) - 2, oh),
                             black, 1));
        }
        if (vp.y >= 8) {
            EXPECT_TRUE(Near(MeanOf(frame, ow, 0, 0, ow, static_cast<int>(vp.y) - 2), black, 1));
            EXPECT_TRUE(Near(MeanOf(frame, ow, 0, static_cast<int>(vp.y + vp.h) + 2, ow,
                                    oh - static_cast<int>(vp.y + vp.h) - 2),
                             black, 1));
        }
        // Corners and middle of the design, where they should be in the window.
        struct Square {
            const char* where;
            float x, y;
        };
        const float side = 64;
        // Positions are in design pixels, and each square of 64 fits inside 720x1280: 650 + 64 =
        // 714 and 1210 + 64 = 1274. The middle one is centred on (360, 640).
        for (const Square sq :
             {Square{"top left", 6, 6}, Square{"top right", 650, 6}, Square{"bottom left", 6, 1210},
              Square{"bottom right", 650, 1210}, Square{"middle", 328, 608}}) {
            const Mean want = MeanOf(design, 720, static_cast<int>(sq.x), static_cast<int>(sq.y),
                                     static_cast<int>(side), static_cast<int>(side));
            const Platform::Vec2 at = box.ToOutput(Platform::Vec2{sq.x, sq.y});
            // The square shrinks with the picture, and rounding down keeps it from growing past
            // its design area: 64 becomes 40 at scale 0.625 and 44 at 0.694.
            const int n = static_cast<int>(side * box.scale());
            const Mean got = MeanOf(frame, ow, static_cast<int>(std::lround(at.x)),
                                    static_cast<int>(std::lround(at.y)), n, n);
            // Means are compared instead of pixels because scaling resamples the picture; 14 of
            // 255 per channel is the room left for that.
            EXPECT_TRUE(Near(got, want, 14))
                << sq.where << ": window " << Describe(got) << ", design " << Describe(want);
        }
    }
}

}  // namespace
