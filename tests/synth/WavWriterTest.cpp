/*
 * Checks the bytes of an encoded WAV file: the header fields at their fixed offsets, then the
 * conversion of float samples to 16-bit integers. The small readers put little-endian numbers
 * together by hand, so the result does not depend on the machine's byte order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "WavWriter.h"

namespace {

using Synth::AudioBuffer;
using Synth::WavWriter;

uint32_t U32(const std::string& b, size_t at) {
    // Going through uint8_t keeps bytes from 0x80 up from being sign-extended into the higher
    // bits.
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])); };
    return u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint16_t>(static_cast<uint8_t>(b[at + i])); };
    return static_cast<uint16_t>(u(0) | u(1) << 8);
}
int16_t Sample(const std::string& b, size_t index) {
    return static_cast<int16_t>(U16(b, WavWriter::kHeaderBytes + index * 2));
}

TEST(WavWriterTest, WritesACanonicalPcmHeader) {
    AudioBuffer audio{2, 44100, {0, 0, 0.5f, -0.5f, 1, -1}};
    std::string wav = WavWriter::Encode(audio);
    ASSERT_EQ(wav.size(), WavWriter::kHeaderBytes + 12);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(U32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(wav, 16), 16u);
    EXPECT_EQ(U16(wav, 20), 1u);  // PCM
    EXPECT_EQ(U16(wav, 22), 2u);
    EXPECT_EQ(U32(wav, 24), 44100u);
    EXPECT_EQ(U32(wav, 28), 44100u * 4);
    EXPECT_EQ(U16(wav, 32), 4u);
    EXPECT_EQ(U16(wav, 34), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(U32(wav, 40), 12u);
}

TEST(WavWriterTest, RoundsSamplesAndClampsOverloads) {
    AudioBuffer audio{1, 22050, {0.5f, -0.25f, 1.0f, 1.5f, -1.5f, 0.00002f}};
    std::string wav = WavWriter::Encode(audio);
    EXPECT_EQ(U16(wav, 22), 1u);
    EXPECT_EQ(U32(wav, 28), 22050u * 2);
    // Samples are clamped to [-1, 1], scaled by 32767 and rounded: 0.5 gives 16383.5 and so 16384,
    // 0.00002 gives 0.66 and so 1, and -1.5 ends at -32767, not -32768.
    const int16_t expected[] = {16384, -8192, 32767, 32767, -32767, 1};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(Sample(wav, i), expected[i]) << i;
}

}  // namespace
