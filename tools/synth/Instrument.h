#pragma once

#include <string>
#include <vector>

#include "Envelope.h"
#include "Oscillator.h"

namespace Synth {

// A sound built from the primitives: layered oscillators under one envelope, with pitch
// movement, filters, level, stereo position and an echo on everything it plays.
struct Instrument {
    struct Layer {
        Wave wave = Wave::Sine;
        double level = 1.0;
        double ratio = 1.0;        // frequency relative to the note
        double detuneCents = 0.0;  // small offsets thicken a layer pair
        double decay = 0.0;        // seconds for the layer to fall to 1/e; 0 keeps it steady
    };
    // A cutoff that moves from `from` to `to` Hz (exponentially) over `seconds` of the note.
    struct Sweep {
        double from = 0;  // 0: no filter
        double to = 0;
        double seconds = 0;
        double At(double time) const;
    };

    std::string name;
    std::vector<Layer> layers;
    Envelope envelope;
    double slideSemitones = 0;  // pitch glides this far from the note...
    double slideSeconds = 0;    // ...over this long, then stays
    double vibratoHz = 0;
    double vibratoCents = 0;
    Sweep lowPass;
    Sweep highPass;
    double level = 1.0;
    double pan = 0;           // -1 left .. 1 right, music only
    double gate = 1.0;        // share of the written length the note is held
    double strum = 0;         // seconds between the notes of a chord, low to high
    double echoDelay = 0;     // seconds; 0: no echo
    double echoFeedback = 0;  // share of each repeat fed into the next
    double echoMix = 0;       // level of the repeats against the dry sound
};

}  // namespace Synth
