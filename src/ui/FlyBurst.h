#pragma once

#include <functional>
#include <memory>

#include "platform/engine/RenderTypes.h"

namespace Toolkit {
class GComponent;
class GObject;
}  // namespace Toolkit

namespace GameUi {

// The flight of a reward icon: it bursts out from a point to a random spot around it, then
// flies to its target, lands (the caller's hook, with the icon if it is still there), grows, fades
// and goes. The random draws keep their order, so a seeded source gives the same burst every time.
class FlyBurst {
  public:
    struct Flight {
        Platform::Vec2 start;  // in the parent's coordinates
        Platform::Vec2 end;
        Platform::Vec2 size;
        // Out of sight for this long first (0: at once).
        float delay = 0;
        // How long the burst out takes.
        float burstTime = 0.2f;
    };
    // Puts `icon` into a holder on `parent` and starts its flight; the holder, which goes when
    // the flight ends (its owner disposes of it sooner when it goes first).
    static std::shared_ptr<Toolkit::GComponent> Launch(
        Toolkit::GComponent& parent, std::shared_ptr<Toolkit::GObject> icon, const Flight& flight,
        std::function<void(Toolkit::GObject*)> landed);
};

}  // namespace GameUi
