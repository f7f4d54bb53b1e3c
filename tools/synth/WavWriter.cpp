/*
 * Serialises audio into an in-memory WAV string: a 44-byte header, then the samples in their
 * stored order, all through two little-endian writers.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Synth {
namespace {
// Shifts fix the low byte first whatever the host's byte order: 0x1234 becomes 34 12.
void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
}  // namespace

std::string WavWriter::Encode(const AudioBuffer& audio) {
    const auto channels = static_cast<uint16_t>(audio.channels);
    const auto rate = static_cast<uint32_t>(audio.sampleRate);
    const auto dataBytes = static_cast<uint32_t>(audio.samples.size() * 2);
    std::string out;
    out.reserve(kHeaderBytes + dataBytes);
    out += "RIFF";
    // Counts what follows this field: the 44 header bytes less the 8 written up to here, plus the
    // data.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);  // size of the format chunk
    Put16(out, 1);   // PCM
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : audio.samples) {
        // Clamping first keeps the result within -32767 to 32767, so the int16_t cast cannot
        // overflow; 0.5 gives 16383.5, rounded to 16384.
        double scaled = std::round(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(scaled)));
    }
    return out;
}

}  // namespace Synth
