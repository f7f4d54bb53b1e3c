#pragma once

#include <functional>

// Once-per-owner reporting of a video button: its first showing and its first press.
class VideoBtnStatics {
  public:
    using Action = std::function<void()>;

    // The first call runs the action and returns true; later calls return false.
    bool CheckShowStatics(const Action& action);
    bool CheckClickStatics(const Action& action);
    // Both are reported again (a new offer).
    void ResetAll();

    bool showed = false;
    bool clicked = false;
};
