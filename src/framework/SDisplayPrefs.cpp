/*
 * Keeps both display choices in one file-local copy, filled from Settings on the first access
 * while a world exists. A setter changes the copy, then the setting, then flushes the store; the
 * motion choice also goes on to Toolkit::Motion.
 */
#include "framework/SDisplayPrefs.h"

#include "framework/Settings.h"
#include "framework/World.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/Motion.h"

namespace Master {

namespace {
struct State {
    bool loaded = false;
    SDisplayPrefs::Notation notation = SDisplayPrefs::Notation::Letters;
    bool reduceMotion = false;
};
State g_state;

void EnsureLoaded() {
    if (!g_state.loaded && World::Exists()) SDisplayPrefs::Load();
}
}  // namespace

void SDisplayPrefs::Load() {
    // Registered only when nothing is loaded yet, so a repeated Load adds no second hook. The
    // reset clears loaded too, which makes the next world read its own settings.
    if (!g_state.loaded) World::AtDestroy([] { g_state = State{}; });
    g_state.loaded = true;
    // Only a stored 1 selects Scientific; another number, such as 2, gives Letters.
    g_state.notation =
        Settings::NumberNotation.GetInt() == 1 ? Notation::Scientific : Notation::Letters;
    g_state.reduceMotion = Settings::ReduceMotion.GetInt() == 1;
    Toolkit::Motion::SetReduced(g_state.reduceMotion, Toolkit::GRoot::instance());
}

SDisplayPrefs::Notation SDisplayPrefs::notation() {
    EnsureLoaded();
    return g_state.notation;
}

void SDisplayPrefs::SetNotation(Notation notation) {
    EnsureLoaded();
    g_state.notation = notation;
    Settings::NumberNotation.SetInt(static_cast<int>(notation));
    Platform::Engine::Prefs().Flush();
}

bool SDisplayPrefs::isReduceMotion() {
    EnsureLoaded();
    return g_state.reduceMotion;
}

void SDisplayPrefs::SetReduceMotion(bool on) {
    EnsureLoaded();
    g_state.reduceMotion = on;
    Settings::ReduceMotion.SetInt(on ? 1 : 0);
    Platform::Engine::Prefs().Flush();
    Toolkit::Motion::SetReduced(on, Toolkit::GRoot::instance());
}

}  // namespace Master
