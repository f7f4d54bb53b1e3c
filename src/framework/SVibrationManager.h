#pragma once

#include <string>

#include "framework/LimitSoundItem.h"
#include "framework/Settings.h"
#include "platform/engine/Behaviour.h"

namespace Platform {
class Haptics;
}

namespace Master {

using LimitVibrateItem = LimitSoundItem;

// Short haptic pulses with an on/off switch (a single preference value) and per-key
// throttles. Lives on "[GPlayer]"; the static operations do nothing while it does not exist.
class SVibrationManager final : public Platform::Behaviour {
  public:
    static constexpr const char* S_PREF_VIBRATION_OPEN = Settings::VibrationOpen.key();

    SVibrationManager();
    ~SVibrationManager() override;
    SVibrationManager(const SVibrationManager&) = delete;
    SVibrationManager& operator=(const SVibrationManager&) = delete;

    static SVibrationManager* instance() { return s_instance; }

    bool isVibrationOpen() const { return _isVibrationOpen; }
    void SetVibrationOpen(bool open);

    static void ShortVibrate();
    static void LongVibrate();
    static void ShortVibrateLimit(const std::string& key, float duration, int limit);

    void Update() override;

  private:
    static SVibrationManager* s_instance;

    Platform::Haptics& _haptics;
    bool _isVibrationOpen = true;
    LimitVibrateItem::Table _limits;
};

}  // namespace Master
