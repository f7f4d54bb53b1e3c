#pragma once

#include "framework/RandomSource.h"

namespace Mewvale::Testing {

// Every draw takes the lowest value: production starts at once and the free-cat countdown
// drops a cat, never a box.
class LowestRandom final : public Master::RandomSource {
  public:
    int Range(int min, int) override { return min; }
    float FromTo(float min, float) override { return min; }
};

}  // namespace Mewvale::Testing
