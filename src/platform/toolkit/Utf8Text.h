#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Toolkit {

// The few UTF-8 steps text layout and editing need. Malformed bytes count as one character
// each, so nothing is ever dropped or read past the end.
class Utf8Text {
  public:
    // The code point at byte `pos` and its length in bytes.
    static char32_t Decode(std::string_view s, size_t pos, size_t& length);
    static size_t Next(std::string_view s, size_t pos);
    static size_t Previous(std::string_view s, size_t pos);
    static size_t Count(std::string_view s);
    static void Append(std::string& out, char32_t cp);
    // CJK and similar scripts break between any two characters.
    static bool BreaksAnywhere(char32_t cp);
};

}  // namespace Toolkit
