#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/UiSoundPort.h"
#include "platform/toolkit/SoundPlayer.h"

namespace Platform {
class AudioClip;
}

namespace App {

// Joins the toolkit's sounds and the audio manager: the toolkit plays package sounds through
// this, and the audio manager switches them on and off and plays "ui://" addresses through it.
// Installs itself on creation and removes itself when destroyed.
class UiSoundBridge final : public Platform::UiSoundPort, public Toolkit::SoundPlayer {
  public:
    UiSoundBridge();
    ~UiSoundBridge() override;
    UiSoundBridge(const UiSoundBridge&) = delete;
    UiSoundBridge& operator=(const UiSoundBridge&) = delete;

    void SetSoundEnabled(bool enabled) override { enabled_ = enabled; }
    bool soundEnabled() const { return enabled_; }
    bool PlayPackageSound(const std::string& url) override;
    void PlayUISound(const std::string& url, const std::string& file, float volume) override;

  private:
    bool enabled_ = true;
    // Misses are kept too (as empty clips) so a missing file is looked for once.
    std::map<std::string, std::shared_ptr<Platform::AudioClip>> clips_;
};

}  // namespace App
