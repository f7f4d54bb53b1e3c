#pragma once

#include <cstdint>

namespace Synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// One band-limited waveform generator. Square and saw use polyBLEP edges so high notes stay
// smooth instead of buzzing with aliases; noise is a seeded generator so renders reproduce.
class Oscillator {
  public:
    Oscillator(Wave wave, uint32_t seed);

    // The next sample in [-1, 1], then advance by `cycles` periods (frequency / sample rate).
    double Next(double cycles);

  private:
    double NextNoise();

    Wave wave_;
    double phase_ = 0;
    uint32_t state_;
};

}  // namespace Synth
