#pragma once

#include <string>

namespace Real::com {

// Number texts of the module's screens and logs.
class SwFormat {
  public:
    // At most two decimals, trailing zeros dropped ("0.##"): 1.5 → "1.5", 2 → "2", 0.256 → "0.26".
    static std::string Count(double value);
};

}  // namespace Real::com
