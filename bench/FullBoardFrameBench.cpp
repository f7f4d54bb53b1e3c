#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GameScenes.h"
#include "app/UiHost.h"
#include "framework/World.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/SoftwareRenderer.h"
#include "platform/toolkit/GRoot.h"
#include "seed/FullBoardSave.h"
#include "shell/GameModules.h"

namespace {

// The real game in-process over a full-board save, past the loading screen: every nest
// holds a cat and the auto merge runs for the whole measurement.
class FullBoardGame {
  public:
    FullBoardGame() {
        Platform::Log::SetSink([](Platform::Log::Level, std::string_view) {});
        dataDir_ = std::filesystem::temp_directory_path() / "mewvale-full-board-bench";
        constexpr int64_t kClock = 1773144000;
        Bench::WriteFullBoardSave(dataDir_, MEWVALE_RESOURCE_DIR, kClock, 1000000);
        Master::World::Options options;
        options.dataDir = dataDir_;
        options.resourceDir = MEWVALE_RESOURCE_DIR;
        options.virtualClockStart = kClock;
        options.seed = 1;
        GameModules::Install();
        Master::World::Create(options);
        renderer_ = std::make_unique<Platform::SoftwareRenderer>(720, 1280);
        ui_ = std::make_unique<App::UiHost>(*renderer_, options.resourceDir);
        scenes_ = std::make_unique<App::GameScenes>(ui_->stage());
        scenes_->Start();
        // The loading screen hands over at its check of second 4.
        for (int i = 0; i < 60 * 30 && scenes_->sceneName() != App::GameScenes::kMainScene; ++i)
            Frame();
        for (int i = 0; i < 60; ++i)
            Frame();
    }
    ~FullBoardGame() {
        scenes_.reset();
        ui_.reset();
        renderer_.reset();
        Master::World::Destroy();
        std::filesystem::remove_all(dataDir_);
        Platform::Log::SetSink({});
    }
    bool ready() const { return scenes_->sceneName() == App::GameScenes::kMainScene; }
    void Frame() { Master::World::frameLoop().RunFrame(); }
    void Draw() { ui_->DrawFrame(Platform::Color{252, 238, 214, 255}); }

  private:
    std::filesystem::path dataDir_;
    std::unique_ptr<Platform::SoftwareRenderer> renderer_;
    std::unique_ptr<App::UiHost> ui_;
    std::unique_ptr<App::GameScenes> scenes_;
};

// One headless frame of the main screen: presenters, auto merge, nodes, buttons, tweens.
void BM_FullBoardFrame(benchmark::State& state) {
    FullBoardGame game;
    if (!game.ready()) {
        state.SkipWithError("the main screen did not show");
        return;
    }
    for (auto _ : state)
        game.Frame();
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn by the software renderer at 720 x 1280, as a screenshot is.
void BM_FullBoardFrameDrawn(benchmark::State& state) {
    FullBoardGame game;
    if (!game.ready()) {
        state.SkipWithError("the main screen did not show");
        return;
    }
    for (auto _ : state) {
        game.Frame();
        game.Draw();
    }
}
BENCHMARK(BM_FullBoardFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
