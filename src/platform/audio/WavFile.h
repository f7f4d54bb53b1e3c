#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace Platform {

// What the header of a RIFF/WAVE file tells without decoding the samples.
class WavFile {
  public:
    // Seconds of sound, or nothing when the file is not a readable PCM WAV.
    static std::optional<double> Length(const std::filesystem::path& file);
    // The same for a file held in memory (a sound read from a pack).
    static std::optional<double> LengthOfBytes(const std::string& bytes);

  private:
    static std::optional<double> Length(std::istream& in);
};

}  // namespace Platform
