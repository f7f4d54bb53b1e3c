#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace Platform {

// No sound output (headless runs, tests, machines without audio): clips are read from their
// headers only, and what would have played is recorded.
class NullAudioDevice final : public AudioDevice {
  public:
    struct Played {
        std::string clip;
        Channel channel;
    };

    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file) override;
    std::shared_ptr<AudioClip> LoadClipFromBytes(const std::string& bytes,
                                                 const std::string& name) override;
    void PlayMusic(const AudioClip& clip) override;
    void StopMusic() override;
    void SetMusicPaused(bool paused) override { musicPaused_ = paused; }
    void PlayOneShot(const AudioClip& clip, Channel channel) override;
    void SetListenerPaused(bool paused) override { listenerPaused_ = paused; }
    bool listenerPaused() const override { return listenerPaused_; }

    // The clip the music channel loops, empty when stopped.
    const std::string& music() const { return music_; }
    int musicStarts() const { return musicStarts_; }
    bool musicPaused() const { return musicPaused_; }
    const std::vector<Played>& oneShots() const { return oneShots_; }

  private:
    std::string music_;
    int musicStarts_ = 0;
    bool musicPaused_ = false;
    bool listenerPaused_ = false;
    std::vector<Played> oneShots_;
};

}  // namespace Platform
