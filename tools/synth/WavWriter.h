#pragma once

#include <string>

#include "AudioBuffer.h"

namespace Synth {

// 16-bit PCM RIFF/WAVE, the format every platform's mixer reads without a decoder.
class WavWriter {
  public:
    static constexpr size_t kHeaderBytes = 44;

    // The whole file as bytes; samples are rounded to the nearest step and clamped to full scale.
    static std::string Encode(const AudioBuffer& audio);
};

}  // namespace Synth
