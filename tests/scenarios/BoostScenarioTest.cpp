#include <gtest/gtest.h>

#include <map>

#include "economy/CatPresenter.h"
#include "economy/NestPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using BoostScenarioTest = ScenarioTest;
using nlohmann::json;

// Levels below 50 held by two or more cats: pairs the auto merge would take.
std::vector<int> LevelsWithPairs(const json& dump) {
    std::map<int, int> count;
    for (int n = 0; n < Presenter::NestPresenter::MAX_NEST_COUNT; ++n) {
        const auto nest = NestRecord(dump, n);
        if (nest.value("type", "") == "cat" && nest.value("isUnlock", false))
            ++count[nest["catId"].get<int>()];
    }
    std::vector<int> levels;
    for (auto [level, n] : count) {
        if (n >= 2 && level < 50) levels.push_back(level);
    }
    return levels;
}

json Buff(const json& dump, const char* key) {
    const json buffs = GameRecord(dump).value("buffDict", json::object());
    return buffs.value(key, json::object());
}

// Both boosts are sold for a video only. Auto merge pairs equal cats on its own for 180 s of
// play and then stops; double gold runs for 7200 s of wall clock.
TEST_F(BoostScenarioTest, AutoMergeAndDoubleGoldForAVideo) {
    SeedPlayedGame([] {
        Player::cat().SetMaxUnlockCatId(7);
        // Every nest unlocked, so merges open no obtained-nest dialog that would pause the
        // boost; the cats add up to less than one of level 8, so no new level either.
        std::vector<int> board(25, 0);
        board[0] = 2;
        board[1] = 2;
        board[2] = 3;
        board[3] = 5;
        board[4] = 6;
        PlaceCats(board);
    });
    auto run = Launch(
        "wait 5\n"
        "tap Main/autoMergeBtn\n"
        "wait 0.5\n"
        "tap AutoMergeDialog/node.closeBtn\n"
        "wait 0.5\n"
        "dump\n"
        "tap Main/autoMergeBtn\n"
        "wait 0.5\n"
        "tap AutoMergeDialog/videoBtn\n"
        "wait 3\n"
        "dump\n"
        "tap Main/rewardX2Btn\n"
        "wait 0.5\n"
        "tap RewardX2Dialog/videoBtn\n"
        "wait 0.5\n"
        "dump\n"
        "wait 190\n"
        "dump\n"
        // Two free cats of level 1 arrive after the boost and stay apart.
        "wait 21\n"
        "dump\n");
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(run.dumps.size(), 5u) << Describe(run);

    const json& closed = run.dumps[0];
    EXPECT_EQ(closed["dialogs"], json::array());
    EXPECT_TRUE(Buff(closed, "auto_merge").value("duration", 0) <= 0) << Buff(closed, "auto_merge");
    EXPECT_EQ(LevelsWithPairs(closed), std::vector<int>{2});

    // 2+2 makes a second 3, and 3+3 a 4: no pair is left.
    const json& merging = run.dumps[1];
    EXPECT_EQ(merging["dialogs"], json::array());
    EXPECT_EQ(LevelsWithPairs(merging), std::vector<int>{});
    EXPECT_EQ(GameRecord(merging)["totalMergeTime"],
              GameRecord(closed)["totalMergeTime"].get<int>() + 2);
    const int left = Buff(merging, "auto_merge").value("duration", 0);
    EXPECT_GE(left, 175);
    EXPECT_LE(left, 180);

    const json& doubled = run.dumps[2];
    const int64_t x2End = Buff(doubled, "X2").value("endTimeStamp", int64_t{0});
    EXPECT_GE(x2End - TimeOf(doubled), 7198);
    EXPECT_LE(x2End - TimeOf(doubled), 7200);

    const json& over = run.dumps[3];
    EXPECT_LE(Buff(over, "auto_merge").value("duration", 1), 0);
    const json& after = run.dumps[4];
    EXPECT_EQ(GameRecord(after)["totalMergeTime"], GameRecord(over)["totalMergeTime"]);
    EXPECT_EQ(LevelsWithPairs(after), std::vector<int>{1});
    // Double gold still runs.
    EXPECT_EQ(Buff(after, "X2")["endTimeStamp"], x2End);
}

}  // namespace
}  // namespace Mewvale::Scenarios
