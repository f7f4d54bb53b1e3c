// Writes the save of a player in the middle of the game through the game's own model and
// save store: every nest unlocked and holding a cat, the guide done, the loading screen seen
// and agreed to, plenty of gold and a long auto-merge boost. The whole-process benchmark
// plays ten minutes over it (bench/scenarios/full_board.sh).

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <iostream>

#include "economy/BigInt.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "framework/SDataManager.h"
#include "framework/World.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "shell/Player.h"

int main(int argc, char** argv) {
    CLI::App cli{"Writes a full-board save for the whole-process benchmark"};
    std::string dataDir;
    int64_t clock = 1773144000;
    int boostSeconds = 660;
    cli.add_option("--data-dir", dataDir, "folder of the save to write (emptied first)")
        ->required();
    cli.add_option("--clock", clock, "wall clock of the save, Unix seconds");
    cli.add_option("--boost", boostSeconds, "seconds of auto merge")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    Platform::Log::SetSink([](Platform::Log::Level level, std::string_view line) {
        if (level == Platform::Log::Level::Error) std::cerr << line << "\n";
    });
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);

    Master::World::Options options;
    options.dataDir = dataDir;
    options.resourceDir = MEWVALE_RESOURCE_DIR;
    options.virtualClockStart = clock;
    options.seed = 1;
    Master::World::Create(options);
    Player::instance().CheckInit();

    // Past the guide, with every level seen: merges open no unlock dialog and no guide step.
    Player::game().guideId(1007);
    Player::cat().SetMaxUnlockCatId(50);
    auto& nest = Player::nest();
    for (int32_t id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id) {
        nest.GetNestSaveData(id);
        nest.UnlockNest(id, false);
    }
    // Twelve nests of low pairs (1, 1, 2, 2, ... 6, 6) for the auto merge to work on, and
    // thirteen cats of the top level, which never merge: the free cats that refill the low
    // nests keep the merges going while the board stays full.
    for (int32_t id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id)
        nest.SetCatToNest(id, id < 12 ? 1 + id / 2 : 50, true);
    Player::reward().AddGold(BigInt::Parse("1" + std::string(60, '0')));
    Player::game().RewardBuffDuration("auto_merge", boostSeconds);

    auto& prefs = Master::World::prefs();
    prefs.SetInt("start_page_enterGameCount", 1);
    prefs.SetInt("start_page_enterAgree", 1);
    Master::SDataManager::SaveAllAndFlush();
    prefs.Flush();
    Master::World::Destroy();
    std::cout << "full board written to " << dataDir << "\n";
    return 0;
}
