/*
 * Checks the built .wav files against the recipe texts they are meant to match and against fixed
 * limits for level, length and edges. The two name lists drive the work: a name picks both a
 * recipe and a sound file. For each name the fixture parses the recipe and decodes the wav by
 * hand, then shared checks run before those for short effects or looping music. Plain tests at the
 * end compare the recipe folder with the lists, run the clips through the game's mixer and tell
 * the tracks apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RecipeParser.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/WavFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRecipes = MEWVALE_SOUND_RECIPE_DIR;
const fs::path kSounds = fs::path(MEWVALE_RESOURCE_DIR) / "sound";

// The clips the game plays; the three tracks loop.
const char* const kEffects[] = {"rewardGold",         "rewardCash",
                                "rewardAmazon",       "flyGoldFinishSound",
                                "flyCashFinishSound", "flyAmazonFinishSound",
                                "mergeSuccess",       "showCatBox",
                                "clickSwBubble",      "recycle",
                                "errorTips",          "normalClick"};
const char* const kMusic[] = {"bgMusic1", "bgMusic2", "bgMusic3"};

// A file that cannot be opened gives an empty string rather than an error; Load then turns it down
// by its size.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

double Db(double level) {
    // The floor turns digital silence into -240 dB instead of minus infinity; a level of 0.5 gives
    // about -6 dB.
    return 20.0 * std::log10(std::max(level, 1e-12));
}

// A built clip, decoded, with the figures the ear cares about.
struct Clip {
    int channels = 0;
    int sampleRate = 0;
    // Interleaved: a stereo clip holds left and right of frame 0, then left and right of frame 1.
    std::vector<int16_t> samples;

    size_t Frames() const { return samples.size() / channels; }
    double At(size_t frame, int channel) const {
        return samples[frame * channels + channel] / 32768.0;
    }
    double Peak() const {
        double peak = 0;
        for (int16_t s : samples)
            peak = std::max(peak, std::fabs(s / 32768.0));
        return peak;
    }
    double Offset(int channel) const {
        double sum = 0;
        for (size_t f = 0; f < Frames(); ++f)
            sum += At(f, channel);
        return sum / static_cast<double>(Frames());
    }
    // RMS over `window` frames starting at `from`.
    double Rms(size_t from, size_t window) const {
        double sum = 0;
        for (size_t i = from * channels; i < (from + window) * channels; ++i)
            sum += (samples[i] / 32768.0) * (samples[i] / 32768.0);
        return std::sqrt(sum / static_cast<double>(window * channels));
    }
    double LoudestRms(size_t window) const {
        double loudest = 0;
        // A clip shorter than the window is measured whole. Windows overlap by about three
        // quarters, so a burst is not split at a border and missed: 4410 frames move on by 1102.
        // The window must be at least 4 frames, or the step is 0 and the loop never ends.
        window = std::min(window, Frames());
        for (size_t from = 0; from + window <= Frames(); from += window / 4)
            loudest = std::max(loudest, Rms(from, window));
        return loudest;
    }
    // RMS of the step from one frame to the next: how far a sample usually moves.
    double StepRms() const {
        double sum = 0;
        for (size_t f = 1; f < Frames(); ++f)
            for (int c = 0; c < channels; ++c) {
                double step = At(f, c) - At(f - 1, c);
                sum += step * step;
            }
        return std::sqrt(sum / static_cast<double>((Frames() - 1) * channels));
    }
};

// Reads only the plain layout: a 44-byte header with the data chunk at byte 36 and 16-bit samples
// up to the end of the file. Other input gives a clip with channels at 0, the sign of failure
// SetUp looks for.
Clip Load(const fs::path& path) {
    std::string b = Read(path);
    Clip clip;
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = v << 8 | static_cast<uint8_t>(b[at + i]);
        return v;
    };
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(36, 4, "data") != 0) return clip;
    clip.channels = static_cast<int>(u32(22) & 0xffff);
    clip.sampleRate = static_cast<int>(u32(24));
    // Channels is already set by now, so a refusal returns a new empty Clip instead of this one.
    if ((u32(34) & 0xffff) != 16 || u32(40) != b.size() - 44) return Clip{};
    clip.samples.resize(u32(40) / 2);
    // Low byte first; the cast to int16_t brings the sign back, so bytes 00 C0 become -16384,
    // which At reads as -0.5.
    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = static_cast<int16_t>(static_cast<uint8_t>(b[44 + 2 * i]) |
                                               static_cast<uint8_t>(b[45 + 2 * i]) << 8);
    return clip;
}

class ShippedSoundTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        recipe_ = Synth::RecipeParser::Parse(Read(kRecipes / (name() + ".txt")));
        clip_ = Load(kSounds / (name() + ".wav"));
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can divide
        // by channels.
        ASSERT_GT(clip_.channels, 0) << "missing or unreadable " << name() << ".wav";
    }
    std::string name() const { return GetParam(); }

    Synth::Recipe recipe_;
    Clip clip_;
};

// What every clip shares: the format, the length its recipe asks for, no clipping, no offset,
// not silent; and the game's own reader agrees on the length.
void ExpectSoundClip(const Clip& clip, const Synth::Recipe& recipe, const fs::path& file) {
    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_EQ(clip.Frames(), recipe.Frames());
    EXPECT_LE(Db(clip.Peak()), -1.0);
    EXPECT_GT(Db(clip.Peak()), -20.0);
    for (int c = 0; c < clip.channels; ++c)
        EXPECT_LT(std::fabs(clip.Offset(c)), 0.002) << "channel " << c;
    auto seconds = Platform::WavFile::Length(file);
    // Leaves this function only; the calling test goes on with its own checks.
    ASSERT_TRUE(seconds);
    EXPECT_NEAR(*seconds, recipe.seconds, 1e-3);
}

using EffectTest = ShippedSoundTest;

TEST_P(EffectTest, IsAShortCleanMonoClip) {
    ExpectSoundClip(clip_, recipe_, kSounds / (name() + ".wav"));
    EXPECT_EQ(clip_.channels, 1);
    double seconds = static_cast<double>(clip_.Frames()) / clip_.sampleRate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 1.5);
    // Starts and ends at rest: no click on either edge.
    EXPECT_LT(std::fabs(clip_.At(0, 0)), 0.01);
    EXPECT_LT(std::fabs(clip_.At(clip_.Frames() - 1, 0)), 0.001);
    // A tenth of a second at 44.1 kHz: the loudest stretch counts, so a long fade does not make an
    // effect look too quiet.
    double loudness = Db(clip_.LoudestRms(4410));
    EXPECT_GT(loudness, -26.0);
    EXPECT_LT(loudness, -10.0);
}

// Both aliases name one class, but gtest keys these suites by the name as written, so effects and
// music each get their own list.
INSTANTIATE_TEST_SUITE_P(Sounds, EffectTest, ::testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param); });

using MusicTest = ShippedSoundTest;

TEST_P(MusicTest, IsALongStereoLoopWithoutASeam) {
    ExpectSoundClip(clip_, recipe_, kSounds / (name() + ".wav"));
    EXPECT_EQ(clip_.channels, 2);
    double seconds = static_cast<double>(clip_.Frames()) / clip_.sampleRate;
    EXPECT_GE(seconds, 45.0);
    EXPECT_LE(seconds, 90.0);
    double loudness = Db(clip_.Rms(0, clip_.Frames()));
    EXPECT_GT(loudness, -28.0);
    EXPECT_LT(loudness, -14.0);
    // Played round, the last frame runs into the first like any two neighbours inside.
    double step = clip_.StepRms();
    for (int c = 0; c < 2; ++c)
        EXPECT_LE(std::fabs(clip_.At(clip_.Frames() - 1, c) - clip_.At(0, c)), 4 * step)
            << "channel " << c;
    // Background music keeps going: no stretch of two seconds falls silent.
    for (size_t from = 0; from + 88200 <= clip_.Frames(); from += 44100)
        EXPECT_GT(Db(clip_.Rms(from, 88200)), -40.0) << "at " << from / 44100 << " s";
}

INSTANTIATE_TEST_SUITE_P(Sounds, MusicTest, ::testing::ValuesIn(kMusic),
                         [](const auto& info) { return std::string(info.param); });

// Fails both ways: on a recipe that no list names and on a listed clip without a recipe.
TEST(ShippedSoundsTest, EveryRecipeIsOneOfTheGameClips) {
    std::set<std::string> expected(std::begin(kEffects), std::end(kEffects));
    expected.insert(std::begin(kMusic), std::end(kMusic));
    std::set<std::string> recipes;
    for (const auto& entry : fs::directory_iterator(kRecipes))
        if (entry.path().extension() == ".txt") recipes.insert(entry.path().stem().string());
    EXPECT_EQ(recipes, expected);
}

TEST(ShippedSoundsTest, TheGamesMixerDecodesEveryClip) {
    // SDL reads this when its audio starts, so it is set before the device is built.
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed
    Platform::MixerAudioDevice device;
    std::vector<std::string> names(std::begin(kEffects), std::end(kEffects));
    names.insert(names.end(), std::begin(kMusic), std::end(kMusic));
    for (const auto& name : names) {
        auto recipe = Synth::RecipeParser::Parse(Read(kRecipes / (name + ".txt")));
        auto clip = device.LoadClip(kSounds / (name + ".wav"));
        ASSERT_TRUE(clip) << name;
        EXPECT_NEAR(clip->length(), recipe.seconds, 0.01) << name;
    }
}

// Compares whole files byte for byte; identical tracks fold into one set entry and the count falls
// below three.
TEST(ShippedSoundsTest, TheThreeTracksAreDifferentTunes) {
    std::set<std::string> tunes;
    for (const char* music : kMusic)
        tunes.insert(Read(kSounds / (std::string(music) + ".wav")));
    EXPECT_EQ(tunes.size(), 3u);
}

}  // namespace
