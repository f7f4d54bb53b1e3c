#pragma once

#include <cstddef>
#include <vector>

namespace Synth {

// Rendered sound: interleaved float samples in [-1, 1] (frame after frame, channel after channel).
struct AudioBuffer {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<float> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

}  // namespace Synth
