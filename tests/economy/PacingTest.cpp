#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "EconomyTestWorld.h"
#include "economy/BigIntUtil.h"
#include "economy/NestPresenter.h"
#include "framework/Util.h"

namespace {

using Master::ResultCode;
using Mewvale::Testing::EconomyTestWorld;
using Presenter::NestPresenter;

// An active player with the default remote values and no videos, played through the
// presenters one second at a time: the board pays its gold per second, the free cat arrives
// every 10 s (boxes are opened at once), equal cats are merged at once, the quick-buy cat is
// bought whenever it is affordable and a nest is free, and a full board without a pair gives
// up its lowest cat for recycle gold.
class PacingSimulation {
  public:
    // Seconds of play until each level was first reached (0 = not reached).
    std::map<int, int64_t> reachedAt;

    void Run(int64_t maxSeconds) {
        auto& nest = Player::nest();
        auto& cat = Player::cat();
        auto& reward = Player::reward();
        for (int64_t t = 1; t <= maxSeconds && cat.maxUnlockCatId() < 50; ++t) {
            reward.AddGold(cat.GetTotalSecondAutoGold());
            if (t % 10 == 0) DeliverFreeCat();
            MergeAll();
            while (true) {
                const int level = Player::game().quickBuyCatId();
                if (nest.GetEmptyNestId() == -1 || !cat.CanBuyCat(level)) break;
                if (nest.BuyCat(level, NestPresenter::BuyWayQuick, false).Code != ResultCode::Ok)
                    break;
                MergeAll();
            }
            if (nest.IsAllNestFull() && nest.Get2SameCatNests().resultCode != ResultCode::Ok)
                RecycleLowest();
            const int m = cat.maxUnlockCatId();
            if (!reachedAt.count(m)) reachedAt[m] = t;
        }
    }

  private:
    void DeliverFreeCat() {
        auto& nest = Player::nest();
        // As the button and the board do: a box goes in without a level, and the tap on it
        // draws its cat.
        const auto info = Player::game().GetCdCatInfo();
        const auto placed = nest.RewardByCdCatBtn(info.type, info.catId);
        if (placed.Code != ResultCode::Ok) return;
        if (info.type == "box") nest.OpenBox(placed.NestId, Player::cat().GetBoxCatId());
        Player::game().RefreshCdCatData();
    }

    void MergeAll() {
        auto& nest = Player::nest();
        for (int id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id)
            nest.RemoveFromLockList(id);  // unlock effects end
        while (true) {
            const auto pair = nest.Get2SameCatNests();
            if (pair.resultCode != ResultCode::Ok) return;
            nest.OnMerge(pair.nestId2, pair.nestId1, false);
            for (int id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id)
                nest.RemoveFromLockList(id);
        }
    }

    void RecycleLowest() {
        auto& nest = Player::nest();
        int lowest = -1;
        for (int id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id) {
            const auto& n = nest.GetNestSaveData(id);
            if (n.isUnlock && n.type == "cat" &&
                (lowest == -1 || n.catId < nest.GetNestSaveData(lowest).catId))
                lowest = id;
        }
        if (lowest != -1) nest.OnRecycle(lowest);
    }
};

class PacingTest : public EconomyTestWorld {};

TEST_F(PacingTest, DefaultValuesGiveTheIntendedPacing) {
    Master::Util::IsLog = false;
    reward().AddGold(BigInt(1000));  // the main scene's start grant
    for (int id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id)
        nest().GetNestSaveData(id);  // the view reads every nest
    PacingSimulation sim;
    sim.Run(int64_t{40} * 24 * 3600);

    // Bands around the documented pacing (docs/balance.md), in minutes of active play.
    const struct {
        int level;
        double minMinutes, maxMinutes;
    } bands[] = {{5, 0.02, 3},  {10, 2, 10},     {20, 15, 50},
                 {30, 90, 240}, {40, 480, 1200}, {50, 2400, 6000}};
    for (const auto& b : bands) {
        ASSERT_TRUE(sim.reachedAt.count(b.level)) << "level " << b.level << " never reached";
        const double minutes = static_cast<double>(sim.reachedAt[b.level]) / 60.0;
        std::printf("level %d after %.1f min (%.1f h)\n", b.level, minutes, minutes / 60);
        EXPECT_GE(minutes, b.minMinutes) << b.level;
        EXPECT_LE(minutes, b.maxMinutes) << b.level;
    }
}

}  // namespace
