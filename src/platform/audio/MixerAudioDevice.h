#pragma once

#include <memory>
#include <stdexcept>

#include "platform/audio/AudioDevice.h"

struct _Mix_Music;
using Mix_Music = _Mix_Music;

namespace Platform {

class MixerLibrary;

class AudioError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Sound through SDL_mixer: channel 0 is reserved for the music, the others form one group
// for game sounds and one for interface sounds. A clip loaded from a file is streamed from it
// when played as music and decoded into memory when first played as a sound; a clip made
// from bytes is decoded at once (music of such a clip plays on channel 0).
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
    const MixerLibrary& mix_;
    // The music being streamed, if any.
    Mix_Music* stream_ = nullptr;
    bool listenerPaused_ = false;
    std::shared_ptr<bool> alive_;
};

}  // namespace Platform
