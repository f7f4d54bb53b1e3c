#pragma once

#include <cstdint>

namespace Platform {

// The standard easing curves. Each maps the played fraction of a tween (0..1) to the fraction
// of the way from start to end value; Back and Elastic overshoot on the way.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The curve's value at fraction t. t is clamped to 0..1, and the ends are exact (0 at 0, 1 at
// 1) so a finished tween lands precisely on its end value.
float EaseValue(Ease ease, float t);

}  // namespace Platform
