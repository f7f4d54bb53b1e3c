#pragma once

#include <optional>
#include <string_view>

namespace Toolkit {

// The standard easing curves used by transitions, gears and value animations.
class Ease {
  public:
    enum Type {
        Linear,
        SineIn,
        SineOut,
        SineInOut,
        QuadIn,
        QuadOut,
        QuadInOut,
        CubicIn,
        CubicOut,
        CubicInOut,
        QuartIn,
        QuartOut,
        QuartInOut,
        QuintIn,
        QuintOut,
        QuintInOut,
        ExpoIn,
        ExpoOut,
        ExpoInOut,
        CircIn,
        CircOut,
        CircInOut,
        ElasticIn,
        ElasticOut,
        ElasticInOut,
        BackIn,
        BackOut,
        BackInOut,
        BounceIn,
        BounceOut,
        BounceInOut,
    };

    // Progress 0..1 mapped through the curve.
    static float Evaluate(Type type, float t);
    // "linear", "quadOut", "Quad.Out" and "quad_out" all name the same curve.
    static std::optional<Type> Parse(std::string_view name);
};

}  // namespace Toolkit
