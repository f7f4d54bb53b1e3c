#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "app/BootPlayer.h"
#include "framework/SDataManager.h"
#include "framework/SJsonMeta.h"
#include "framework/World.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PrefsStore.h"

int main(int argc, char** argv) {
    CLI::App cli{"Mewvale, an idle merge game"};
    bool headless = true;
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::optional<int64_t> clockStart;
    double seconds = 3.0;
    cli.add_flag("--headless", headless, "run without a window (the only mode so far)");
    cli.add_option("--data-dir", dataDir, "folder of the saved game (default: the user's app folder)");
    cli.add_option("--seed", seed, "seed of the random draws");
    cli.add_option("--clock", clockStart, "start of the virtual wall clock, Unix seconds");
    cli.add_option("--seconds", seconds, "seconds of game time to run")->check(CLI::NonNegativeNumber);
    CLI11_PARSE(cli, argc, argv);

    try {
        Master::World::Options options;
        options.dataDir = dataDir.empty() ? Platform::DataFolder::Default() : std::filesystem::path(dataDir);
        options.resourceDir = Platform::DataFolder::Resources();
        // Headless runs never wait for real time: the wall clock is virtual, from the given
        // start or from now.
        options.virtualClockStart =
            clockStart ? *clockStart
                       : std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        options.seed = seed ? *seed : static_cast<uint64_t>(*options.virtualClockStart);
        Master::World::Create(options);

        int rc = 0;
        {
            App::BootPlayer player;
            player.CheckInit();
            Platform::HeadlessHost host(Master::World::frameLoop(), *Master::World::virtualClock());
            long frames = host.RunSeconds(seconds);
            Master::SDataManager::SaveAllAndFlush();
            Platform::Log::Info("mewvale: ran " + std::to_string(frames) + " frames headless");
        }
        Master::World::Destroy();
        return rc;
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
