#include "FullBoardSave.h"

#include <algorithm>
#include <string>

#include "economy/BigInt.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "framework/SDataManager.h"
#include "framework/Settings.h"
#include "framework/World.h"
#include "platform/prefs/PrefsStore.h"
#include "shell/GameModules.h"
#include "shell/Player.h"

namespace Bench {

void WriteFullBoardSave(const std::filesystem::path& dataDir,
                        const std::filesystem::path& resourceDir, int64_t clock, int boostSeconds,
                        int cats) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    Master::World::Options options;
    options.dataDir = dataDir;
    options.resourceDir = resourceDir;
    options.virtualClockStart = clock;
    options.seed = 1;
    GameModules::Install();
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
    for (int32_t id = 0; id < std::min(cats, Presenter::NestPresenter::MAX_NEST_COUNT); ++id)
        nest.SetCatToNest(id, id < 12 ? 1 + id / 2 : 50, true);
    Player::reward().AddGold(BigInt::Parse("1" + std::string(60, '0')));
    if (boostSeconds > 0) Player::game().RewardBuffDuration("auto_merge", boostSeconds);

    Master::Settings::EnterGameCount.SetInt(1);
    Master::Settings::EnterAgree.SetInt(1);
    Master::SDataManager::SaveAllAndFlush();
    Master::World::prefs().Flush();
    Master::World::Destroy();
}

}  // namespace Bench
