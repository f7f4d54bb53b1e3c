/*
 * Plain value types shared by drawing and input: points, rectangles, and colours that default to
 * opaque white.
 */
#pragma once

#include <cstdint>

namespace Platform {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct FRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
};

}  // namespace Platform
