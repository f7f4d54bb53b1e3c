#pragma once

#include <filesystem>

namespace Mewvale::Testing {

// Writes a mono 16-bit PCM WAV of a quiet tone.
void WriteTestWav(const std::filesystem::path& file, double seconds, int sampleRate = 22050);

}  // namespace Mewvale::Testing
