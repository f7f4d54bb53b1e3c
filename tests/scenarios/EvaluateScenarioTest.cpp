#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "economy/CatPresenter.h"
#include "platform/engine/RecordingUrlOpener.h"
#include "scenarios/ScenarioTest.h"
#include "sdk/imp/DesktopLinks.h"
#include "shell/Player.h"

namespace Mewvale::Scenarios {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;
using Sdk::imp::DesktopLinks;

const fs::path kAllFeatures = fs::path(MEWVALE_SOURCE_DIR) / "assets/remote/all-features.json";

// Two cats of level 5 merged into the first cat of level 6, whose reward is claimed.
constexpr const char* kReachLevelSix =
    "wait 5\n"
    "drag Main/mergeLayer.item0 Main/mergeLayer.item1\n"
    "wait 1\n"
    "tap UnlockCatDialog/claimBtn\n"
    "wait 1\n"
    "dump\n";

struct PromptCase {
    const char* name;
    bool allFeatures;
    // The star tapped (1 to 5) and the button then tapped; 0 for none.
    int stars;
    const char* button;
};

class EvaluateScenarioTest : public ScenarioTest, public ::testing::WithParamInterface<PromptCase> {
  protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        SeedPlayedGame([] {
            Player::cat().SetMaxUnlockCatId(5);
            PlaceCats({5, 5, 0, 0, 0, 0});
        });
    }
};

// The first cat of level 6 asks for a rating once its unlock dialog closes, when the rating
// switch is on: five stars ask for the store page (the project's page off a phone), fewer for
// a feedback mail; the answer is saved, and the prompt does not come back. With the default
// remote values it never shows.
TEST_P(EvaluateScenarioTest, LevelSixAsksForARatingWhenTheSwitchIsOn) {
    const auto c = GetParam();
    launchArgs_ = {"--verbose"};
    if (c.allFeatures) launchArgs_.insert(launchArgs_.end(), {"--remote", kAllFeatures.string()});
    std::string script = kReachLevelSix;
    if (c.stars > 0) {
        script += "tap EvaluateDialog/starList.node" + std::to_string(c.stars - 1) +
                  "\nwait 0.3\ndump\ntap EvaluateDialog/" + c.button + "\nwait 0.5\ndump\n";
    }
    auto run = Launch(script);
    ASSERT_EQ(run.exitCode, 0) << Describe(run);
    const size_t dumps = c.stars > 0 ? 3 : 1;
    ASSERT_EQ(run.dumps.size(), dumps) << Describe(run);
    const json& reached = run.dumps[0];
    EXPECT_EQ(GameRecord(reached)["maxUnlockCatId"], 6);
    EXPECT_EQ(DialogOpen(reached, "EvaluateDialog"), c.allFeatures) << reached["dialogs"];
    if (c.stars == 0) {
        EXPECT_EQ(GameRecord(reached)["hasFinishEvaluate"], false);
        return;
    }
    // Rated with the tap, before any button.
    EXPECT_EQ(GameRecord(run.dumps[1])["hasFinishEvaluate"], true);
    const json& after = run.dumps[2];
    EXPECT_FALSE(DialogOpen(after, "EvaluateDialog")) << after["dialogs"];
    const std::string prefix = Platform::RecordingUrlOpener::kLogPrefix;
    const std::string expected = c.stars == 5 ? DesktopLinks::ProjectPageUrl()
                                              : DesktopLinks::MailUrl(DesktopLinks::ContactEmail());
    EXPECT_NE(run.err.find(prefix + expected + "\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(prefix, run.err.find(prefix) + 1), std::string::npos)
        << "one link only\n"
        << run.err;
}

INSTANTIATE_TEST_SUITE_P(Prompts, EvaluateScenarioTest,
                         ::testing::Values(PromptCase{"DefaultRemote", false, 0, ""},
                                           PromptCase{"FiveStars", true, 5, "goGpBtn"},
                                           PromptCase{"ThreeStars", true, 3, "feedbackBtn"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Mewvale::Scenarios
