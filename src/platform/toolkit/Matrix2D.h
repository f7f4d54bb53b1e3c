#pragma once

#include <cmath>

#include "platform/engine/RenderTypes.h"

namespace Toolkit {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty (y points down, so a
// positive rotation turns clockwise on screen).
struct Matrix2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Matrix2D Translation(float x, float y) { return {1.0f, 0.0f, 0.0f, 1.0f, x, y}; }

    Platform::Vec2 Apply(Platform::Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    // this ∘ other: first other, then this.
    Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // The identity when the transform is singular (an object scaled to 0 maps nothing back).
    Matrix2D Inverted() const {
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        const float inv = 1.0f / det;
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    bool Invertible() const { return std::fabs(a * d - b * c) >= 1e-12f; }
};

}  // namespace Toolkit
