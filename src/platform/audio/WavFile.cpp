/*
 * Works out how long a WAV sounds by reading its chunk headers, without touching the samples. Both
 * public entry points only open a binary stream and hand it to the private Length, which walks the
 * chunks, remembers the byte rate from "fmt " and divides the size of "data" by it.
 */
#include "platform/audio/WavFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <istream>
#include <sstream>

namespace Platform {
namespace {
uint32_t U32(const unsigned char* p) {
    // Least significant byte first, whatever the host's byte order: 44 AC 00 00 in hex gives
    // 44100.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
}  // namespace

std::optional<double> WavFile::Length(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return Length(in);
}

std::optional<double> WavFile::LengthOfBytes(const std::string& bytes) {
    std::istringstream in(bytes, std::ios::binary);
    return Length(in);
}

std::optional<double> WavFile::Length(std::istream& in) {
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    // Walk the chunks; "fmt " comes before "data" in every valid file.
    for (int guard = 0; guard < 64; ++guard) {
        std::array<unsigned char, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
        uint32_t size = U32(head.data() + 4);
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            if (size < 16) return std::nullopt;
            std::array<unsigned char, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return std::nullopt;
            byteRate = U32(fmt.data() + 8);
            // Skips any extension past the 16 bytes already read, plus the pad byte that follows
            // an odd-sized chunk.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            // Covers a "data" chunk met before "fmt " as well as a zero rate, so the division
            // below is never by zero.
            if (byteRate == 0) return std::nullopt;
            // A truncated file plays what it has.
            auto here = in.tellg();
            in.seekg(0, std::ios::end);
            auto available = static_cast<uint64_t>(in.tellg() - here);
            // With 88200 bytes declared at 44100 per second the result is 2.0, but 0.5 if only
            // 22050 remain.
            uint64_t bytes = std::min<uint64_t>(size, available);
            return static_cast<double>(bytes) / byteRate;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
        if (!in) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Platform
