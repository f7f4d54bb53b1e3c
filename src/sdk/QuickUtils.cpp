/*
 * Accepts a call once the engine's unscaled clock has moved INTERVAL_TIME away from the last
 * accepted call; world teardown clears the stored time.
 */
#include "sdk/QuickUtils.h"

#include <cmath>

#include "framework/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"

namespace Sdk {

namespace {
float g_lastTime = 0.0f;
bool g_resetRegistered = false;

void RegisterReset() {
    if (g_resetRegistered) return;
    g_resetRegistered = true;
    Master::World::AtDestroy([] {
        g_lastTime = 0.0f;
        g_resetRegistered = false;
    });
}
}  // namespace

bool QuickUtils::IsValid() {
    RegisterReset();
    const auto now = static_cast<float>(Platform::Engine::Clock().unscaledTime());
    // The absolute difference also accepts a clock that has gone back by a full interval.
    if (std::fabs(now - g_lastTime) < INTERVAL_TIME) return false;
    g_lastTime = now;
    return true;
}

}  // namespace Sdk
