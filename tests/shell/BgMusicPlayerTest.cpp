/*
 * Checks that background music plays its three tracks in a shuffled order, moves on when a track's
 * time is up, and keeps that rotation going while music is switched off. The first fixture writes
 * its own sound files, brings up the world, the player object and the audio config in that order,
 * and tears them down in reverse. Tests then advance game time by the length of the current clip
 * and read the result from the null audio device, which reports the name of the playing music. A
 * second, plain fixture checks the getters of the audio config against its list of clip names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/RandomUtil.h"
#include "framework/SAudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/Engine.h"
#include "shell/AudioConfig.h"
#include "shell/BgMusicPlayer.h"
#include "support/BarePlayer.h"
#include "support/TestWav.h"
#include "support/TestWorld.h"

namespace {

using Master::SAudioManager;

// The started player over a resource folder whose three tracks are short and of different
// lengths, with the audio config of the main scene in place.
class BgMusicPlayerTest : public Mewvale::Testing::TestWorld {
  protected:
    void SetUp() override {
        std::random_device rd;
        // Two random draws go into the folder name, so test processes running at the same time are
        // very unlikely to share a folder, which matters because TearDown deletes it whole.
        resources_ = std::filesystem::temp_directory_path() /
                     ("mewvale-music-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(resources_ / "sound");
        // Every name in the config's list gets a file, so each clip can be found when the config
        // is created.
        for (const char* name : AudioConfig::kClipNames)
            Mewvale::Testing::WriteTestWav(resources_ / "sound" / (std::string(name) + ".wav"),
                                           0.05);
        // Lengths are 0.3, 0.4 and 0.5 s for tracks 1 to 3. This loop runs second so that a track
        // also named in kClipNames ends up with its longer file instead of the 0.05 s one.
        for (int i = 1; i <= 3; ++i)
            Mewvale::Testing::WriteTestWav(
                resources_ / "sound" / ("bgMusic" + std::to_string(i) + ".wav"), 0.2 + 0.1 * i);
        // Assigned ahead of the base set-up, so the folder is already in place for anything that
        // reads it from there on.
        resourceDir_ = resources_;
        TestWorld::SetUp();
        player_ = std::make_unique<Mewvale::Testing::BarePlayer>();
        player_->CheckInit();
        // Comes last, and before any BgMusicPlayer::Create(): until an AudioConfig exists its
        // getters give null.
        config_ = std::make_unique<AudioConfig>();
    }
    // Undoes SetUp backwards: the config and player go while the world still stands, and the files
    // are deleted once nothing above them is left.
    void TearDown() override {
        config_.reset();
        player_.reset();
        TestWorld::TearDown();
        std::filesystem::remove_all(resources_);
    }

    Platform::NullAudioDevice& device() {
        // The cast to a reference throws std::bad_cast if the engine runs another audio device, so
        // a wrong set-up fails loudly.
        return dynamic_cast<Platform::NullAudioDevice&>(Platform::Engine::Audio());
    }
    // The track names in the order the player chose.
    std::vector<std::string> ShuffledNames() const {
        std::vector<std::string> names;
        for (int id : BgMusicPlayer::musicIdList())
            names.push_back("bgMusic" + std::to_string(id));
        return names;
    }
    // Runs until the track playing now has ended and the next one started.
    void RunToNextTrack() {
        // The length is read once, before time advances, and the 0.02 s carries the run just past
        // the end. Overruns add up, but three calls overshoot by about 0.06 s, well under the
        // shortest track of 0.3 s, so no track is skipped. The current clip must not be null, even
        // with music off.
        RunSeconds(SAudioManager::instance()->currentMusicClip()->length() + 0.02);
    }

    std::filesystem::path resources_;
    std::unique_ptr<Mewvale::Testing::BarePlayer> player_;
    std::unique_ptr<AudioConfig> config_;
};

TEST_F(BgMusicPlayerTest, TracksFollowTheShuffledOrderAndWrapAround) {
    BgMusicPlayer::Create();
    const auto order = ShuffledNames();
    // Sorting a copy shows that each id occurs exactly once, while the order itself stays intact
    // for the comparison below.
    std::vector<std::string> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"bgMusic1", "bgMusic2", "bgMusic3"}));

    // The first entry is taken before any time passes, so Create() itself must have started the
    // music. Three switches then take the index 0, 1, 2 and back to 0.
    std::vector<std::string> played = {device().music()};
    for (int i = 0; i < 3; ++i) {
        RunToNextTrack();
        played.push_back(device().music());
    }
    EXPECT_EQ(played, (std::vector<std::string>{order[0], order[1], order[2], order[0]}));
    EXPECT_EQ(BgMusicPlayer::curMusicIndex(), 0);
    // The logged seconds follow from the file lengths: if track 2 came first, the line ends in
    // "bgMusic2sec=0.4", with no space before "sec".
    EXPECT_TRUE(HasLogLine("BgMusicPlayer->Play music " + order[0] + "sec=" +
                           (order[0] == "bgMusic1"   ? "0.3"
                            : order[0] == "bgMusic2" ? "0.4"
                                                     : "0.5")));
    EXPECT_TRUE(HasLogLine("BgMusicPlayer->switch next bg music"));
}

TEST_F(BgMusicPlayerTest, TheOrderIsShuffled) {
    // Six orders are possible; over a handful of seeds the initial one cannot be all there is.
    std::vector<std::vector<int>> orders;
    // The seeds are fixed, so the outcome is the same on every run. The statics are reset before
    // each Create() because the id list belongs to the class, not to one player.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        BgMusicPlayer::ResetStatics();
        Master::RandomUtil::Seed(seed);
        BgMusicPlayer::Create();
        orders.push_back(BgMusicPlayer::musicIdList());
    }
    EXPECT_TRUE(std::any_of(orders.begin(), orders.end(), [](const auto& o) {
        return o != std::vector<int>{1, 2, 3};
    }));
}

TEST_F(BgMusicPlayerTest, SwitchingMusicOffAndOnKeepsTheRotationGoing) {
    BgMusicPlayer::Create();
    const auto order = ShuffledNames();
    RunToNextTrack();
    ASSERT_EQ(device().music(), order[1]);

    SAudioManager::instance()->SetMusicOpen(false);
    EXPECT_EQ(device().music(), "");
    // The second track's time runs out while the music is off: the third one is due.
    RunToNextTrack();
    EXPECT_EQ(BgMusicPlayer::curMusicIndex(), 2);
    // Read just before music comes back on, so the exact difference of one proves that the due
    // track starts once, and not again for the switch missed in silence.
    const int starts = device().musicStarts();
    SAudioManager::instance()->SetMusicOpen(true);
    EXPECT_EQ(device().music(), order[2]);
    EXPECT_EQ(device().musicStarts(), starts + 1);

    // The third track's time began during the silence, so its full length plus the margin still
    // passes its end and wraps to the first.
    RunToNextTrack();
    EXPECT_EQ(device().music(), order[0]);
}

// The shipped sounds: every getter gives the clip of the sound file named after it.
class AudioConfigTest : public Mewvale::Testing::TestWorld {};

TEST_F(AudioConfigTest, EveryGetterGivesTheShippedClipOfItsName) {
    Mewvale::Testing::BarePlayer player;
    player.CheckInit();
    EXPECT_EQ(AudioConfig::normalClick(), nullptr);  // nothing before it wakes
    {
        // The inner scope ends the config's life before the last check, which expects the instance
        // pointer to be cleared by its destruction.
        AudioConfig config;
        // Must stay in the order of kClipNames, since the loop pairs the two by index.
        const std::vector<AudioConfig::Clip> clips = {AudioConfig::bgMusic1(),
                                                      AudioConfig::bgMusic2(),
                                                      AudioConfig::bgMusic3(),
                                                      AudioConfig::rewardGold(),
                                                      AudioConfig::rewardCash(),
                                                      AudioConfig::rewardAmazon(),
                                                      AudioConfig::flyGoldFinishSound(),
                                                      AudioConfig::flyCashFinishSound(),
                                                      AudioConfig::flyAmazonFinishSound(),
                                                      AudioConfig::mergeSuccess(),
                                                      AudioConfig::showCatBox(),
                                                      AudioConfig::clickSwBubble(),
                                                      AudioConfig::recycle(),
                                                      AudioConfig::errorTips(),
                                                      AudioConfig::normalClick()};
        // Stops the test on a size mismatch, which would otherwise let the loop read past the end
        // of the name list.
        ASSERT_EQ(clips.size(), AudioConfig::kClipNames.size());
        for (size_t i = 0; i < clips.size(); ++i) {
            ASSERT_NE(clips[i], nullptr) << AudioConfig::kClipNames[i];
            EXPECT_EQ(clips[i]->name(), AudioConfig::kClipNames[i]);
            EXPECT_GT(clips[i]->length(), 0.0) << AudioConfig::kClipNames[i];
        }
    }
    EXPECT_EQ(AudioConfig::instance(), nullptr);
}

}  // namespace
