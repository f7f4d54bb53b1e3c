/*
 * Keeps a running one-pole average of a sample stream; the high pass returns the input minus that
 * average.
 */
#include "OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth {

OnePoleFilter::OnePoleFilter(Kind kind, int sampleRate) : kind_(kind), sampleRate_(sampleRate) {}

double OnePoleFilter::Process(double input, double cutoffHz) {
    // The costly exponential is worked out again only when the cutoff has moved.
    if (cutoffHz != cutoff_) {
        cutoff_ = cutoffHz;
        double hz = std::clamp(cutoffHz, 1.0, sampleRate_ * 0.49);
        coefficient_ = std::exp(-2.0 * std::numbers::pi * hz / sampleRate_);
    }
    state_ = (1.0 - coefficient_) * input + coefficient_ * state_;
    return kind_ == Kind::LowPass ? state_ : input - state_;
}

}  // namespace Synth
