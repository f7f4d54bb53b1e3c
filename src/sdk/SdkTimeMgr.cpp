#include "sdk/SdkTimeMgr.h"

#include "framework/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/prefs/PrefsStore.h"

namespace Sdk {

namespace {
float g_recordTime = -1.0f;

float RunSeconds() {
    return static_cast<float>(Platform::Engine::Clock().unscaledTime());
}
}  // namespace

void SdkTimeMgr::InitTime() {
    if (g_recordTime >= 0.0f) return;
    g_recordTime = Platform::Engine::Prefs().GetFloat(SDK_TIME_KEY, 0.0f);
    // The base belongs to this launch: the next world loads it again.
    Master::World::AtDestroy([] { g_recordTime = -1.0f; });
}

float SdkTimeMgr::GetGameTime() {
    InitTime();
    return RunSeconds() + g_recordTime;
}

void SdkTimeMgr::OnPause() {
    InitTime();
    auto& prefs = Platform::Engine::Prefs();
    prefs.SetFloat(SDK_TIME_KEY, g_recordTime + RunSeconds());
    prefs.Flush();
}

}  // namespace Sdk
