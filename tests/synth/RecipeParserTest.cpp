/*
 * Checks the text format for synthesized sounds: note names to frequencies, a one-shot effect,
 * music laid out from patterns, and the errors for malformed input. Apart from the note names,
 * each test passes a whole recipe to RecipeParser::Parse and inspects the resulting Recipe or the
 * RecipeError it throws. No sound is rendered; times are compared in seconds and pitches in hertz
 * or semitones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Pitch.h"
#include "RecipeError.h"
#include "RecipeParser.h"

namespace {

using Synth::Pitch;
using Synth::Recipe;
using Synth::RecipeError;
using Synth::RecipeParser;

// Distance from b up to a: a doubled frequency gives 12, equal ones 0, and a lower a gives a
// negative number. Both must be above zero.
double Semitones(double a, double b) {
    return 12.0 * std::log2(a / b);
}

TEST(PitchTest, NamesMapToEqualTemperament) {
    struct Case {
        const char* name;
        double hz;
    };
    // A4 at 440 Hz is the reference, and each semitone multiplies by the twelfth root of two. In
    // "C-1" the minus belongs to the octave, which is -1.
    const Case cases[] = {{"A4", 440.0},     {"C4", 261.6256}, {"F#5", 739.9888},
                          {"Bb3", 233.0819}, {"A0", 27.5},     {"C-1", 8.1758}};
    for (const auto& c : cases) {
        auto hz = Pitch::FromName(c.name);
        ASSERT_TRUE(hz) << c.name;
        EXPECT_NEAR(*hz, c.hz, 1e-3) << c.name;
    }
    // Refused are an empty name, a missing octave (C, C#, Cb), a letter outside A to G, lower
    // case, an octave of two digits, trailing text and a missing letter.
    for (const char* bad : {"", "C", "H4", "c4", "C#", "C10", "C4x", "#4", "Cb"})
        EXPECT_FALSE(Pitch::FromName(bad)) << bad;
}

TEST(RecipeParserTest, ReadsAnEffectWithItsInstrumentAndNotes) {
    Recipe recipe = RecipeParser::Parse(R"(# a comment line
effect 0.5
seed 9
loudness -18 -4
instrument bell   # trailing comment
  osc sine
  osc square 0.5 ratio 2 detune 7 decay 0.1
  adsr 0.01 0.2 0.5 0.3
  slide 12 0.05
  lowpass 3000 800 0.2
  highpass 200
  echo 0.1 0.3 0.4
  strum 0.02
end
at 0.1 bell G4+C4 0.2 0.7
at 0.3 bell F#5 0.1
at 0.35 bell 1000 0.05
)");
    EXPECT_FALSE(recipe.loop);
    EXPECT_EQ(recipe.channels, 1);
    // Half a second at 44100 frames a second.
    EXPECT_EQ(recipe.Frames(), 22050u);
    EXPECT_EQ(recipe.seed, 9u);
    EXPECT_DOUBLE_EQ(recipe.loudnessDb, -18);
    EXPECT_DOUBLE_EQ(recipe.peakDb, -4);
    ASSERT_EQ(recipe.instruments.size(), 1u);
    const auto& bell = recipe.instruments[0];
    ASSERT_EQ(bell.layers.size(), 2u);
    EXPECT_EQ(bell.layers[1].wave, Synth::Wave::Square);
    EXPECT_DOUBLE_EQ(bell.layers[1].level, 0.5);
    EXPECT_DOUBLE_EQ(bell.layers[1].ratio, 2);
    EXPECT_DOUBLE_EQ(bell.layers[1].detuneCents, 7);
    EXPECT_DOUBLE_EQ(bell.layers[1].decay, 0.1);
    EXPECT_DOUBLE_EQ(bell.lowPass.At(0), 3000);
    // The cutoff glides evenly in pitch, not in hertz: halfway through the 0.2 s it is the
    // geometric mean of 3000 and 800, about 1549 Hz, where a straight line would give 1900. After
    // the glide it stays at 800.
    EXPECT_NEAR(bell.lowPass.At(0.1), std::sqrt(3000.0 * 800.0), 1e-6);
    EXPECT_DOUBLE_EQ(bell.lowPass.At(1), 800);
    EXPECT_DOUBLE_EQ(bell.highPass.At(1), 200);

    // The chord is played low to high, each note one strum later.
    ASSERT_EQ(recipe.notes.size(), 4u);
    EXPECT_NEAR(recipe.notes[0].frequency, 261.6256, 1e-3);
    EXPECT_DOUBLE_EQ(recipe.notes[0].start, 0.1);
    EXPECT_NEAR(recipe.notes[1].frequency, 391.9954, 1e-3);
    EXPECT_DOUBLE_EQ(recipe.notes[1].start, 0.12);
    EXPECT_DOUBLE_EQ(recipe.notes[1].velocity, 0.7);
    EXPECT_NEAR(recipe.notes[2].frequency, 739.9888, 1e-3);  // the '#' of F#5 is no comment
    // A note without a velocity plays at full strength, while both notes of the chord above share
    // the 0.7 given once.
    EXPECT_DOUBLE_EQ(recipe.notes[2].velocity, 1.0);
    EXPECT_DOUBLE_EQ(recipe.notes[3].frequency, 1000);
}

TEST(RecipeParserTest, LaysPatternsOutOnTheBeat) {
    // 120 bpm: a beat is half a second; 2 bars of 3 beats are 3 seconds.
    Recipe recipe = RecipeParser::Parse(R"(music 2 120 3
instrument pluck
  osc triangle
end
pattern run
  C4:1/2 D4 r:1 E4:1:0.5
end
track pluck run^12
track pluck run*2
)");
    EXPECT_TRUE(recipe.loop);
    EXPECT_EQ(recipe.channels, 2);
    // Bars times beats times seconds per beat: 2 * 3 * 0.5.
    EXPECT_DOUBLE_EQ(recipe.seconds, 3.0);
    // In run, C4:1/2 lasts half a beat, 0.25 s, and D4, with no length of its own, lasts as long.
    // The rest fills the beat from 0.5 to 1.0 s, then E4 sounds for one beat at half velocity. The
    // pattern takes 3 beats, so its repeat begins at 1.5 s.
    struct Expected {
        double start, length, semitonesAboveC4, velocity;
    };
    // The first track transposed up an octave, the second repeated: each line starts at zero.
    const Expected expected[] = {{0.0, 0.25, 12, 1}, {0.25, 0.25, 14, 1}, {1.0, 0.5, 16, 0.5},
                                 {0.0, 0.25, 0, 1},  {0.25, 0.25, 2, 1},  {1.0, 0.5, 4, 0.5},
                                 {1.5, 0.25, 0, 1},  {1.75, 0.25, 2, 1},  {2.5, 0.5, 4, 0.5}};
    // Fatal, because the loop below indexes the notes by the expected count.
    ASSERT_EQ(recipe.notes.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& note = recipe.notes[i];
        EXPECT_DOUBLE_EQ(note.start, expected[i].start) << i;
        EXPECT_DOUBLE_EQ(note.length, expected[i].length) << i;
        // The reference for C4 is rounded to four decimals, hence the tolerance.
        EXPECT_NEAR(Semitones(note.frequency, 261.6256), expected[i].semitonesAboveC4, 1e-4) << i;
        EXPECT_DOUBLE_EQ(note.velocity, expected[i].velocity) << i;
    }
}

// Every malformed recipe names the line that is wrong.
TEST(RecipeParserTest, ErrorsNameTheLine) {
    // The recipe, the line the error must name, counted from 1, and a part of its message. A block
    // that is never closed is reported at the line that opens it, an empty one at its 'end'.
    struct Case {
        std::string text;
        int line;
        const char* says;
    };
    const std::string inst = "instrument a\n  osc sine\nend\n";  // lines 2-4 after a header
    const Case cases[] = {
        {"\n# nothing yet\ninstrument a\n", 3, "starts with an 'effect' or 'music'"},
        {"effect 0.5\nplay a C4\n", 2, "unknown command 'play'"},
        {"effect 0.5\neffect 0.5\n", 2, "only one"},
        {"effect zero\n", 1, "not a number: 'zero'"},
        {"effect 0.5 1\n", 1, "takes 1 value, got 2"},
        {"effect 40\n", 1, "out of range"},
        {"music 2.5 100\n", 1, "whole number"},
        {"effect 0.5\ninstrument a\n  osc sinus\nend\n", 3, "unknown wave 'sinus'"},
        {"effect 0.5\ninstrument a\n  osc sine ratio\nend\n", 3, "needs a value"},
        {"effect 0.5\ninstrument a\n  osc sine pitch 2\nend\n", 3, "unknown osc option"},
        {"effect 0.5\ninstrument a\n  osc sine\n  adsr 0 0 1.5 0\nend\n", 4, "out of range"},
        {"effect 0.5\ninstrument a\n  osc sine\n  shimmer 1\nend\n", 4,
         "unknown instrument setting"},
        {"effect 0.5\ninstrument a\n  osc sine\n  lowpass 100 200\nend\n", 4, "a cutoff, a target"},
        {"effect 0.5\ninstrument a\n  osc sine\n  echo 0.1 1 0.5\nend\n", 4, "out of range"},
        {"effect 0.5\ninstrument a\nend\n", 3, "has no 'osc'"},
        {"effect 0.5\n\ninstrument a\n  osc sine\n", 3, "instrument 'a' has no 'end'"},
        {"effect 0.5\nend\n", 2, "'end' without"},
        {"effect 0.5\ninstrument a\n  osc sine\nend\ninstrument a\n", 5, "defined twice"},
        {"effect 0.5\nat 0 b C4 0.1\n", 2, "unknown instrument 'b'"},
        {"effect 0.5\n" + inst + "at 0 a H4 0.1\n", 5, "not a note name"},
        {"effect 0.5\n" + inst + "at 0 a 30000 0.1\n", 5, "frequency out of range"},
        {"effect 0.5\n" + inst + "at 0.5 a C4 0.1\n", 5, "after the effect ends"},
        {"effect 0.5\n" + inst, 4, "plays no notes"},
        {"effect 0.5\n" + inst + "pattern p\n", 5, "belong to music"},
        {"effect 0.5\n" + inst + "track a p\n", 5, "belong to music"},
        {"music 1 120\n" + inst + "pattern p\n  C4:0\nend\n", 6, "above zero"},
        {"music 1 120\n" + inst + "pattern p\n  C4:1:x\nend\n", 6, "not a number"},
        {"music 1 120\n" + inst + "pattern p\nend\n", 6, "is empty"},
        {"music 1 120\n" + inst + "pattern p\n  C4\n", 5, "pattern 'p' has no 'end'"},
        {"music 1 120\n" + inst + "track a q\n", 5, "unknown pattern 'q'"},
        {"music 1 120\n" + inst + "track a\n", 5, "at least one pattern"},
        {"music 1 120\n" + inst + "pattern p\n  C4:3\nend\ntrack a p*2\n", 8,
         "lasts 6 beats, the music only 4"},
        {"music 1 120\n" + inst + "pattern p\n  C4\nend\ntrack a p*1.5\n", 8, "whole"},
    };
    for (const auto& c : cases) {
        try {
            RecipeParser::Parse(c.text);
            // Reached only if Parse accepts the text. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted:\n" << c.text;
        } catch (const RecipeError& e) {
            // The line and the wording are checked separately, so a right message at the wrong
            // place fails too.
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(e.message().find(c.says), std::string::npos)
                << "said \"" << e.message() << "\" for:\n"
                << c.text;
        }
    }
}

}  // namespace
