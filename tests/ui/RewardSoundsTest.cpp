// The sounds a claim on the side screens plays over the real main screen: the reward's sound
// when its coins or notes set off, then the landing sound, throttled.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/records/TaskDataItem.h"
#include "features/online/OnlinePresenter.h"
#include "features/online/OnlineRewardDialog.h"
#include "features/tasks/TaskDialog.h"
#include "features/tasks/TaskNode.h"
#include "features/tasks/TaskPresenter.h"
#include "features/ufo/UfoDialog.h"
#include "framework/SDialogManager.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/GList.h"
#include "sdk/GameSdkData.h"
#include "shell/AudioConfig.h"
#include "shell/Player.h"
#include "ui/MainSceneTestWorld.h"

namespace {

using Presenter::TaskPresenter;

// Opens the real main scene with its own audio configuration. Each claim method brings one feature
// to a claimable state, opens its dialog and taps the button; the coins then fly while Play runs.
class RewardSoundsTest : public Mewvale::Testing::MainSceneTestWorld {
  protected:
    void SetUp() override {
        MainSceneTestWorld::SetUp();
        audio_ = std::make_unique<AudioConfig>();
        // The data is changed in a copy and handed back whole, so the other settings stay as they
        // were. This happens before the scene opens, so the scene starts with both features on.
        Sdk::GameSdkData data = Player::gameSdkData();
        data.openMoney = true;
        data.openOnline = true;
        Player::UpdateGameSDKData(data);
        OpenScene();
        // A round opens only once some play time has been counted.
        RunSeconds(1.1);
    }
    void TearDown() override {
        audio_.reset();
        MainSceneTestWorld::TearDown();
    }
    // Counts every play the device has recorded so far, including those from the set-up.
    static size_t Plays(const std::string& clip) {
        auto& device = dynamic_cast<Platform::NullAudioDevice&>(Platform::Engine::Audio());
        size_t n = 0;
        for (const auto& p : device.oneShots())
            n += p.clip == clip;
        return n;
    }
    // Frames of the world with the main screen driven as its host drives it.
    void Play(double seconds) {
        constexpr float kStep = 1.0f / 60.0f;
        for (double t = 0; t < seconds; t += kStep) {
            RunFrame(kStep);
            scene().Update(kStep);
        }
    }
    static Master::SDialogManager& dialogs() { return Master::SDialogManager::instance(); }
    // A failed assertion leaves only this helper, not the test that called it; the test goes on
    // and then fails on its sound counts too.
    void TapPath(const Master::SDialog& dialog, const std::string& path) {
        Toolkit::GObject* child = dialog.contentPane()->GetChildByPath(path);
        ASSERT_NE(child, nullptr) << path;
        Tap(*child);
    }

  public:
    // The claim methods are public because the case table takes their addresses from outside the
    // class.
    void ClaimTask() {
        const int id = TaskPresenter::TASK_ID_BUY_CAT;
        auto& tasks = Player::task();
        // The action is repeated until the task reports itself complete, so the test doesn't need
        // to know how many are required. An action that made no progress would keep this loop
        // running.
        while (tasks.GetSaveDataItem(id)->state != TaskPresenter::TASK_STATE_COMPLETE)
            tasks.OnTaskAction(id);
        auto dialog = dialogs().OpenDialog<Dialogs::TaskDialog>();
        RunSeconds(0.5);
        Toolkit::GList* list = dialog->list();
        // Items that are not task nodes, or belong to another task, are passed over. If no node
        // matches, nothing is tapped and the missing reward sound fails the test.
        for (int i = 0; i < list->numChildren(); ++i) {
            auto* node = dynamic_cast<Dialogs::TaskNode*>(list->GetChildAt(i));
            if (node && node->taskId() == id) Tap(*node->claimBtn());
        }
    }
    void ClaimOnline() {
        auto& online = Player::Online();
        // The order matters: the round is ended first, then the presenter is asked to update, and
        // only then can the reward be open.
        online.FinishCurRound_Test();
        online.CheckOnlineRewardUpdate();
        ASSERT_TRUE(online.canOpenReward());
        auto dialog = dialogs().OpenDialog<Dialogs::OnlineRewardDialog>();
        RunSeconds(0.5);
        TapPath(*dialog, "okBtn");
    }
    void ClaimUfo() {
        auto dialog = dialogs().OpenDialog<Dialogs::UfoDialog>();
        RunSeconds(0.5);
        // Checked before the tap, so the case covers the free claim and stops here if the dialog
        // offers something else.
        ASSERT_TRUE(dialog->isFree());
        TapPath(*dialog, "videoBtn");
    }

  protected:
    std::unique_ptr<AudioConfig> audio_;
};

// One row per screen: how to claim, the sound expected at once, and the sound expected when the
// coins or notes land.
struct SoundCase {
    const char* name;
    void (RewardSoundsTest::*claim)();
    const char* rewardSound;
    const char* landingSound;
};

class RewardSoundCaseTest : public RewardSoundsTest,
                            public ::testing::WithParamInterface<SoundCase> {};

TEST_P(RewardSoundCaseTest, AClaimSoundsItsRewardAndItsLanding) {
    const SoundCase& c = GetParam();
    // The reward sound is measured as a difference, so a play recorded before the claim doesn't
    // count.
    const size_t before = Plays(c.rewardSound);
    (this->*c.claim)();
    // Checked before Play runs: the sound belongs to the start of the flight and must not wait for
    // a landing.
    EXPECT_EQ(Plays(c.rewardSound), before + 1);
    // Every coin has landed after 0.43 s of starts, 0.49 s of scatter and 0.8 s of flight.
    Play(2.5);
    // The last landing is due at 0.43 + 0.49 + 0.8 = 1.72 s, well inside the 2.5 s. This is a
    // total and not a difference, so a landing sound from before the claim would count as well.
    const size_t landed = Plays(c.landingSound);
    EXPECT_GE(landed, 1u);
    EXPECT_LE(landed, 4u) << "the landings are throttled";
}

INSTANTIATE_TEST_SUITE_P(Screens, RewardSoundCaseTest,
                         ::testing::Values(SoundCase{"Task", &RewardSoundsTest::ClaimTask,
                                                     "rewardGold", "flyGoldFinishSound"},
                                           SoundCase{"Online", &RewardSoundsTest::ClaimOnline,
                                                     "rewardCash", "flyCashFinishSound"},
                                           SoundCase{"Ufo", &RewardSoundsTest::ClaimUfo,
                                                     "rewardCash", "flyCashFinishSound"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
