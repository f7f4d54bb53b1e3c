#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/RenderTypes.h"

namespace Platform {

// How a tweened value is spread over up to four channels that the engine interpolates in
// double precision. Specialise it to tween a type of your own: kDims, Write and Read.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static constexpr int kDims = 1;
    static void Write(float v, double* out) { out[0] = v; }
    static float Read(const double* in) { return static_cast<float>(in[0]); }
};

template <>
struct TweenValue<double> {
    static constexpr int kDims = 1;
    static void Write(double v, double* out) { out[0] = v; }
    static double Read(const double* in) { return in[0]; }
};

// Whole numbers (counting texts) round to the nearest step.
template <>
struct TweenValue<int> {
    static constexpr int kDims = 1;
    static void Write(int v, double* out) { out[0] = v; }
    static int Read(const double* in) { return static_cast<int>(std::lround(in[0])); }
};

template <>
struct TweenValue<int64_t> {
    static constexpr int kDims = 1;
    static void Write(int64_t v, double* out) { out[0] = static_cast<double>(v); }
    static int64_t Read(const double* in) { return static_cast<int64_t>(std::llround(in[0])); }
};

template <>
struct TweenValue<Vec2> {
    static constexpr int kDims = 2;
    static void Write(const Vec2& v, double* out) {
        out[0] = v.x;
        out[1] = v.y;
    }
    static Vec2 Read(const double* in) {
        return Vec2{static_cast<float>(in[0]), static_cast<float>(in[1])};
    }
};

// Channels may overshoot with Back or Elastic; they are clamped to 0..255.
template <>
struct TweenValue<Color> {
    static constexpr int kDims = 4;
    static void Write(const Color& c, double* out) {
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
    }
    static Color Read(const double* in) {
        auto channel = [](double v) {
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
        };
        return Color{channel(in[0]), channel(in[1]), channel(in[2]), channel(in[3])};
    }
};

}  // namespace Platform
