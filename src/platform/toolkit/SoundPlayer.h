#pragma once

#include <string>

namespace Toolkit {

// What the toolkit needs from the audio manager: button clicks and transition keyframes
// name sounds of a package; the toolkit resolves them to files of the resources folder.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // `url` is the package address ("ui://pkg/click"), `file` its sound file, `volume` 0..1.
    virtual void PlayUISound(const std::string& url, const std::string& file, float volume) = 0;
};

}  // namespace Toolkit
