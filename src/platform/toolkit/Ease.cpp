/*
 * Computes easing curves and finds them by name. For each family only the "in" curve is written
 * out; Family derives the other two variants by mirroring it. Evaluate and Parse both do
 * arithmetic on the enum values, so the enum order, the switch and the name tables must stay in
 * step.
 */
#include "platform/toolkit/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace Toolkit {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Bounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// In, Out and InOut from the "in" curve.
template <class F>
float Family(int variant, float t, F in) {
    if (variant == 0) return in(t);
    if (variant == 1) return 1 - in(1 - t);
    // Each half is the curve at half size, the second one turned around: for x * x, 0.25 gives
    // 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

}  // namespace

float Ease::Evaluate(Type type, float t) {
    // Pins both ends, which some formulas miss: the expo curve alone would start at 2^-10, not 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (type == Linear) return t;
    // Linear is 0 and each family takes the next three values: QuadInOut is 6, so family 5 / 3 = 1
    // and variant 5 % 3 = 2.
    const int family = (static_cast<int>(type) - 1) / 3;
    const int variant = (static_cast<int>(type) - 1) % 3;
    switch (family) {
        case 0:
            return Family(variant, t, [](float x) { return 1 - std::cos(x * kPi / 2); });
        case 1:
            return Family(variant, t, [](float x) { return x * x; });
        case 2:
            return Family(variant, t, [](float x) { return x * x * x; });
        case 3:
            return Family(variant, t, [](float x) { return x * x * x * x; });
        case 4:
            return Family(variant, t, [](float x) { return x * x * x * x * x; });
        case 5:
            return Family(variant, t, [](float x) { return std::pow(2.0f, 10 * (x - 1)); });
        case 6:
            return Family(variant, t, [](float x) { return 1 - std::sqrt(1 - x * x); });
        case 7:
            return Family(variant, t, [](float x) {
                return -std::pow(2.0f, 10 * (x - 1)) * std::sin((x - 1.075f) * 2 * kPi / 0.3f);
            });
        case 8:
            return Family(variant, t, [](float x) {
                constexpr float s = 1.70158f;
                // Negative until x passes about 0.63 (at 0.5 it is about -0.088), so callers must
                // accept results outside 0..1.
                return x * x * ((s + 1) * x - s);
            });
        case 9:
            return Family(variant, t, [](float x) { return 1 - Bounce(1 - x); });
        default:
            return t;
    }
}

std::optional<Ease::Type> Ease::Parse(std::string_view name) {
    std::string key;
    for (char c : name) {
        if (c == '.' || c == '_' || c == '-' || c == ' ') continue;
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static const std::array<const char*, 10> families = {
        "sine", "quad", "cubic", "quart", "quint", "expo", "circ", "elastic", "back", "bounce"};
    static const std::array<const char*, 3> variants = {"in", "out", "inout"};
    if (key == "linear") return Linear;
    for (size_t f = 0; f < families.size(); ++f) {
        for (size_t v = 0; v < variants.size(); ++v) {
            if (key == std::string(families[f]) + variants[v]) {
                // The reverse of the split in Evaluate: "quad_out" matches f = 1, v = 1 and gives
                // 5, QuadOut.
                return static_cast<Type>(1 + f * 3 + v);
            }
        }
    }
    return std::nullopt;
}

}  // namespace Toolkit
