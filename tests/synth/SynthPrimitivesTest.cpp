/*
 * Pins down the building blocks of the synthesizer one at a time: the envelope by its level at
 * chosen times, the oscillator by statistics over a second of samples, and the one-pole filter by
 * its output once settled. Each check builds its own objects, since oscillator and filter carry
 * state from one call to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Envelope.h"
#include "OnePoleFilter.h"
#include "Oscillator.h"

namespace {

using Synth::Envelope;
using Synth::OnePoleFilter;
using Synth::Oscillator;
using Synth::Wave;

TEST(EnvelopeTest, FollowsAttackDecaySustainRelease) {
    Envelope env(0.1, 0.2, 0.5, 0.3);
    struct Case {
        double time, gate, level;
    };
    // Times count from the note's start and the gate is how long it is held. At 0.2 the decay from
    // 1 to 0.5 is half done, giving 0.75; at 1.15 half the 0.3 release has passed, leaving 0.25.
    // Let go at 0.05, the attack has only reached 0.5 and falls from there.
    const Case cases[] = {
        {-0.1, 1.0, 0.0},  {0.0, 1.0, 0.0},   {0.05, 1.0, 0.5}, {0.1, 1.0, 1.0},
        {0.2, 1.0, 0.75},  {0.3, 1.0, 0.5},   {0.9, 1.0, 0.5},  // held at the sustain
        {1.15, 1.0, 0.25}, {1.3, 1.0, 0.0},   {5.0, 1.0, 0.0},  // released
        {0.05, 0.05, 0.5}, {0.2, 0.05, 0.25},                   // let go during the attack
    };
    for (const auto& c : cases)
        EXPECT_NEAR(env.Level(c.time, c.gate), c.level, 1e-9) << c.time << " held " << c.gate;
    EXPECT_DOUBLE_EQ(env.Length(1.0), 1.3);
}

TEST(EnvelopeTest, InstantEdgesAreSoftenedAgainstClicks) {
    // With all times 0 the envelope still ramps over its two minimum times, so half-way through
    // the attack it is no more than about half up.
    Envelope env(0, 0, 1, 0);
    EXPECT_EQ(env.Level(0, 1), 0.0);
    EXPECT_LT(env.Level(Envelope::kMinAttack / 2, 1), 0.51);
    EXPECT_GT(env.Level(1 + Envelope::kMinRelease / 2, 1), 0.49);
    EXPECT_DOUBLE_EQ(env.Length(1), 1 + Envelope::kMinRelease);
}

// 441 Hz at 44.1 kHz: exactly 100 samples a period.
std::vector<double> OneSecond(Wave wave, uint32_t seed = 1) {
    Oscillator osc(wave, seed);
    std::vector<double> out(44100);
    for (double& v : out)
        v = osc.Next(441.0 / 44100.0);
    return out;
}

TEST(OscillatorTest, PeriodicWavesStayInRangeCentredAndAtPitch) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
        SCOPED_TRACE(static_cast<int>(wave));
        std::vector<double> s = OneSecond(wave);
        double mean = 0;
        int rising = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            EXPECT_LE(std::fabs(s[i]), 1.0 + 1e-9);
            mean += s[i];
            // Counts upward zero crossings, one a period; a crossing on the very first sample has
            // no predecessor, hence the tolerance of 1.
            if (i > 0 && s[i - 1] < 0 && s[i] >= 0) ++rising;
        }
        EXPECT_NEAR(mean / s.size(), 0.0, 0.01);
        EXPECT_NEAR(rising, 441, 1);
        EXPECT_GT(*std::max_element(s.begin(), s.end()), 0.95);
        EXPECT_LT(*std::min_element(s.begin(), s.end()), -0.95);
    }
}

TEST(OscillatorTest, SineAndTriangleStartAtZeroSoNotesDoNotClick) {
    for (Wave wave : {Wave::Sine, Wave::Triangle}) {
        Oscillator osc(wave, 1);
        // The first call gives the value at phase 0, before the step is added; the second must
        // already be rising.
        EXPECT_NEAR(osc.Next(0.01), 0.0, 1e-12);
        EXPECT_GT(osc.Next(0.01), 0.0);
    }
}

TEST(OscillatorTest, NoiseIsSeededWhiteNoise) {
    std::vector<double> a = OneSecond(Wave::Noise, 7);
    EXPECT_EQ(a, OneSecond(Wave::Noise, 7));
    EXPECT_NE(a, OneSecond(Wave::Noise, 8));
    double mean = 0;
    double square = 0;
    for (double v : a) {
        EXPECT_LE(std::fabs(v), 1.0);
        mean += v;
        square += v * v;
    }
    EXPECT_NEAR(mean / a.size(), 0.0, 0.02);
    EXPECT_NEAR(square / a.size(), 1.0 / 3.0, 0.02);  // uniform on [-1, 1]
}

// Steady level of a filter fed a constant (0 Hz) or an alternating (half the rate) signal.
double SettledLevel(OnePoleFilter::Kind kind, bool alternating) {
    OnePoleFilter filter(kind, 44100);
    double out = 0;
    // A full second lets the start-up swing die away. The alternating input ends on -1, so the
    // caller gets the size without the sign.
    for (int i = 0; i < 44100; ++i)
        out = filter.Process(alternating && i % 2 ? -1.0 : 1.0, 1000);
    return std::fabs(out);
}

TEST(OnePoleFilterTest, LowPassKeepsTheLowsAndHighPassTheHighs) {
    EXPECT_NEAR(SettledLevel(OnePoleFilter::Kind::LowPass, false), 1.0, 1e-6);
    EXPECT_LT(SettledLevel(OnePoleFilter::Kind::LowPass, true), 0.1);
    EXPECT_NEAR(SettledLevel(OnePoleFilter::Kind::HighPass, false), 0.0, 1e-6);
    EXPECT_GT(SettledLevel(OnePoleFilter::Kind::HighPass, true), 0.9);
}

}  // namespace
