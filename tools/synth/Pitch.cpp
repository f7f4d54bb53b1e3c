/*
 * Reads a note name strictly, one octave digit and nothing after it, and turns it into an
 * equal-tempered frequency by way of its MIDI number.
 */
#include "Pitch.h"

#include <cmath>

namespace Synth {

std::optional<double> Pitch::FromName(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitones[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    bool negative = i < name.size() && name[i] == '-';
    if (negative) ++i;
    if (i >= name.size() || i + 1 < name.size()) return std::nullopt;  // one octave digit
    if (name[i] < '0' || name[i] > '9') return std::nullopt;
    int octave = (name[i] - '0') * (negative ? -1 : 1);
    // Bb3 gives (3 + 1) * 12 + 10 = 58, eleven semitones below A4, about 233.08 Hz.
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace Synth
