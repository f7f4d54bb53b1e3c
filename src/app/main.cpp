#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "framework/SDataManager.h"
#include "framework/SJsonMeta.h"
#include "framework/World.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/FontTable.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TtfTextRasterizer.h"
#include "platform/engine/WindowHost.h"
#include "platform/prefs/PrefsStore.h"
#include "shell/Player.h"

namespace {

int64_t NowUnix() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Until the game's screens are in, the window shows its background and the title.
class TitleCard {
  public:
    TitleCard(Platform::Renderer& renderer, const std::filesystem::path& resources) {
        try {
            auto text = Platform::TtfTextRasterizer::FromResources(resources);
            Platform::TextRasterizer::Style style;
            style.size = 96;
            style.bold = true;
            style.color = Platform::Color{255, 255, 255, 255};
            style.outline = 6;
            style.outlineColor = Platform::Color{214, 120, 72, 255};
            Platform::TextRasterizer::Image image;
            if (text->Render("Mewvale", style, image)) {
                title_ = renderer.CreateTexture(image.width, image.height, image.rgba);
            }
        } catch (const Platform::FontTableError& e) {
            Platform::Log::Warning(std::string("mewvale: no title text: ") + e.what());
        }
    }

    void Draw(Platform::Renderer& renderer) const {
        if (!title_) return;
        Platform::Vec2 design = renderer.designSize();
        float w = static_cast<float>(title_->width());
        float h = static_cast<float>(title_->height());
        float x = (design.x - w) * 0.5f;
        float y = design.y * 0.3f;
        Platform::Vec2 quad[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        renderer.DrawQuad(*title_, Platform::FRect{0, 0, w, h}, quad, Platform::Color{});
    }

  private:
    std::shared_ptr<Platform::Texture> title_;
};

int RunHeadless(Master::World::Options options, std::optional<int64_t> clockStart, double seconds) {
    // Headless runs never wait for real time: the wall clock is virtual, from the given
    // start or from now.
    options.virtualClockStart = clockStart ? *clockStart : NowUnix();
    if (!options.seed) options.seed = static_cast<uint64_t>(*options.virtualClockStart);
    Master::World::Create(options);
    {
        Player::instance().CheckInit();
        Platform::HeadlessHost host(Master::World::frameLoop(), *Master::World::virtualClock());
        long frames = host.RunSeconds(seconds);
        Master::SDataManager::SaveAllAndFlush();
        Platform::Log::Info("mewvale: ran " + std::to_string(frames) + " frames headless");
    }
    Master::World::Destroy();
    return 0;
}

int RunWindow(Master::World::Options options, std::optional<double> seconds) {
    // The window first: without a display nothing else is touched.
    std::unique_ptr<Platform::WindowHost> window;
    try {
        window = std::make_unique<Platform::WindowHost>();
    } catch (const Platform::HostError& e) {
        std::cerr
            << "mewvale: " << e.what() << "\n"
            << "mewvale: the game needs a display for its window; --headless runs without one\n";
        return 1;
    }
    options.audio = true;
    if (!options.seed) options.seed = static_cast<uint64_t>(NowUnix());
    Master::World::Create(options);
    {
        Player::instance().CheckInit();
        TitleCard title(window->renderer(), options.resourceDir);
        window->SetClearColor(Platform::Color{252, 238, 214, 255});
        window->SetDrawHandler([&title](Platform::Renderer& r) { title.Draw(r); });
        // Closing the window or leaving for the background never loses progress.
        window->SetSaveHandler([] { Master::SDataManager::SaveAllAndFlush(); });
        window->Run(Master::World::frameLoop(), seconds);
        window->SetDrawHandler({});
    }
    Master::World::Destroy();
    window.reset();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Mewvale, an idle merge game"};
    bool headless = false;
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::optional<int64_t> clockStart;
    std::optional<double> seconds;
    cli.add_flag("--headless", headless, "run without a window, sound or real time");
    cli.add_option("--data-dir", dataDir,
                   "folder of the saved game (default: the user's app folder)");
    cli.add_option("--seed", seed, "seed of the random draws");
    cli.add_option("--clock", clockStart,
                   "start of the virtual wall clock, Unix seconds (headless)");
    cli.add_option("--seconds", seconds,
                   "seconds of game time to run (headless default 3; the window runs until closed)")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(cli, argc, argv);

    try {
        Master::World::Options options;
        options.dataDir =
            dataDir.empty() ? Platform::DataFolder::Default() : std::filesystem::path(dataDir);
        options.resourceDir = Platform::DataFolder::Resources();
        options.seed = seed;
        return headless ? RunHeadless(options, clockStart, seconds.value_or(3.0))
                        : RunWindow(options, seconds);
    } catch (const Master::ConfigError& e) {
        std::cerr << "mewvale: cannot start: " << e.what() << "\n";
    } catch (const Platform::PrefsError& e) {
        std::cerr << "mewvale: cannot open the saved game: " << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "mewvale: " << e.what() << "\n";
    }
    Master::World::Destroy();
    return 1;
}
