/*
 * Sends vibration requests to the engine's haptics if an instance exists and the switch is on. The
 * switch is read from the preferences once, at construction, and then kept in memory.
 */
#include "framework/SVibrationManager.h"

#include "platform/audio/Haptics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/prefs/PrefsStore.h"

namespace Master {

SVibrationManager* SVibrationManager::s_instance = nullptr;

SVibrationManager::SVibrationManager() : _haptics(Platform::Engine::Vibrator()) {
    s_instance = this;
    // Any stored value other than 1 counts as off.
    _isVibrationOpen = Settings::VibrationOpen.GetInt() == 1;
}

SVibrationManager::~SVibrationManager() {
    // A newer instance may have taken the pointer over; it must not be cleared then.
    if (s_instance == this) s_instance = nullptr;
}

void SVibrationManager::SetVibrationOpen(bool open) {
    if (open == _isVibrationOpen) return;
    _isVibrationOpen = open;
    Settings::VibrationOpen.SetInt(open ? 1 : 0);
    // Setting writes are not flushed by themselves, so the choice is flushed here.
    Platform::Engine::Prefs().Flush();
}

void SVibrationManager::ShortVibrate() {
    if (s_instance && s_instance->_isVibrationOpen) s_instance->_haptics.ShortPulse();
}

void SVibrationManager::LongVibrate() {
    if (s_instance && s_instance->_isVibrationOpen) s_instance->_haptics.DefaultVibration();
}

void SVibrationManager::ShortVibrateLimit(const std::string& key, float duration, int limit) {
    if (!s_instance || !s_instance->_isVibrationOpen) return;
    // Asked after the switch, so requests made while vibration is off do not touch the key's
    // throttle.
    if (!LimitVibrateItem::Take(s_instance->_limits, key, duration, limit)) return;
    s_instance->_haptics.DefaultVibration();
}

void SVibrationManager::Update() {
    LimitVibrateItem::Decay(_limits, Platform::Engine::Clock().deltaTime());
}

}  // namespace Master
