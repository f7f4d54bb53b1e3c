#pragma once

#include "AudioBuffer.h"
#include "Recipe.h"

namespace Synth {

// Renders a recipe: every note into its instrument's bus, each bus through its echo, the buses
// mixed, the offset removed and the whole brought to the recipe's loudness.
class Synthesizer {
  public:
    static AudioBuffer Render(const Recipe& recipe);

  private:
    static void RenderNote(const Recipe& recipe, const Recipe::Note& note, size_t index,
                           std::vector<double>& bus);
    static void Echo(const Recipe& recipe, const Instrument& instrument, std::vector<double>& bus);
    static void Finish(const Recipe& recipe, std::vector<double>& mix);
};

}  // namespace Synth
