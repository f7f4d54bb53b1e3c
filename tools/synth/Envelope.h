#pragma once

namespace Synth {

// Attack-decay-sustain-release amplitude envelope of one note.
class Envelope {
  public:
    // Attack and release never go below a few milliseconds: a sharper edge clicks.
    static constexpr double kMinAttack = 0.0005;
    static constexpr double kMinRelease = 0.002;

    Envelope() = default;
    Envelope(double attack, double decay, double sustain, double release);

    // Level at `time` seconds after the note starts, for a note held `gate` seconds.
    double Level(double time, double gate) const;
    // Seconds the note sounds in total when held `gate` seconds.
    double Length(double gate) const { return gate + release_; }

  private:
    // Level while held, before the release starts.
    double HeldLevel(double time) const;

    double attack_ = 0.005;
    double decay_ = 0.1;
    double sustain_ = 0.8;
    double release_ = 0.1;
};

}  // namespace Synth
