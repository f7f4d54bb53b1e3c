#pragma once

#include "framework/TWMoveTo.h"

namespace Master::tw {

// Moves the element by an offset from where it is when the tween starts.
class TWMoveBy : public TWMoveTo {
  public:
    using TWMoveTo::TWMoveTo;

  protected:
    bool relative() const override { return true; }
};

}  // namespace Master::tw
