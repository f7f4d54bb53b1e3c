#pragma once

#include <cstddef>
#include <string_view>

namespace Platform {

// How deep the arrays and objects of a JSON text nest, found without parsing it. The JSON
// library's parser copes with any depth, but writing, comparing and reading such a value goes
// through one call per level: a text from outside is refused before it is parsed when it
// nests deeper than anything the game writes.
class JsonNesting {
  public:
    // Deeper than every record, configuration file and UI package of the game.
    static constexpr size_t kMaxDepth = 64;

    // The deepest nesting of brackets outside strings (0 for a plain value).
    static size_t Depth(std::string_view text);
    static bool TooDeep(std::string_view text) { return Depth(text) > kMaxDepth; }
};

}  // namespace Platform
