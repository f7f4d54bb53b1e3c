#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace Platform {

// The sound output: one looping music channel and one-shot sounds on two channels. Game
// sounds obey the listener pause; music and interface sounds ignore it (the music has its
// own pause).
class AudioDevice {
  public:
    enum class Channel { Sound, UiSound };

    virtual ~AudioDevice() = default;

    // A WAV or Ogg file; nothing when it cannot be read.
    virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file) = 0;
    // The same for a file's bytes (a sound read from a pack); `name` names the clip.
    virtual std::shared_ptr<AudioClip> LoadClipFromBytes(const std::string& bytes,
                                                         const std::string& name) = 0;
    // Stops what the music channel plays and loops `clip` from its start.
    virtual void PlayMusic(const AudioClip& clip) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicPaused(bool paused) = 0;
    virtual void PlayOneShot(const AudioClip& clip, Channel channel) = 0;
    virtual void SetListenerPaused(bool paused) = 0;
    virtual bool listenerPaused() const = 0;
};

}  // namespace Platform
