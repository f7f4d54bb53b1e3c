#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace Synth {
namespace {
// Correction that rounds off a unit step at phase 0 over one sample either side.
double PolyBlep(double t, double dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0;
}
}  // namespace

Oscillator::Oscillator(Wave wave, uint32_t seed) : wave_(wave), state_(seed ? seed : 0x9e3779b9u) {}

double Oscillator::NextNoise() {
    // xorshift32: tiny, fast and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

double Oscillator::Next(double cycles) {
    double t = phase_;
    double dt = std::fabs(cycles);
    double value = 0;
    switch (wave_) {
        case Wave::Sine:
            value = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Wave::Square: {
            value = t < 0.5 ? 1.0 : -1.0;
            value += PolyBlep(t, dt);
            double half = t + 0.5;
            value -= PolyBlep(half - std::floor(half), dt);
            break;
        }
        case Wave::Saw:
            value = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Wave::Triangle: {
            // Starts at zero going up, like the sine.
            double shifted = t + 0.25;
            shifted -= std::floor(shifted);
            value = 1.0 - 4.0 * std::fabs(shifted - 0.5);
            break;
        }
        case Wave::Noise:
            value = NextNoise();
            break;
    }
    phase_ += cycles;
    phase_ -= std::floor(phase_);
    return value;
}

}  // namespace Synth
