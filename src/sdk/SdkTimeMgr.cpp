/*
 * Adds this run's unscaled engine time to a base read from the preferences. GetGameTime and
 * OnPause both load the base on demand, so callers need not call InitTime first.
 */
#include "sdk/SdkTimeMgr.h"

#include "framework/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/prefs/PrefsStore.h"

namespace Sdk {

namespace {
// A negative value means not loaded yet; InitTime tests for it to read the base once per world.
float g_recordTime = -1.0f;

float RunSeconds() {
    return static_cast<float>(Platform::Engine::Clock().unscaledTime());
}
}  // namespace

void SdkTimeMgr::InitTime() {
    if (g_recordTime >= 0.0f) return;
    g_recordTime = Master::Settings::SdkTime.GetFloat();
    // The base belongs to this launch: the next world loads it again.
    Master::World::AtDestroy([] { g_recordTime = -1.0f; });
}

float SdkTimeMgr::GetGameTime() {
    InitTime();
    return RunSeconds() + g_recordTime;
}

void SdkTimeMgr::OnPause() {
    InitTime();
    Master::Settings::SdkTime.SetFloat(g_recordTime + RunSeconds());
    Platform::Engine::Prefs().Flush();
}

}  // namespace Sdk
