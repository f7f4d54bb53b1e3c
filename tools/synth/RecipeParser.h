#pragma once

#include <string_view>

#include "Recipe.h"

namespace Synth {

// Reads the recipe language described in docs/sound-recipes.md.
class RecipeParser {
  public:
    // Throws RecipeError naming the first line that is wrong.
    static Recipe Parse(std::string_view text);
};

}  // namespace Synth
