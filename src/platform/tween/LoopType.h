#pragma once

#include <cstdint>

namespace Platform {

// How a looping tween starts its next play: from the start again, or back the way it came.
enum class LoopType : uint8_t { Restart, Yoyo };

}  // namespace Platform
