/*
 * Renders a Recipe to samples, one instrument at a time. Render adds an instrument's notes to a
 * mono bus through RenderNote, runs Echo over that bus, then pans it into the interleaved mix.
 * Finish comes last because its gain depends on the peak and loudness of the whole mix. In a loop,
 * note tails and echoes that pass the end wrap round to the start, while an effect stops at its
 * last frame and is faded out.
 */
#include "Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "OnePoleFilter.h"
#include "Oscillator.h"

namespace Synth {
namespace {

constexpr double kEffectFadeSeconds = 0.008;  // an effect's last moment fades, never cuts off
constexpr double kLoudnessWindowSeconds = 0.1;

// Divides by 20 because the result scales amplitude, not power: -20 dB gives 0.1.
double FromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

// Mixes `seed` with a note's index so every note gets its own noise, the same on every run.
uint32_t NoteSeed(uint32_t seed, size_t index) {
    uint32_t x = seed * 0x9e3779b9u + static_cast<uint32_t>(index) * 0x85ebca6bu + 1u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    return x;
}

// RMS of the loudest stretch of an effect, or of a whole piece of music.
double Loudness(const Recipe& recipe, const std::vector<double>& mix) {
    auto channels = static_cast<size_t>(recipe.channels);
    if (recipe.loop || mix.empty()) {
        double sum = 0;
        for (double s : mix)
            sum += s * s;
        return mix.empty() ? 0 : std::sqrt(sum / static_cast<double>(mix.size()));
    }
    // Counted in samples over all channels: 0.1 s of mono at 44100 Hz is 4410. An effect shorter
    // than that is measured as a single window.
    size_t window =
        std::max<size_t>(1, static_cast<size_t>(kLoudnessWindowSeconds * recipe.sampleRate)) *
        channels;
    window = std::min(window, mix.size());
    double sum = 0;
    for (size_t i = 0; i < window; ++i)
        sum += mix[i] * mix[i];
    double loudest = sum;
    for (size_t i = window; i < mix.size(); ++i) {
        // Moves the window on by one sample, adding the newest square and dropping the oldest, so
        // the work does not grow with the window's size.
        sum += mix[i] * mix[i] - mix[i - window] * mix[i - window];
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window));
}

}  // namespace

// Adds the note on top of what the bus holds, so notes can overlap. The index is the note's place
// in the whole recipe and gives it its own noise.
void Synthesizer::RenderNote(const Recipe& recipe, const Recipe::Note& note, size_t index,
                             std::vector<double>& bus) {
    const Instrument& in = recipe.instruments[note.instrument];
    const double rate = recipe.sampleRate;
    const size_t frames = bus.size();
    // The time the note is held: 0.5 s as written with a gate of 0.8 gives 0.4 s.
    const double gate = note.length * in.gate;
    const auto length = static_cast<size_t>(in.envelope.Length(gate) * rate);
    const auto first = static_cast<size_t>(note.start * rate + 0.5);

    std::vector<Oscillator> oscillators;
    std::vector<double> detune;
    std::vector<double> decayStep;  // per-sample factor of each layer's decay
    std::vector<double> decayLevel;
    uint32_t seed = NoteSeed(recipe.seed, index);
    for (const auto& layer : in.layers) {
        oscillators.emplace_back(layer.wave, seed);
        // A new seed for each layer keeps two noise layers of one note from running in step.
        seed = NoteSeed(seed, 1);
        detune.push_back(layer.ratio * std::pow(2.0, layer.detuneCents / 1200.0));
        // Applied once per sample, this factor brings the level to 1/e after decay * rate samples,
        // which is the layer's decay time.
        decayStep.push_back(layer.decay > 0 ? std::exp(-1.0 / (layer.decay * rate)) : 1.0);
        decayLevel.push_back(layer.level);
    }
    // A steady note skips the sine and the power for each sample.
    const bool bends = in.slideSemitones != 0 || (in.vibratoHz > 0 && in.vibratoCents > 0);
    const double steadyCycles = note.frequency / rate;
    OnePoleFilter lowPass(OnePoleFilter::Kind::LowPass, recipe.sampleRate);
    OnePoleFilter highPass(OnePoleFilter::Kind::HighPass, recipe.sampleRate);

    for (size_t i = 0; i < length; ++i) {
        size_t at = first + i;
        if (recipe.loop)
            at %= frames;  // a tail past the end of a loop sounds at its start
        else if (at >= frames)
            break;
        double t = static_cast<double>(i) / rate;
        double cycles = steadyCycles;
        if (bends) {
            // The slide is linear in semitones: 12 over 0.2 s stands at 6 after 0.1 s, a pitch
            // factor of about 1.414.
            double semitones =
                in.slideSemitones * std::min(1.0, t / std::max(in.slideSeconds, 1e-9));
            semitones +=
                in.vibratoCents / 100.0 * std::sin(2.0 * std::numbers::pi * in.vibratoHz * t);
            cycles *= std::pow(2.0, semitones / 12.0);
        }
        double sample = 0;
        for (size_t k = 0; k < oscillators.size(); ++k) {
            sample += decayLevel[k] * oscillators[k].Next(cycles * detune[k]);
            decayLevel[k] *= decayStep[k];
        }
        if (in.lowPass.from > 0) sample = lowPass.Process(sample, in.lowPass.At(t));
        if (in.highPass.from > 0) sample = highPass.Process(sample, in.highPass.At(t));
        bus[at] += sample * in.envelope.Level(t, gate) * note.velocity;
    }
}

void Synthesizer::Echo(const Recipe& recipe, const Instrument& in, std::vector<double>& bus) {
    const size_t frames = bus.size();
    const auto delay = static_cast<size_t>(in.echoDelay * recipe.sampleRate + 0.5);
    // The delay must be shorter than the buffer, or the wrapped index n + frames - delay below
    // would fall outside the line.
    if (delay == 0 || delay >= frames || in.echoMix <= 0) return;
    // The delay line holds the dry sound plus its fed-back repeats. A loop runs it twice round
    // the buffer so the repeats of the end carry on over the start.
    std::vector<double> line(frames, 0.0);
    std::vector<double> dry = bus;
    int passes = recipe.loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        bool last = pass == passes - 1;
        for (size_t n = 0; n < frames; ++n) {
            double delayed =
                n >= delay ? line[n - delay] : (recipe.loop ? line[n + frames - delay] : 0);
            line[n] = dry[n] + in.echoFeedback * delayed;
            // Only the last pass writes the bus; in a loop's first pass the start still reads
            // zeros where the end's repeats belong.
            if (last) bus[n] = dry[n] + in.echoMix * delayed;
        }
    }
}

// The order matters: removing the offset and fading both change the peak and the loudness, so
// these are measured afterwards.
void Synthesizer::Finish(const Recipe& recipe, std::vector<double>& mix) {
    const auto channels = static_cast<size_t>(recipe.channels);
    const size_t frames = mix.size() / channels;
    for (size_t c = 0; c < channels; ++c) {
        if (recipe.loop) {
            // A loop has no edges, so taking away the mean removes the offset without a seam.
            double mean = 0;
            for (size_t n = 0; n < frames; ++n)
                mean += mix[n * channels + c];
            mean /= static_cast<double>(std::max<size_t>(frames, 1));
            for (size_t n = 0; n < frames; ++n)
                mix[n * channels + c] -= mean;
        } else {
            OnePoleFilter dcBlock(OnePoleFilter::Kind::HighPass, recipe.sampleRate);
            for (size_t n = 0; n < frames; ++n)
                mix[n * channels + c] = dcBlock.Process(mix[n * channels + c], 20.0);
        }
    }
    if (!recipe.loop) {
        auto fade = std::min(frames, static_cast<size_t>(kEffectFadeSeconds * recipe.sampleRate));
        for (size_t i = 0; i < fade; ++i) {
            // i counts back from the end, so the very last frame is multiplied by 0.
            double g = static_cast<double>(i) / static_cast<double>(fade);
            for (size_t c = 0; c < channels; ++c)
                mix[(frames - 1 - i) * channels + c] *= g;
        }
    }
    double peak = 0;
    for (double s : mix)
        peak = std::max(peak, std::fabs(s));
    double loudness = Loudness(recipe, mix);
    // Silence is left as it is, since the gain would divide by zero.
    if (peak <= 0 || loudness <= 0) return;
    // The smaller gain wins, so the peak limit beats the loudness target. With a loudness of 0.1,
    // a peak of 0.8 and targets of -16 and -3 dB, the choices are about 1.585 and 0.885, and 0.885
    // is used.
    double gain = std::min(FromDb(recipe.loudnessDb) / loudness, FromDb(recipe.peakDb) / peak);
    for (double& s : mix)
        s *= gain;
}

AudioBuffer Synthesizer::Render(const Recipe& recipe) {
    const size_t frames = recipe.Frames();
    const auto channels = static_cast<size_t>(recipe.channels);
    std::vector<double> mix(frames * channels, 0.0);
    for (size_t i = 0; i < recipe.instruments.size(); ++i) {
        const Instrument& in = recipe.instruments[i];
        std::vector<double> bus(frames, 0.0);
        bool used = false;
        for (size_t n = 0; n < recipe.notes.size(); ++n) {
            if (recipe.notes[n].instrument != i) continue;
            RenderNote(recipe, recipe.notes[n], n, bus);
            used = true;
        }
        if (!used || frames == 0) continue;
        if (in.echoDelay > 0) Echo(recipe, in, bus);
        // Equal-power panning keeps an instrument as loud in the middle as at the side.
        double angle = (in.pan + 1.0) * std::numbers::pi / 4.0;
        // At pan 0 both gains are 1, and at -1 they are about 1.414 and 0; their squares add up to
        // 2 across the range.
        double gains[2] = {std::cos(angle) * std::numbers::sqrt2,
                           std::sin(angle) * std::numbers::sqrt2};
        for (size_t n = 0; n < frames; ++n) {
            if (channels == 1) {
                mix[n] += bus[n] * in.level;
            } else {
                mix[n * 2] += bus[n] * in.level * gains[0];
                mix[n * 2 + 1] += bus[n] * in.level * gains[1];
            }
        }
    }
    Finish(recipe, mix);
    AudioBuffer out;
    out.channels = recipe.channels;
    out.sampleRate = recipe.sampleRate;
    out.samples.assign(mix.begin(), mix.end());
    return out;
}

}  // namespace Synth
