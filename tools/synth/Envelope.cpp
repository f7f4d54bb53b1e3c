#include "Envelope.h"

#include <algorithm>

namespace Synth {

Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack_(std::max(attack, kMinAttack)),
      decay_(std::max(decay, 0.0)),
      sustain_(std::clamp(sustain, 0.0, 1.0)),
      release_(std::max(release, kMinRelease)) {}

double Envelope::HeldLevel(double time) const {
    if (time < attack_) return time / attack_;
    time -= attack_;
    if (time < decay_) return 1.0 - (1.0 - sustain_) * (time / decay_);
    return sustain_;
}

double Envelope::Level(double time, double gate) const {
    if (time < 0) return 0;
    if (time < gate) return HeldLevel(time);
    // The release starts from wherever the note was when let go, so short notes fade too.
    double fromLevel = HeldLevel(gate);
    double t = time - gate;
    if (t >= release_) return 0;
    return fromLevel * (1.0 - t / release_);
}

}  // namespace Synth
