#pragma once

#include <optional>
#include <string_view>

namespace Synth {

// Note names in scientific pitch notation: C4 is middle C, A4 is 440 Hz.
class Pitch {
  public:
    // Frequency of a name like "C4", "F#5" or "Bb3"; nothing when it is not a note name.
    static std::optional<double> FromName(std::string_view name);
};

}  // namespace Synth
