/*
 * Drives a headless host with the test world's own frame loop and virtual clock. One test sends
 * the host to the background for a while and watches the player's listener and the clock; the
 * other sets a draw handler, saves a screenshot and reads the PNG back through a separate
 * renderer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/SPlayer.h"
#include "framework/World.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SoftwareRenderer.h"
#include "support/BarePlayer.h"
#include "support/TestWorld.h"

namespace {

class HeadlessHostTest : public Mewvale::Testing::TestWorld {
  protected:
    Platform::HeadlessHost Host() {
        return Platform::HeadlessHost(Master::World::frameLoop(), *Master::World::virtualClock());
    }
};

TEST_F(HeadlessHostTest, BackgroundReachesThePlayerThroughTheFrameLoop) {
    Mewvale::Testing::BarePlayer player;
    player.CheckInit();
    int foreground = 0;
    Master::SPlayer::listener().OnEnterForeground(this, [&foreground] { ++foreground; });
    auto host = Host();
    host.RunSeconds(1.0);
    double before = wallClock();
    host.Background(120.0);
    EXPECT_EQ(foreground, 1);
    EXPECT_FALSE(Master::World::frameLoop().paused());
    EXPECT_NEAR(wallClock() - before, 120.0, 1e-6);
    // The callback holds a reference to the local counter, so it must go before the counter does.
    Master::SPlayer::listener().Remove(this);
}

TEST_F(HeadlessHostTest, ScreenshotDrawsTheCurrentStateAtDesignSize) {
    auto host = Host();
    host.SetClearColor(Platform::Color{10, 20, 30, 255});
    host.SetDrawHandler([](Platform::Renderer& r) {
        Platform::Vec2 q[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        r.FillQuad(q, Platform::Color{255, 0, 0, 255});
    });
    auto file = dataDir_ / "shot.png";
    std::string error;
    ASSERT_TRUE(host.SaveScreenshot(file, error)) << error;

    // Its own 1 x 1 picture does not matter: the texture takes its size from the file.
    Platform::SoftwareRenderer reader(1, 1);
    auto tex = reader.LoadTexture(file.string());
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 720);
    EXPECT_EQ(tex->height(), 1280);
    // Directories that do not exist are not created for the caller.
    EXPECT_FALSE(host.SaveScreenshot(dataDir_ / "missing" / "dir" / "x.png", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
