/*
 * Writes a WAV header and then a 440 Hz sine, sample by sample; one second at 22050 Hz gives 44100
 * data bytes.
 */
#include "support/TestWav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace Mewvale::Testing {

void WriteTestWav(const std::filesystem::path& file, double seconds, int sampleRate) {
    auto samples = static_cast<uint32_t>(seconds * sampleRate);
    uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes in memory order, which matches WAV's little-endian fields on a
    // little-endian machine.
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // Counts everything after this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(sampleRate));
    u32(static_cast<uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i) {
        auto v = static_cast<int16_t>(2000.0 * std::sin(i * 440.0 * 2 * M_PI / sampleRate));
        u16(static_cast<uint16_t>(v));
    }
}

}  // namespace Mewvale::Testing
