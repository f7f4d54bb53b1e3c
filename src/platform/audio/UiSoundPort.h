#pragma once

#include <string>

namespace Platform {

// What the UI toolkit offers the audio manager: its global sound switch and its one-shot
// player for sounds of UI packages. The toolkit's sounds ignore the game's listener pause.
class UiSoundPort {
  public:
    virtual ~UiSoundPort() = default;
    virtual void SetSoundEnabled(bool enabled) = 0;
    // Plays the package sound at "ui://pkg/item"; false when the address is no sound.
    virtual bool PlayPackageSound(const std::string& url) = 0;
};

}  // namespace Platform
