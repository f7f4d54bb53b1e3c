#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/LimitSoundItem.h"
#include "framework/Settings.h"
#include "platform/engine/Behaviour.h"

namespace Platform {
class AudioClip;
class AudioDevice;
class UiSoundPort;
}  // namespace Platform

namespace Master {

// Background music and sound effects with their on/off switches (kept as single preference
// values) and throttles for sounds that would pile up. Lives on "[GPlayer]"; the static
// operations do nothing while it does not exist.
class SAudioManager final : public Platform::Behaviour {
  public:
    static constexpr const char* S_PREF_MUSIC_OPEN = Settings::MusicOpen.key();
    static constexpr const char* S_PREF_SOUND_OPEN = Settings::SoundOpen.key();
    using Clip = std::shared_ptr<Platform::AudioClip>;

    SAudioManager();
    ~SAudioManager() override;
    SAudioManager(const SAudioManager&) = delete;
    SAudioManager& operator=(const SAudioManager&) = delete;

    static SAudioManager* instance() { return s_instance; }

    bool isMusicOpen() const { return _isMusicOpen; }
    void SetMusicOpen(bool open);
    bool isSoundOpen() const { return _isSoundOpen; }
    void SetSoundOpen(bool open);

    // Loops `clip` on the music channel (when music is on; the clip is remembered either way).
    // `onEnd` runs once the clip's length of game time has passed, whatever plays by then.
    static void PlayMusic(const Clip& clip, std::function<void()> onEnd = {});
    static void StopMusic();

    static void PlayUISound(const Clip& clip);
    static void PlayUISound(const std::string& soundName);
    static void PlayUISoundLimit(const Clip& clip, float duration, int limit);
    static void PlayUISoundLimit(const Clip& clip, const std::string& key, float duration,
                                 int limit);
    static void PlaySound(const Clip& clip);
    static void PlaySound(const std::string& soundName);
    static void PlaySoundLimit(const Clip& clip, const std::string& key, float duration, int limit);
    static void PlaySoundLimit(const Clip& clip, float duration, int limit);
    static bool AllowPlaySoundLimit(const std::string& key);
    static bool AllowPlaySoundLimit(const Clip& clip);
    static bool AllowPlayUISoundLimit(const std::string& key);
    static bool AllowPlayUISoundLimit(const Clip& clip);
    // A sound of a UI package by its "ui://" address, through the toolkit's player.
    static void PlayToolkitSound(const std::string& url);

    static void Pause();
    static void Resume();

    // A clip of the built-in resources by name ("coin_fly" is sound/coin_fly.wav or .ogg);
    // nothing when there is none, which is logged once per name.
    static Clip LoadClip(const std::string& soundName);

    // The UI toolkit's sound switch and player; not owned, cleared with nullptr by its owner.
    void SetUiSoundPort(Platform::UiSoundPort* port);

    void Update() override;

    const Clip& currentMusicClip() const { return _currentMusicClip; }
    bool isMusicPlaying() const { return _isMusicPlaying; }
    bool isPause() const { return _isPause; }

  private:
    struct MusicEndWait {
        double remaining;
        std::function<void()> onEnd;
    };

    void DoPlayMusic(const Clip& clip);
    void DoStopMusic();
    void DoPlaySound(const Clip& clip, bool isUISound);
    void DoPlaySoundLimit(const Clip& clip, const std::string& key, float duration, int limit,
                          bool isUISound);
    void DoUpdateSound();
    void OnRunningChange();
    Clip FindClip(const std::string& soundName);

    static SAudioManager* s_instance;

    Platform::AudioDevice& _device;
    Platform::UiSoundPort* _uiSound = nullptr;
    Clip _currentMusicClip;
    bool _isMusicOpen = true;
    bool _isSoundOpen = true;
    LimitSoundItem::Table _limitSounds;
    LimitSoundItem::Table _uiLimitSounds;
    bool _isMusicPlaying = false;
    bool _isPause = false;
    std::vector<MusicEndWait> _musicEndWaits;
    std::map<std::string, Clip> _clipsByName;  // misses are kept too, as empty clips
};

}  // namespace Master
