#include "Instrument.h"

#include <cmath>

namespace Synth {

double Instrument::Sweep::At(double time) const {
    if (to <= 0 || seconds <= 0) return from;
    if (time >= seconds) return to;
    // Exponential, so the sweep moves evenly through the octaves as the ear hears it.
    return from * std::pow(to / from, time / seconds);
}

}  // namespace Synth
