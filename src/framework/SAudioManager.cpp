/*
 * Plays one music track and one-shot sounds through the audio device. The static calls forward to
 * the instance held in s_instance, where sounds pass the sound switch and, in the limited
 * variants, one of two throttle tables. Sound names become clips through the cache in FindClip.
 * Update has to run once per frame, because it decays the throttle tables and counts down the
 * music end callbacks.
 */
#include "framework/SAudioManager.h"

#include "framework/SPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/UiSoundPort.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace Master {

SAudioManager* SAudioManager::s_instance = nullptr;

namespace {
bool IsBlank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

void SavePreference(const Setting& setting, bool on) {
    setting.SetInt(on ? 1 : 0);
    Platform::Engine::Prefs().Flush();
}
}  // namespace

SAudioManager::SAudioManager() : _device(Platform::Engine::Audio()) {
    s_instance = this;
    // A stored 1 counts as on; another value reads as off.
    _isMusicOpen = Settings::MusicOpen.GetInt() == 1;
    _isSoundOpen = Settings::SoundOpen.GetInt() == 1;
    SPlayer::listener().OnRunningChange(this, [this] { OnRunningChange(); });
    DoUpdateSound();
}

SAudioManager::~SAudioManager() {
    // The registered callback captures this, so it has to go before the object does.
    SPlayer::listener().Remove(this);
    if (_isMusicPlaying) _device.StopMusic();
    if (s_instance == this) s_instance = nullptr;
}

void SAudioManager::SetMusicOpen(bool open) {
    if (open == _isMusicOpen) return;
    _isMusicOpen = open;
    SavePreference(Settings::MusicOpen, open);
    // _isMusicOpen is already set here, as DoPlayMusic checks it. Switching off keeps
    // _currentMusicClip, so switching on starts the same clip again; with no clip yet, PlayMusic
    // returns at once.
    if (open) {
        PlayMusic(_currentMusicClip);
    } else {
        StopMusic();
    }
}

void SAudioManager::SetSoundOpen(bool open) {
    if (open == _isSoundOpen) return;
    _isSoundOpen = open;
    SavePreference(Settings::SoundOpen, open);
    DoUpdateSound();
}

void SAudioManager::OnRunningChange() {
    // With sound off the listener is left as it is.
    if (_isSoundOpen) _device.SetListenerPaused(!SPlayer::isRunning());
}

void SAudioManager::DoUpdateSound() {
    if (_uiSound) _uiSound->SetSoundEnabled(_isSoundOpen);
}

// The port arrives after construction, so it is given the current switch state at once. Null
// detaches it.
void SAudioManager::SetUiSoundPort(Platform::UiSoundPort* port) {
    _uiSound = port;
    DoUpdateSound();
}

// A null clip returns before the wait is stored, so its onEnd does not run. With music off the
// wait is still queued, and StopMusic does not cancel it.
void SAudioManager::PlayMusic(const Clip& clip, std::function<void()> onEnd) {
    if (!s_instance || !clip) return;
    s_instance->DoPlayMusic(clip);
    if (onEnd) s_instance->_musicEndWaits.push_back(MusicEndWait{clip->length(), std::move(onEnd)});
}

// The clip is stored before the switch is checked, so SetMusicOpen can start it later. That call
// passes _currentMusicClip itself, which makes this a self-assignment, and shared_ptr allows that.
void SAudioManager::DoPlayMusic(const Clip& clip) {
    _currentMusicClip = clip;
    if (!_isMusicOpen) return;
    _device.StopMusic();
    _device.PlayMusic(*clip);
    _isMusicPlaying = true;
}

void SAudioManager::StopMusic() {
    if (s_instance) s_instance->DoStopMusic();
}

void SAudioManager::DoStopMusic() {
    if (!_isMusicPlaying) return;
    _isMusicPlaying = false;
    _device.StopMusic();
}

// While paused, UI sounds are dropped, but other sounds still go to the device.
void SAudioManager::DoPlaySound(const Clip& clip, bool isUISound) {
    if (!_isSoundOpen || !clip) return;
    if (isUISound) {
        if (!_isPause) _device.PlayOneShot(*clip, Platform::AudioDevice::Channel::UiSound);
    } else {
        _device.PlayOneShot(*clip, Platform::AudioDevice::Channel::Sound);
    }
}

void SAudioManager::DoPlaySoundLimit(const Clip& clip, const std::string& key, float duration,
                                     int limit, bool isUISound) {
    // Checked before Take, so a sound that is switched off or paused leaves the throttle table
    // alone.
    if (!_isSoundOpen || _isPause) return;
    auto& table = isUISound ? _uiLimitSounds : _limitSounds;
    if (!LimitSoundItem::Take(table, key, duration, limit)) return;
    DoPlaySound(clip, isUISound);
}

void SAudioManager::PlayUISound(const Clip& clip) {
    if (s_instance) s_instance->DoPlaySound(clip, true);
}

void SAudioManager::PlayUISound(const std::string& soundName) {
    if (s_instance && !IsBlank(soundName))
        s_instance->DoPlaySound(s_instance->FindClip(soundName), true);
}

void SAudioManager::PlayUISoundLimit(const Clip& clip, float duration, int limit) {
    if (clip) PlayUISoundLimit(clip, clip->name(), duration, limit);
}

void SAudioManager::PlayUISoundLimit(const Clip& clip, const std::string& key, float duration,
                                     int limit) {
    if (s_instance) s_instance->DoPlaySoundLimit(clip, key, duration, limit, true);
}

void SAudioManager::PlaySound(const Clip& clip) {
    if (s_instance) s_instance->DoPlaySound(clip, false);
}

void SAudioManager::PlaySound(const std::string& soundName) {
    if (s_instance && !IsBlank(soundName))
        s_instance->DoPlaySound(s_instance->FindClip(soundName), false);
}

void SAudioManager::PlaySoundLimit(const Clip& clip, const std::string& key, float duration,
                                   int limit) {
    if (s_instance) s_instance->DoPlaySoundLimit(clip, key, duration, limit, false);
}

void SAudioManager::PlaySoundLimit(const Clip& clip, float duration, int limit) {
    if (clip) PlaySoundLimit(clip, clip->name(), duration, limit);
}

// Asks the same table that PlaySoundLimit draws on, but ignores the switch and the pause. Without
// an instance the answer is no.
bool SAudioManager::AllowPlaySoundLimit(const std::string& key) {
    return s_instance && LimitSoundItem::Allows(s_instance->_limitSounds, key);
}

bool SAudioManager::AllowPlaySoundLimit(const Clip& clip) {
    return clip && AllowPlaySoundLimit(clip->name());
}

bool SAudioManager::AllowPlayUISoundLimit(const std::string& key) {
    return s_instance && LimitSoundItem::Allows(s_instance->_uiLimitSounds, key);
}

bool SAudioManager::AllowPlayUISoundLimit(const Clip& clip) {
    return clip && AllowPlayUISoundLimit(clip->name());
}

void SAudioManager::PlayToolkitSound(const std::string& url) {
    if (!s_instance || !s_instance->_isSoundOpen || s_instance->_isPause || !s_instance->_uiSound)
        return;
    s_instance->_uiSound->PlayPackageSound(url);
}

void SAudioManager::Pause() {
    // Pauses do not nest: one Resume undoes any number of Pause calls.
    if (!s_instance || s_instance->_isPause) return;
    s_instance->_isPause = true;
    s_instance->_device.SetMusicPaused(true);
    s_instance->_device.SetListenerPaused(true);
}

void SAudioManager::Resume() {
    if (!s_instance || !s_instance->_isPause) return;
    s_instance->_isPause = false;
    s_instance->_device.SetMusicPaused(false);
    s_instance->_device.SetListenerPaused(false);
}

SAudioManager::Clip SAudioManager::LoadClip(const std::string& soundName) {
    if (!s_instance || IsBlank(soundName)) return nullptr;
    return s_instance->FindClip(soundName);
}

SAudioManager::Clip SAudioManager::FindClip(const std::string& soundName) {
    auto it = _clipsByName.find(soundName);
    if (it != _clipsByName.end()) return it->second;
    Clip clip;
    // Names come from game data: anything that would leave the sound folder is no sound.
    std::filesystem::path relative(soundName);
    // An absolute path would replace the base folder when joined with /. The ".." test looks at
    // the raw text, so a name like "a..b" is refused too.
    bool safe = relative.is_relative() && soundName.find("..") == std::string::npos;
    if (safe) {
        auto base = Platform::Engine::ResourceDir() / "sound" / relative;
        // The name is tried as given, then with .wav, then with .ogg, and a file that yields no
        // clip falls through to the next. Appending keeps dots in the name: "hit.1" becomes
        // "hit.1.wav".
        for (const char* ext : {"", ".wav", ".ogg"}) {
            auto file = base;
            if (*ext) file += ext;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            clip = _device.LoadClip(file);
            if (clip) break;
        }
    }
    if (!clip) Platform::Log::Warning("audio: no sound \"" + soundName + "\" in the resources");
    _clipsByName.emplace(soundName, clip);
    return clip;
}

void SAudioManager::Update() {
    float dt = Platform::Engine::Clock().deltaTime();
    LimitSoundItem::Decay(_limitSounds, dt);
    LimitSoundItem::Decay(_uiLimitSounds, dt);
    if (_musicEndWaits.empty()) return;
    std::vector<std::function<void()>> due;
    // Expired callbacks move to due. With 0.03 s left and frames of 0.016 s, the first frame
    // leaves 0.014 and the second -0.002, so the callback runs in the second. Calling it inside
    // this loop would let PlayMusic grow the vector and invalidate the iterator.
    for (auto it = _musicEndWaits.begin(); it != _musicEndWaits.end();) {
        it->remaining -= dt;
        if (it->remaining <= 0.0) {
            due.push_back(std::move(it->onEnd));
            it = _musicEndWaits.erase(it);
        } else {
            ++it;
        }
    }
    // Called after the list is settled: an end callback usually starts the next track.
    for (auto& onEnd : due)
        onEnd();
}

}  // namespace Master
