#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "framework/SAudioManager.h"
#include "framework/SPlayer.h"
#include "framework/SVibrationManager.h"
#include "framework/World.h"
#include "platform/audio/DesktopHaptics.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/UiSoundPort.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"
#include "platform/prefs/PrefsStore.h"
#include "support/BarePlayer.h"
#include "support/TestWav.h"
#include "support/TestWorld.h"

namespace {

using Master::SAudioManager;
using Master::SVibrationManager;
using Mewvale::Testing::WriteTestWav;
using Channel = Platform::AudioDevice::Channel;

// Stands in for the interface toolkit and records what the manager passes to it. enabled_ starts
// false, so a later true can only have come through SetSoundEnabled.
class FakeUiSound final : public Platform::UiSoundPort {
  public:
    void SetSoundEnabled(bool enabled) override { enabled_ = enabled; }
    bool PlayPackageSound(const std::string& url) override {
        played_.push_back(url);
        return true;
    }
    bool enabled_ = false;
    std::vector<std::string> played_;
};

// The player started as the app starts it, with a resource folder holding a few sounds.
class AudioManagerTest : public Mewvale::Testing::TestWorld {
  protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers in the name keep test processes that run side by side out of one
        // another's folders.
        resources_ = std::filesystem::temp_directory_path() /
                     ("mewvale-sounds-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(resources_ / "sound");
        WriteTestWav(resources_ / "sound" / "coin.wav", 0.1);
        WriteTestWav(resources_ / "sound" / "theme_a.wav", 0.5);
        WriteTestWav(resources_ / "sound" / "theme_b.wav", 0.5);
        // The path is handed over before the base SetUp and Start, so the sounds are already in
        // place when world and player come up.
        resourceDir_ = resources_;
        TestWorld::SetUp();
        Start();
    }
    // Takes things down in the reverse of their setup: the player while its world still exists,
    // then the world, then the files it was given.
    void TearDown() override {
        player_.reset();
        TestWorld::TearDown();
        std::filesystem::remove_all(resources_);
    }
    void Start() {
        player_ = std::make_unique<Mewvale::Testing::BarePlayer>();
        player_->CheckInit();
    }
    // Simulates closing the app and opening it again. The old player must be gone before Restart,
    // since it belongs to the world being replaced.
    void Relaunch() {
        player_.reset();
        Restart();
        Start();
    }

    SAudioManager& audio() { return *SAudioManager::instance(); }
    // The cast is to a reference, so a different audio device would throw std::bad_cast here
    // instead of giving a null pointer.
    Platform::NullAudioDevice& device() {
        return dynamic_cast<Platform::NullAudioDevice&>(Platform::Engine::Audio());
    }
    // Counts the recorded one-shots that match both name and channel; the bool adds 0 or 1. A coin
    // on UiSound therefore does not count for Sound.
    size_t Plays(const std::string& clip, Channel channel) {
        size_t n = 0;
        for (const auto& p : device().oneShots())
            n += p.clip == clip && p.channel == channel;
        return n;
    }

    std::filesystem::path resources_;
    std::unique_ptr<Mewvale::Testing::BarePlayer> player_;
};

TEST_F(AudioManagerTest, FirstRunHasEverythingOnAndTheManagersOnTheRootObject) {
    auto* root = Platform::Engine::Loop().Find("[GPlayer]");
    ASSERT_NE(root, nullptr);
    // Comparing the component with instance() shows that the static access and the root object
    // lead to one and the same manager.
    EXPECT_EQ(root->GetComponent<SAudioManager>(), SAudioManager::instance());
    EXPECT_EQ(root->GetComponent<SVibrationManager>(), SVibrationManager::instance());
    EXPECT_TRUE(audio().isMusicOpen());
    EXPECT_TRUE(audio().isSoundOpen());
    EXPECT_TRUE(SVibrationManager::instance()->isVibrationOpen());
}

TEST_F(AudioManagerTest, SwitchesPersistAsSinglePreferencesAcrossLaunches) {
    audio().SetMusicOpen(false);
    audio().SetSoundOpen(false);
    SVibrationManager::instance()->SetVibrationOpen(false);
    // Written and flushed at once: a launch right after sees them.
    Relaunch();
    EXPECT_FALSE(audio().isMusicOpen());
    EXPECT_FALSE(audio().isSoundOpen());
    EXPECT_FALSE(SVibrationManager::instance()->isVibrationOpen());
    auto& prefs = Platform::Engine::Prefs();
    // The default of -1 tells a missing key from a stored 0, so the check fails if the switch was
    // not written at all.
    EXPECT_EQ(prefs.GetInt(SAudioManager::S_PREF_MUSIC_OPEN, -1), 0);
    EXPECT_EQ(prefs.GetInt(SVibrationManager::S_PREF_VIBRATION_OPEN, -1), 0);
    audio().SetSoundOpen(true);
    EXPECT_EQ(prefs.GetInt(SAudioManager::S_PREF_SOUND_OPEN, -1), 1);
}

TEST_F(AudioManagerTest, MusicSwitchRestartsTheCurrentTrack) {
    auto a = SAudioManager::LoadClip("theme_a");
    ASSERT_TRUE(a);
    SAudioManager::PlayMusic(a);
    EXPECT_EQ(device().music(), "theme_a");
    EXPECT_TRUE(audio().isMusicPlaying());

    audio().SetMusicOpen(false);
    EXPECT_EQ(device().music(), "");
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().SetMusicOpen(false);  // same value: nothing
    // Taken after the repeated switch-off, so the check for starts + 1 covers just the one restart
    // caused by switching music back on.
    int starts = device().musicStarts();
    audio().SetMusicOpen(true);
    EXPECT_EQ(device().music(), "theme_a");
    EXPECT_EQ(device().musicStarts(), starts + 1);
}

TEST_F(AudioManagerTest, WithMusicOffTheLatestClipIsRememberedForLater) {
    audio().SetMusicOpen(false);
    SAudioManager::PlayMusic(SAudioManager::LoadClip("theme_a"));
    SAudioManager::PlayMusic(SAudioManager::LoadClip("theme_b"));
    // Neither clip reaches the device while music is off, yet the manager's current clip moves
    // from theme_a to theme_b, and that is the one started later.
    EXPECT_EQ(device().musicStarts(), 0);
    EXPECT_EQ(audio().currentMusicClip()->name(), "theme_b");
    audio().SetMusicOpen(true);
    EXPECT_EQ(device().music(), "theme_b");
}

TEST_F(AudioManagerTest, MusicEndCallbackComesAfterTheClipsLengthOfGameTime) {
    int ended = 0;
    // theme_a lasts 0.5 s. After 0.4 s the callback is still waiting; 0.15 s more makes 0.55 s and
    // it runs.
    SAudioManager::PlayMusic(SAudioManager::LoadClip("theme_a"), [&] { ++ended; });
    RunSeconds(0.4);
    EXPECT_EQ(ended, 0);
    // Neither another track nor the switch cancels the wait.
    SAudioManager::PlayMusic(SAudioManager::LoadClip("theme_b"));
    audio().SetMusicOpen(false);
    RunSeconds(0.15);
    EXPECT_EQ(ended, 1);
    // A further second shows that the callback fires once and that theme_b, started without a
    // callback, does not bring it back.
    RunSeconds(1.0);
    EXPECT_EQ(ended, 1);
}

TEST_F(AudioManagerTest, ThrottledSoundsPlayOncePerWindow) {
    auto coin = SAudioManager::LoadClip("coin");
    // Three requests fall into one 0.2 s window with a limit of 1, so the first plays and the
    // other two are dropped.
    for (int i = 0; i < 3; ++i)
        SAudioManager::PlayUISoundLimit(coin, 0.2f, 1);
    EXPECT_EQ(Plays("coin", Channel::UiSound), 1u);
    EXPECT_FALSE(SAudioManager::AllowPlayUISoundLimit(coin));
    EXPECT_TRUE(SAudioManager::AllowPlaySoundLimit(coin));  // the game table is separate
    // Once the window has passed the key is free again; of the next two requests one plays, which
    // takes the total from 1 to 2.
    RunSeconds(0.2);
    EXPECT_TRUE(SAudioManager::AllowPlayUISoundLimit(coin));
    SAudioManager::PlayUISoundLimit(coin, 0.2f, 1);
    SAudioManager::PlayUISoundLimit(coin, 0.2f, 1);
    EXPECT_EQ(Plays("coin", Channel::UiSound), 2u);

    // A new duration and limit replace the key's old ones before the count is checked.
    SAudioManager::PlaySoundLimit(coin, "burst", 1.0f, 1);
    // The first call has used the limit of 1. Raised to 3, the limit lets two more through and
    // refuses the fourth call, which gives 3 plays.
    SAudioManager::PlaySoundLimit(coin, "burst", 1.0f, 3);
    SAudioManager::PlaySoundLimit(coin, "burst", 1.0f, 3);
    SAudioManager::PlaySoundLimit(coin, "burst", 1.0f, 3);
    EXPECT_EQ(Plays("coin", Channel::Sound), 3u);
}

TEST_F(AudioManagerTest, SoundSwitchSilencesSoundsAndReachesTheToolkit) {
    FakeUiSound toolkit;
    audio().SetUiSoundPort(&toolkit);
    // Handing over the port passes on the current switch state at once, without waiting for the
    // next change.
    EXPECT_TRUE(toolkit.enabled_);
    SAudioManager::PlayToolkitSound("ui://Main/click");
    audio().SetSoundOpen(false);
    EXPECT_FALSE(toolkit.enabled_);
    SAudioManager::PlaySound("coin");
    SAudioManager::PlayUISound("coin");
    SAudioManager::PlayUISoundLimit(SAudioManager::LoadClip("coin"), 0.2f, 1);
    SAudioManager::PlayToolkitSound("ui://Main/click");
    EXPECT_TRUE(device().oneShots().empty());
    // The one entry is the click played before the switch went off; the second click was held back
    // by the manager, as the fake accepts whatever it gets.
    EXPECT_EQ(toolkit.played_.size(), 1u);
    // The fake is a local object and the manager outlives this test body, so it must be detached
    // before it goes out of scope.
    audio().SetUiSoundPort(nullptr);
}

TEST_F(AudioManagerTest, PauseRefusesInterfaceSoundsAndPausesMusic) {
    SAudioManager::PlayMusic(SAudioManager::LoadClip("theme_a"));
    SAudioManager::Pause();
    EXPECT_TRUE(audio().isPause());
    EXPECT_TRUE(device().musicPaused());
    EXPECT_TRUE(device().listenerPaused());
    SAudioManager::PlayUISound("coin");
    // With a limit of 5 and no earlier plays the throttle would let this through, so it is the
    // pause that refuses it.
    SAudioManager::PlaySoundLimit(SAudioManager::LoadClip("coin"), 0.2f, 5);
    EXPECT_TRUE(device().oneShots().empty());
    // Plain game sounds still go to their channel, which the paused listener holds.
    SAudioManager::PlaySound("coin");
    EXPECT_EQ(Plays("coin", Channel::Sound), 1u);
    SAudioManager::Resume();
    EXPECT_FALSE(device().musicPaused());
    EXPECT_FALSE(device().listenerPaused());
    SAudioManager::PlayUISound("coin");
    EXPECT_EQ(Plays("coin", Channel::UiSound), 1u);
}

TEST_F(AudioManagerTest, ListenerFollowsTheRunningSwitchWhileSoundIsOn) {
    Master::SPlayer::SetRunning(false);
    EXPECT_TRUE(device().listenerPaused());
    Master::SPlayer::SetRunning(true);
    EXPECT_FALSE(device().listenerPaused());

    // Sound off: the listener keeps whatever state it had.
    Master::SPlayer::SetRunning(false);
    // The listener was paused by SetRunning(false) while sound was on. With sound off,
    // SetRunning(true) no longer touches it, so it stays paused.
    audio().SetSoundOpen(false);
    Master::SPlayer::SetRunning(true);
    EXPECT_TRUE(device().listenerPaused());
}

TEST_F(AudioManagerTest, MissingOrUnsafeSoundNamesAreLoggedOnceAndPlayNothing) {
    for (int i = 0; i < 3; ++i)
        SAudioManager::PlaySound("no_such_sound");
    // A name that climbs out of the sound folder is refused, and the name still appears in the
    // log.
    SAudioManager::PlayUISound("../../etc/passwd");
    SAudioManager::PlaySound("   ");
    SAudioManager::PlayMusic(nullptr);
    EXPECT_TRUE(device().oneShots().empty());
    auto warnings = LogLines(Platform::Log::Level::Warning);
    // Three requests for the same missing name leave one warning, so a sound asked for again and
    // again does not flood the log.
    EXPECT_EQ(
        std::count_if(warnings.begin(), warnings.end(),
                      [](const auto& l) { return l.find("no_such_sound") != std::string::npos; }),
        1);
    EXPECT_TRUE(HasLogLine("../../etc/passwd"));
    // Names with an extension are taken as they are.
    EXPECT_TRUE(SAudioManager::LoadClip("coin.wav"));
}

TEST_F(AudioManagerTest, VibrationThrottlesAndSwitches) {
    auto& haptics = dynamic_cast<Platform::DesktopHaptics&>(Platform::Engine::Vibrator());
    SVibrationManager::ShortVibrate();
    EXPECT_EQ(haptics.shortPulses(), 1);
    for (int i = 0; i < 3; ++i)
        SVibrationManager::ShortVibrateLimit("coin", 0.2f, 1);
    EXPECT_EQ(haptics.defaultVibrations(), 1);
    RunSeconds(0.2);
    SVibrationManager::ShortVibrateLimit("coin", 0.2f, 1);
    EXPECT_EQ(haptics.defaultVibrations(), 2);
    EXPECT_TRUE(HasLogLine("haptics:"));

    SVibrationManager::instance()->SetVibrationOpen(false);
    SVibrationManager::ShortVibrate();
    SVibrationManager::LongVibrate();
    // Waiting 0.5 s outlasts the 0.2 s window, so the unchanged counts below are due to the switch
    // and not to the throttle.
    RunSeconds(0.5);
    SVibrationManager::ShortVibrateLimit("coin", 0.2f, 1);
    EXPECT_EQ(haptics.shortPulses(), 1);
    EXPECT_EQ(haptics.defaultVibrations(), 2);
}

TEST_F(AudioManagerTest, StaticCallsWithoutManagersDoNothing) {
    player_.reset();
    DestroyWorld();
    EXPECT_EQ(SAudioManager::instance(), nullptr);
    EXPECT_EQ(SVibrationManager::instance(), nullptr);
    SAudioManager::PlaySound("coin");
    SAudioManager::StopMusic();
    SAudioManager::Pause();
    SVibrationManager::ShortVibrate();
    // Without a manager the question is answered with false, so a caller that asks first does not
    // go on to play.
    EXPECT_FALSE(SAudioManager::AllowPlaySoundLimit("coin"));
    // Puts a world back, so that TearDown finds one as it does after the other tests.
    CreateWorld(kStartTime);
}

}  // namespace
