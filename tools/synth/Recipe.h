#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Instrument.h"

namespace Synth {

// Everything a recipe file describes, with every note placed in seconds.
struct Recipe {
    struct Note {
        size_t instrument = 0;  // index into `instruments`
        double start = 0;       // seconds
        double frequency = 0;   // Hz
        double length = 0;      // seconds as written, before the instrument's gate
        double velocity = 1.0;
    };

    bool loop = false;  // music: the end runs on into the start
    int channels = 1;
    int sampleRate = 44100;
    double seconds = 0;
    double tempo = 0;  // beats per minute, music only
    int beatsPerBar = 0;
    int bars = 0;
    uint32_t seed = 1;
    double loudnessDb = -16;  // target RMS in dBFS (loudest 100 ms of an effect, all of music)
    double peakDb = -3;       // the peak never goes above this
    std::vector<Instrument> instruments;
    std::vector<Note> notes;

    size_t Frames() const { return static_cast<size_t>(seconds * sampleRate + 0.5); }
};

}  // namespace Synth
