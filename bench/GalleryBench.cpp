/*
 * Times single frames of the gallery screen, drawn in software with no window. The fixture builds
 * a fresh world, then renderer, UI host and gallery on top of one another, and shows the page
 * named by the caller. Each benchmark draws one frame before its loop, so first-time work stays
 * out of the figure. Touches go in through the stage ahead of the frame that follows them.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/GalleryScreen.h"
#include "app/UiHost.h"
#include "framework/World.h"
#include "platform/engine/Log.h"
#include "platform/engine/SoftwareRenderer.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GRoot.h"
#include "shell/GameModules.h"
#include "shell/Player.h"

namespace {

// The gallery headless on a fresh world, drawn by the software renderer at 720 x 1280.
class GalleryFixture {
  public:
    explicit GalleryFixture(const char* page) {
        Platform::Log::SetSink([](Platform::Log::Level, std::string_view) {});
        dataDir_ = std::filesystem::temp_directory_path() / "mewvale-gallery-bench";
        std::filesystem::remove_all(dataDir_);
        Master::World::Options options;
        options.dataDir = dataDir_;
        options.resourceDir = MEWVALE_RESOURCE_DIR;
        options.virtualClockStart = 1773144000;
        options.seed = 1;
        GameModules::Install();
        Master::World::Create(options);
        Player::instance().CheckInit();
        renderer_ = std::make_unique<Platform::SoftwareRenderer>(720, 1280);
        ui_ = std::make_unique<App::UiHost>(*renderer_, options.resourceDir);
        gallery_ = std::make_unique<App::GalleryScreen>(ui_->stage());
        gallery_->root().GetController("page")->SetSelectedPage(page);
    }
    // The resets are explicit because members would be destroyed only after this body, when the
    // world is already gone. They run from the gallery down to the renderer, the reverse of the
    // order of construction.
    ~GalleryFixture() {
        gallery_.reset();
        ui_.reset();
        renderer_.reset();
        Master::World::Destroy();
        std::filesystem::remove_all(dataDir_);
        Platform::Log::SetSink({});
    }
    void Frame() {
        // A fixed step of 1/60 s keeps the time a frame advances independent of how fast the
        // machine runs.
        ui_->Update(1.0f / 60.0f);
        ui_->DrawFrame(Platform::Color{252, 238, 214, 255});
    }
    Toolkit::GList& list() { return *gallery_->root().GetChildByPath("itemList")->asList(); }
    Toolkit::GRoot& stage() { return ui_->stage(); }

  private:
    std::filesystem::path dataDir_;
    std::unique_ptr<Platform::SoftwareRenderer> renderer_;
    std::unique_ptr<App::UiHost> ui_;
    std::unique_ptr<App::GalleryScreen> gallery_;
};

// One frame of the gallery's first page (movie clip running, text cached after the first).
void BM_GalleryFrame(benchmark::State& state) {
    GalleryFixture gallery("basics");
    gallery.Frame();
    for (auto _ : state)
        gallery.Frame();
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);

// One frame of the list of 50 items while a finger drags it up and down.
void BM_GalleryScrollingListFrame(benchmark::State& state) {
    GalleryFixture gallery("list");
    gallery.Frame();
    float y = 900;
    float step = -12;
    gallery.stage().TouchBegin(1, {360, y});
    for (auto _ : state) {
        y += step;
        // The finger turns once it has passed a bound: from 900, y falls by 12 a frame to 396,
        // then climbs to 1212, and so on, all within one touch.
        if (y < 400 || y > 1200) step = -step;
        gallery.stage().TouchMove(1, {360, y});
        gallery.Frame();
    }
    gallery.stage().TouchEnd(1, {360, y});
    state.counters["items"] = gallery.list().numItems();
}
BENCHMARK(BM_GalleryScrollingListFrame)->Unit(benchmark::kMillisecond);

}  // namespace
