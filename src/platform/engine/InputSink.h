#pragma once

#include "platform/engine/InputEvent.h"

namespace Platform {

// Receives the host's input events on the main thread, before the frame they belong to runs.
// The host does not own the sink; whoever installs one removes it before it goes away.
class InputSink {
  public:
    virtual ~InputSink() = default;
    virtual void OnInput(const InputEvent& event) = 0;
};

}  // namespace Platform
