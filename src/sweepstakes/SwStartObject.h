#pragma once

#include "platform/engine/Behaviour.h"

namespace Real {

// The component of "[SwObject]": starts the sweepstakes module when the object is created and
// drives it every frame.
class SwStartObject final : public Platform::Behaviour {
  public:
    static constexpr const char* ObjectName = "[SwObject]";

    SwStartObject();
    ~SwStartObject() override;
    void Update() override;
};

}  // namespace Real
