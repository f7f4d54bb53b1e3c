#pragma once

#include <cstdint>

namespace Master {

// Where RandomUtil's draws come from. The game uses a seeded generator; tests put in sources
// that return what the case needs.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Integer from min to max, max excluded (min when max <= min).
    virtual int Range(int min, int max) = 0;
    // Float from min to max, both included.
    virtual float FromTo(float min, float max) = 0;
};

}  // namespace Master
