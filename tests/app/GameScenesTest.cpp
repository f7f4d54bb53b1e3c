#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/UiHost.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SoftwareRenderer.h"
#include "shell/AudioConfig.h"
#include "support/TestWorld.h"

namespace {

using ::testing::StartsWith;

// The game's two scenes in-process, on the headless audio device that records what plays.
class GameScenesTest : public Mewvale::Testing::TestWorld {
  protected:
    void RunUntilMainScene(App::GameScenes& scenes) {
        for (int i = 0; i < 60 * 20 && scenes.sceneName() != App::GameScenes::kMainScene; ++i)
            RunFrame(1.0 / 60);
    }
    static Platform::NullAudioDevice& device() {
        return dynamic_cast<Platform::NullAudioDevice&>(Platform::Engine::Audio());
    }
};

// Without the sound set the music rotation and every game sound would play nothing.
TEST_F(GameScenesTest, TheMainSceneCarriesTheSoundSetAndStartsTheMusic) {
    Platform::SoftwareRenderer renderer(720, 1280);
    {
        App::UiHost ui(renderer, resourceDir_);
        App::GameScenes scenes(ui.stage());
        scenes.Start();
        RunFrame(1.0 / 60);
        EXPECT_EQ(scenes.sceneName(), App::GameScenes::kLoadingScene);
        EXPECT_EQ(AudioConfig::instance(), nullptr);
        EXPECT_EQ(device().musicStarts(), 0);

        RunUntilMainScene(scenes);
        ASSERT_EQ(scenes.sceneName(), App::GameScenes::kMainScene);
        ASSERT_NE(AudioConfig::instance(), nullptr);
        EXPECT_NE(AudioConfig::normalClick(), nullptr);
        EXPECT_EQ(device().musicStarts(), 1);
        EXPECT_THAT(device().music(), StartsWith("bgMusic"));
    }
    // The sound set goes with its scene.
    EXPECT_EQ(AudioConfig::instance(), nullptr);
}

}  // namespace
