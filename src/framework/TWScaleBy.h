#pragma once

#include "framework/TWScaleTo.h"

namespace Master::tw {

// Adds to the element's scale from its value when the tween starts.
class TWScaleBy : public TWScaleTo {
  public:
    using TWScaleTo::TWScaleTo;

  protected:
    bool relative() const override { return true; }
};

}  // namespace Master::tw
