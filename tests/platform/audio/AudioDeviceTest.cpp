/*
 * Checks WAV length reading and the two audio devices on small files written to a temporary
 * folder. WavFile is fed good, cut and malformed files. NullAudioDevice is checked through what it
 * records, MixerAudioDevice through its playing and paused state on SDL's dummy driver. The mixer
 * tests also pin when a clip's file is needed and what happens to a clip that belongs to another
 * device or outlives its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/WavFile.h"
#include "support/TestWav.h"

namespace {

using Mewvale::Testing::WriteTestWav;

class AudioFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("mewvale-audio-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Returns the full path so that a call can stand directly as the argument of a loader. Writing
    // the same name again replaces the earlier content.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }
    std::filesystem::path dir_;
};

using WavFileTest = AudioFiles;

TEST_F(WavFileTest, LengthComesFromTheHeader) {
    WriteTestWav(dir_ / "one.wav", 1.0, 8000);
    EXPECT_DOUBLE_EQ(*Platform::WavFile::Length(dir_ / "one.wav"), 1.0);

    // A chunk before "fmt " (odd size, padded) is skipped.
    std::ifstream in(dir_ / "one.wav", std::ios::binary);
    // The whole file, to be cut up below. One second here is 16000 sample bytes after a 44-byte
    // header, so keeping 44 + 8000 bytes leaves half a second.
    std::string wav((std::istreambuf_iterator<char>(in)), {});
    // The extra chunk goes in after the 12 bytes of RIFF header. It is 4 bytes of id, 4 of size, 3
    // of data and 1 of padding, 12 in all. A reader that skipped only the declared 3 data bytes
    // would be one byte off for "fmt ". The explicit length keeps the zero bytes inside the
    // literal.
    std::string withList =
        wav.substr(0, 12) + std::string("LIST\x03\0\0\0abc\0", 12) + wav.substr(12);
    EXPECT_DOUBLE_EQ(*Platform::WavFile::Length(Write("list.wav", withList)), 1.0);
    // Truncated samples: the length of what is there.
    EXPECT_DOUBLE_EQ(*Platform::WavFile::Length(Write("cut.wav", wav.substr(0, 44 + 8000))), 0.5);

    // Dropping bytes 12 to 35 removes the 24-byte format chunk, so the last case meets its samples
    // with no format to measure them by.
    const std::pair<const char*, std::string> broken[] = {
        {"empty", ""},
        {"not riff", "RIFX" + wav.substr(4)},
        {"header only", wav.substr(0, 20)},
        {"data before fmt", wav.substr(0, 12) + wav.substr(36)},
    };
    for (const auto& [name, bytes] : broken) {
        EXPECT_FALSE(Platform::WavFile::Length(Write("b.wav", bytes))) << name;
    }
    EXPECT_FALSE(Platform::WavFile::Length(dir_ / "missing.wav"));
}

using NullAudioDeviceTest = AudioFiles;

TEST_F(NullAudioDeviceTest, LoadsClipsByHeaderAndRecordsPlays) {
    Platform::NullAudioDevice device;
    WriteTestWav(dir_ / "coin.wav", 0.25);
    auto coin = device.LoadClip(dir_ / "coin.wav");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name(), "coin");
    EXPECT_NEAR(coin->length(), 0.25, 1e-3);
    EXPECT_FALSE(device.LoadClip(dir_ / "missing.wav"));
    EXPECT_FALSE(device.LoadClip(Write("bad.wav", "garbage")));
    // Four bytes are no playable Ogg file, yet the null device accepts it and reports a length of
    // 0, whereas a .wav must have a readable header.
    auto ogg = device.LoadClip(Write("theme.ogg", "OggS"));
    ASSERT_TRUE(ogg);
    EXPECT_EQ(ogg->length(), 0.0);

    device.PlayMusic(*ogg);
    device.PlayOneShot(*coin, Platform::AudioDevice::Channel::UiSound);
    // Music is recorded by clip name, which is the file name without its extension. Stopping
    // resets it to an empty string.
    EXPECT_EQ(device.music(), "theme");
    ASSERT_EQ(device.oneShots().size(), 1u);
    EXPECT_EQ(device.oneShots()[0].channel, Platform::AudioDevice::Channel::UiSound);
    device.StopMusic();
    EXPECT_EQ(device.music(), "");
}

class MixerAudioDeviceTest : public AudioFiles {
  protected:
    // The driver is chosen here because SDL reads the variable when audio is initialised, which
    // must not happen before it is set; the tests create their devices only after SetUp.
    void SetUp() override {
        AudioFiles::SetUp();
        // No sound card is needed: SDL's dummy driver consumes the samples.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(MixerAudioDeviceTest, PlaysLoopsAndOneShotsOnTheDummyDriver) {
    Platform::MixerAudioDevice device;
    WriteTestWav(dir_ / "loop.wav", 0.5);
    auto loop = device.LoadClip(dir_ / "loop.wav");
    ASSERT_TRUE(loop);
    // Resampled to the output rate, the length stays.
    EXPECT_NEAR(loop->length(), 0.5, 0.01);
    EXPECT_FALSE(device.LoadClip(dir_ / "missing.wav"));
    EXPECT_FALSE(device.LoadClip(Write("bad.wav", "garbage")));

    device.PlayMusic(*loop);
    EXPECT_TRUE(device.musicPlaying());
    // A paused track counts as not playing, though it is kept: resuming needs no second PlayMusic.
    device.SetMusicPaused(true);
    EXPECT_FALSE(device.musicPlaying());
    device.SetMusicPaused(false);
    EXPECT_TRUE(device.musicPlaying());
    device.StopMusic();
    EXPECT_FALSE(device.musicPlaying());

    // More one-shots than channels: the oldest make room, nothing fails.
    device.SetListenerPaused(true);
    // The plays themselves assert nothing; a throw or a crash would be the failure. The listener's
    // pause must still be set after all forty.
    for (int i = 0; i < 20; ++i)
        device.PlayOneShot(*loop, Platform::AudioDevice::Channel::Sound);
    for (int i = 0; i < 20; ++i)
        device.PlayOneShot(*loop, Platform::AudioDevice::Channel::UiSound);
    EXPECT_TRUE(device.listenerPaused());
    device.SetListenerPaused(false);
    EXPECT_FALSE(device.listenerPaused());
}

// A file's clip holds no samples: music streams from the file when played, a sound is decoded
// when first played. A clip made from bytes holds its samples and plays music from them.
TEST_F(MixerAudioDeviceTest, FileClipsAreReadWhenPlayedAndByteClipsAtOnce) {
    Platform::MixerAudioDevice device;
    WriteTestWav(dir_ / "theme.wav", 0.5);
    std::ifstream in(dir_ / "theme.wav", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    in.close();
    auto fromFile = device.LoadClip(dir_ / "theme.wav");
    auto fromBytes = device.LoadClipFromBytes(bytes, "theme");
    ASSERT_TRUE(fromFile);
    ASSERT_TRUE(fromBytes);
    EXPECT_NEAR(fromFile->length(), 0.5, 0.01);
    EXPECT_NEAR(fromBytes->length(), 0.5, 0.01);
    EXPECT_FALSE(device.LoadClipFromBytes("garbage", "bad"));

    // With the file gone, the clip still exists but has nothing to read. Music then does not
    // start, and the one-shot must pass without an exception.
    std::filesystem::remove(dir_ / "theme.wav");
    device.PlayMusic(*fromFile);
    EXPECT_FALSE(device.musicPlaying());
    device.PlayOneShot(*fromFile, Platform::AudioDevice::Channel::Sound);

    device.PlayMusic(*fromBytes);
    EXPECT_TRUE(device.musicPlaying());
    device.SetMusicPaused(true);
    EXPECT_FALSE(device.musicPlaying());
    device.SetMusicPaused(false);
    device.StopMusic();
    EXPECT_FALSE(device.musicPlaying());

    // The same clip object works again once its file is back, so the failed attempts above must
    // not have marked it as unusable.
    std::ofstream(dir_ / "theme.wav", std::ios::binary) << bytes;
    device.PlayMusic(*fromFile);
    EXPECT_TRUE(device.musicPlaying());
    // Another track replaces the stream.
    device.PlayMusic(*fromBytes);
    EXPECT_TRUE(device.musicPlaying());
    // Switches back from samples in memory to the file stream, so that stopping is checked for a
    // stream that has replaced another track.
    device.PlayMusic(*fromFile);
    device.StopMusic();
    EXPECT_FALSE(device.musicPlaying());
}

TEST_F(MixerAudioDeviceTest, ClipsOfOtherDevicesAndDeadDevicesAreHarmless) {
    WriteTestWav(dir_ / "coin.wav", 0.1);
    // Declared outside the block so that the clip outlives the device that made it.
    std::shared_ptr<Platform::AudioClip> kept;
    {
        Platform::MixerAudioDevice first;
        kept = first.LoadClip(dir_ / "coin.wav");
        ASSERT_TRUE(kept);
    }
    Platform::MixerAudioDevice second;
    // A clip from another device is ignored rather than played, whether that device is gone, as
    // here, or of another type, as with the null device below.
    second.PlayMusic(*kept);
    EXPECT_FALSE(second.musicPlaying());
    Platform::NullAudioDevice null;
    auto nullClip = null.LoadClip(dir_ / "coin.wav");
    second.PlayMusic(*nullClip);
    EXPECT_FALSE(second.musicPlaying());
    // Destroys the clip while `second` still exists and long after its own device ended. Left to
    // the end of the test it would go after `second`, being declared earlier.
    kept.reset();
}

}  // namespace
