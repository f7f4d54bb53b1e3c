#pragma once

#include <memory>
#include <stdexcept>

#include "platform/audio/AudioDevice.h"

struct SDL_RWops;

namespace Platform {

class MixerLibrary;

class AudioError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Sound through SDL_mixer: channel 0 is reserved for the music, the others form one group
// for game sounds and one for interface sounds. Clips are decoded into memory when loaded.
class MixerAudioDevice final : public AudioDevice {
  public:
    // Throws AudioError when no audio output can be opened.
    MixerAudioDevice();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file) override;
    std::shared_ptr<AudioClip> LoadClipFromBytes(const std::string& bytes,
                                                 const std::string& name) override;
    void PlayMusic(const AudioClip& clip) override;
    void StopMusic() override;
    void SetMusicPaused(bool paused) override;
    void PlayOneShot(const AudioClip& clip, Channel channel) override;
    void SetListenerPaused(bool paused) override;
    bool listenerPaused() const override { return listenerPaused_; }

    bool musicPlaying() const;

  private:
    std::shared_ptr<AudioClip> FromStream(SDL_RWops* rw, const std::string& name);
    const MixerLibrary& mix_;
    bool listenerPaused_ = false;
    std::shared_ptr<bool> alive_;
};

}  // namespace Platform
