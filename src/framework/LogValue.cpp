/*
 * Formats floating-point values for the log, with fixed names for NaN and the infinities.
 */
#include "framework/LogValue.h"

#include <charconv>
#include <cmath>

namespace Master {
namespace {
// Works in the value's own type: 0.1f gives "0.1", while widened to double it would show
// 0.10000000149011612.
template <class F>
std::string Shortest(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
}  // namespace

LogValue::LogValue(double d) : _text(Shortest(d)) {}
LogValue::LogValue(float f) : _text(Shortest(f)) {}

}  // namespace Master
