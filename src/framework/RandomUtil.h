#pragma once

#include <cstdint>
#include <memory>

#include "framework/RandomSource.h"

namespace Master {

// Chance and range draws of the game.
class RandomUtil {
  public:
    static bool IsInChance(double value);
    static int Range(int min, int max);
    static int FromTo(int min, int max);
    static float FromTo(float min, float max);
    static int sign();

    // A seeded standard generator (the app seeds it from --seed or the clock).
    static void Seed(uint64_t seed);
    // Replaces the source; an empty pointer goes back to a seeded generator.
    static void SetSource(std::unique_ptr<RandomSource> source);
    static RandomSource& Source();
    static void ResetStatics();
};

}  // namespace Master
