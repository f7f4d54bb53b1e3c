#include "sweepstakes/com/SwFormat.h"

#include <cmath>
#include <cstdio>

namespace Real::com {

std::string SwFormat::Count(double value) {
    // Floats such as 0.3f carry binary noise; round through the nearest hundredth, halves away
    // from zero.
    double hundredths = std::round(value * 100.0);
    if (hundredths == 0.0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", hundredths / 100.0);
    std::string text = buf;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace Real::com
