#pragma once

#include <cstdint>
#include <string>

#include "framework/TWAction.h"

namespace Master::tw {

// Counts the element's text from one whole number to another: prefix, the number, suffix.
// Number modes: 0 plain digits, 1 thousands grouped, 2 ten-thousandths with 3 decimals
// (cash), any other mode no number.
class TWTextIntFromTo : public TWAction {
  public:
    TWTextIntFromTo(float duration, int64_t fromValue, int64_t toValue, int numberMode,
                    std::string prefix, std::string suffix, Platform::Ease ease)
        : TWAction(duration, ease),
          _fromV(fromValue),
          _toV(toValue),
          _prefix(std::move(prefix)),
          _suffix(std::move(suffix)),
          _numberMode(numberMode) {}
    TWTween ApplyTween(Toolkit::GObject& target) override;

    std::string Format(int64_t value) const;

  private:
    int64_t _fromV, _toV;
    std::string _prefix, _suffix;
    int _numberMode;
};

}  // namespace Master::tw
