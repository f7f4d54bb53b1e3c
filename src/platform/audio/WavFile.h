#pragma once

#include <filesystem>
#include <optional>

namespace Platform {

// What the header of a RIFF/WAVE file tells without decoding the samples.
class WavFile {
  public:
    // Seconds of sound, or nothing when the file is not a readable PCM WAV.
    static std::optional<double> Length(const std::filesystem::path& file);
};

}  // namespace Platform
