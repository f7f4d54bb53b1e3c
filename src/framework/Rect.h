#pragma once

namespace Master {

// An axis-aligned rectangle: position of its corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace Master
