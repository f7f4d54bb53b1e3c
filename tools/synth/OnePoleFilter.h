#pragma once

namespace Synth {

// A gentle 6 dB/octave low or high pass, cheap enough to run per note with a moving cutoff.
class OnePoleFilter {
  public:
    enum class Kind { LowPass, HighPass };

    OnePoleFilter(Kind kind, int sampleRate);

    double Process(double input, double cutoffHz);

  private:
    Kind kind_;
    double sampleRate_;
    double cutoff_ = -1;
    double coefficient_ = 0;
    double state_ = 0;
};

}  // namespace Synth
