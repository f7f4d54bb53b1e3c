#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "RecipeParser.h"
#include "Synthesizer.h"

namespace {

using Synth::AudioBuffer;
using Synth::RecipeParser;
using Synth::Synthesizer;

AudioBuffer Render(const std::string& text) {
    return Synthesizer::Render(RecipeParser::Parse(text));
}

double Peak(const AudioBuffer& audio, size_t from = 0, size_t to = SIZE_MAX) {
    double peak = 0;
    to = std::min(to, audio.samples.size());
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, std::fabs(static_cast<double>(audio.samples[i])));
    return peak;
}

const char* kChirp = R"(effect 0.3
loudness -12 -6
instrument chirp
  osc saw
  osc noise 0.3
  adsr 0.01 0.05 0.6 0.05
  slide 12 0.1
  lowpass 5000
end
at 0 chirp A4 0.2
)";

TEST(SynthesizerTest, AnEffectHasItsLengthLevelAndQuietEdges) {
    AudioBuffer audio = Render(kChirp);
    EXPECT_EQ(audio.channels, 1);
    EXPECT_EQ(audio.sampleRate, 44100);
    ASSERT_EQ(audio.Frames(), 13230u);
    // Loud enough to reach one of its two limits, the peak or the loudness of its loudest part.
    EXPECT_LE(Peak(audio), std::pow(10.0, -6 / 20.0) + 1e-6);
    EXPECT_GT(Peak(audio), 0.1);
    EXPECT_NEAR(audio.samples.front(), 0.0, 1e-3);
    EXPECT_EQ(audio.samples.back(), 0.0f);
}

TEST(SynthesizerTest, RendersAreReproducibleAndFollowTheSeed) {
    AudioBuffer first = Render(kChirp);
    EXPECT_EQ(first.samples, Render(kChirp).samples);
    EXPECT_NE(first.samples, Render(std::string(kChirp) + "seed 2\n").samples);
}

TEST(SynthesizerTest, LoudnessSetsTheLevelUnderThePeakLimit) {
    // A steady sine: its RMS is the peak over sqrt(2), so -20 dB RMS needs a peak of -17 dB.
    const std::string sine =
        "effect 0.5\ninstrument s\n  osc sine\n  adsr 0.01 0 1 0.01\nend\nat 0 s A4 0.45\n";
    EXPECT_NEAR(Peak(Render(sine + "loudness -20 -3\n")), std::pow(10.0, -17 / 20.0), 0.005);
    // Asked for more than the peak allows, the peak limit wins.
    EXPECT_NEAR(Peak(Render(sine + "loudness -1 -6\n")), std::pow(10.0, -6 / 20.0), 1e-6);
}

TEST(SynthesizerTest, EchoRepeatsANoteAfterItsDelay) {
    const std::string tap = "effect 0.5\ninstrument t\n  osc sine\n  adsr 0.001 0.01 0 0.005\n";
    const std::string note = "end\nat 0 t A5 0.01\n";
    AudioBuffer dry = Render(tap + note);
    AudioBuffer wet = Render(tap + "  echo 0.2 0.5 0.5\n" + note);
    // 0.2 s and 0.4 s later: silent without the echo, the repeats with it, each one softer.
    size_t at1 = 8820, at2 = 17640, span = 1500;
    EXPECT_LT(Peak(dry, at1, at1 + span), 1e-4);
    double first = Peak(wet, at1, at1 + span);
    double second = Peak(wet, at2, at2 + span);
    EXPECT_GT(first, 0.2 * Peak(wet, 0, span));
    EXPECT_GT(second, 0.1 * first);
    EXPECT_LT(second, first);
}

TEST(SynthesizerTest, MusicLoopsItsTailsRoundToTheStart) {
    // One bar at 60 bpm (4 s); a long note in the last beat rings on past the end.
    AudioBuffer audio = Render(R"(music 1 60
instrument pad
  osc sine
  adsr 0.01 0 1 0.5
  pan -1
end
pattern late
  r:3 A4:1
end
track pad late
)");
    ASSERT_EQ(audio.channels, 2);
    ASSERT_EQ(audio.Frames(), 4u * 44100u);
    const auto& s = audio.samples;
    EXPECT_GT(Peak(audio, 0, 2 * 11025), 0.05);          // the release, heard at the start
    EXPECT_LT(Peak(audio, 2 * 44100, 2 * 88200), 0.01);  // beats two and three stay quiet
    // Panned hard left: the right channel is silent.
    double right = 0;
    for (size_t i = 1; i < s.size(); i += 2)
        right = std::max(right, std::fabs(static_cast<double>(s[i])));
    EXPECT_LT(right, 1e-6);
    // No step at the seam bigger than a step anywhere inside.
    double inside = 0;
    for (size_t i = 2; i < s.size(); i += 2)
        inside = std::max(inside, std::fabs(static_cast<double>(s[i] - s[i - 2])));
    EXPECT_LE(std::fabs(static_cast<double>(s[s.size() - 2] - s[0])), inside);
}

}  // namespace
