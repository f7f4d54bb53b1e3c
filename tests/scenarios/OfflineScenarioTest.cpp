#include <gtest/gtest.h>

#include "economy/BigInt.h"
#include "economy/CatPresenter.h"
#include "scenarios/ScenarioTest.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using OfflineScenarioTest = ScenarioTest;
using nlohmann::json;

struct Absence {
    const char* what;
    int64_t seconds;
    bool inBackground;  // else the app is closed and started again
    const char* button;
    int multiplier;
};

// Time away pays the board's gold per second for every second away: through the offline
// dialog for long absences, doubled by its video from three hours on.
TEST_F(OfflineScenarioTest, LongAbsencePaysThroughTheDialog) {
    const Absence cases[] = {
        {"two hours closed, claim", 7200, false, "claimBtn", 1},
        {"four hours closed, claim", 14400, false, "claimBtn", 1},
        {"four hours in the background, video", 14400, true, "videoBtn", 2},
    };
    for (const Absence& c : cases) {
        SCOPED_TRACE(c.what);
        NewPlayer();
        std::string perSecond;
        // A full board: the catch-up of free cats adds nothing, the gold per second stays.
        SeedPlayedGame([&] {
            Player::cat().SetMaxUnlockCatId(7);
            PlaceCats({5, 5, 6, 6, 7, 7});
            perSecond = Player::cat().GetTotalSecondAutoGold().ToString();
        });
        const std::string claim = std::string("tap OfflineDialog/") + c.button + "\n";
        GameLaunch::Result run;
        if (c.inBackground) {
            run = Launch("wait 5\nbackground " + std::to_string(c.seconds) + "\nwait 2\ndump\n" +
                         claim + "wait 11\ndump\n");
        } else {
            auto first = Launch("wait 5\ndump\n");
            ASSERT_EQ(first.exitCode, 0) << Describe(first);
            ASSERT_EQ(first.dumps.size(), 1u) << Describe(first);
            run = Launch("wait 6\ndump\n" + claim + "wait 11\ndump\n",
                         TimeOf(first.dumps[0]) + c.seconds);
        }
        ASSERT_EQ(run.exitCode, 0) << Describe(run);
        ASSERT_EQ(run.dumps.size(), 2u) << Describe(run);
        EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"OfflineDialog"}));
        EXPECT_EQ(run.dumps[1]["dialogs"], json::array());

        // Stored gold lags the game by at most one save interval (10 s) of income and the
        // main screen's entry gift; the reward itself is exact.
        const BigInt rate = BigInt::Parse(perSecond);
        const BigInt reward = rate * c.seconds * c.multiplier;
        const BigInt slack = rate * (2 * c.multiplier + 40) + 1000;
        const BigInt gained = BigInt::Parse(GameRecord(run.dumps[1])["gold"].get<std::string>()) -
                              BigInt::Parse(GameRecord(run.dumps[0])["gold"].get<std::string>());
        EXPECT_GE(gained, reward) << gained.ToString() << " < " << reward.ToString();
        EXPECT_LE(gained, reward + slack) << gained.ToString() << " > " << reward.ToString();
        EXPECT_EQ(Videos(run.dumps[1], "Video_Offline"), c.multiplier == 2 ? 1 : 0);
    }
}

// Under three hours the dialog has no video button to double the reward.
TEST_F(OfflineScenarioTest, UnderThreeHoursOffersNoVideo) {
    SeedPlayedGame([] { PlaceCats({5, 6, 0, 0, 0, 0}); });
    auto first = Launch("wait 5\ndump\n");
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    ASSERT_EQ(first.dumps.size(), 1u) << Describe(first);
    auto run = Launch("wait 6\ndump\ntap OfflineDialog/videoBtn\n", TimeOf(first.dumps[0]) + 10790);
    ASSERT_EQ(run.dumps.size(), 1u) << Describe(run);
    EXPECT_EQ(run.dumps[0]["dialogs"], json::array({"OfflineDialog"}));
    EXPECT_EQ(run.exitCode, 2) << Describe(run);
    EXPECT_NE(run.err.find("OfflineDialog/videoBtn"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("not shown"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace Mewvale::Scenarios
