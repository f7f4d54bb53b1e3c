/*
 * Checks when the player is asked for a rating and that a finished rating is remembered. The
 * answer depends on the rating switch, the stored finished flag and the entry type: type 1 looks
 * at the cat level, type 2 at the count of merge cash rewards. The tests write these values into
 * the running game and then ask.
 */
#include <gtest/gtest.h>

#include "economy/records/GameData.h"
#include "features/FeatureWorld.h"
#include "features/rating/EvaluatePresenter.h"
#include "shell/Player.h"

namespace {

class EvaluatePresenterTest : public Mewvale::Testing::FeatureWorld {
  protected:
    void SetUp() override {
        FeatureWorld::SetUp();
        StartGame();
    }
};

TEST_F(EvaluatePresenterTest, AsksAtCatLevelSixAndAtTheFirstMergeCash) {
    struct Case {
        bool rated;
        bool openRate;
        int enterType;
        int catId;
        int mergeCashCount;
        bool ask;
    };
    // Levels 5 and 7 and count 2 are near misses, so both conditions are exact matches. Level 6
    // under type 2 shows that each type looks at its own value, and type 3 never asks even when
    // both values fit.
    const Case cases[] = {
        {false, true, 1, 6, 0, true},   {false, true, 1, 5, 0, false},
        {false, true, 1, 7, 0, false},  {false, true, 2, 0, 1, true},
        {false, true, 2, 0, 2, false},  {false, true, 2, 6, 0, false},
        {false, true, 1, 6, 1, true},   {false, false, 1, 6, 0, false},
        {false, false, 2, 0, 1, false}, {true, true, 1, 6, 0, false},
        {true, true, 2, 0, 1, false},   {false, true, 3, 6, 1, false},
    };
    for (const Case& c : cases) {
        Sdk::GameSdkData data = MoneyOn();
        data.openRate = c.openRate;
        SetSwitches(data);
        gameData().hasFinishEvaluate = c.rated;
        gameData().mergeCashRewardCount = c.mergeCashCount;
        EXPECT_EQ(Player::evaluate().AllShowEvaluate(c.enterType, c.catId), c.ask)
            << c.rated << c.openRate << " " << c.enterType << " " << c.catId << " "
            << c.mergeCashCount;
    }
}

TEST_F(EvaluatePresenterTest, RatingIsKeptAcrossLaunches) {
    SetSwitches(MoneyOn());
    EXPECT_FALSE(Player::evaluate().hadFinishEvaluate());
    Player::evaluate().SetFinishEvaluate();
    EXPECT_TRUE(Player::evaluate().hadFinishEvaluate());
    RunSeconds(0.1);
    Restart();
    Player::instance().CheckInit();
    SetSwitches(MoneyOn());
    // The switches were set again after the restart but the flag was not, so it can only come from
    // the save.
    EXPECT_TRUE(Player::evaluate().hadFinishEvaluate());
    EXPECT_FALSE(Player::evaluate().AllShowEvaluate(1, 6));
}

}  // namespace
