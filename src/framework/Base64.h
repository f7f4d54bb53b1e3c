#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Master {

// Standard Base64 (RFC 4648 alphabet, with padding), as the stored records use it.
class Base64 {
  public:
    static std::string Encode(std::string_view bytes);
    // Strict: the length must be a multiple of four, padding only at the end, no other
    // characters. Returns nothing for text that is not Base64.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Master
