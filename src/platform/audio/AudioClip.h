#pragma once

#include <string>
#include <utility>

namespace Platform {

// A sound loaded by an audio device, played by the device that loaded it.
class AudioClip {
  public:
    virtual ~AudioClip() = default;
    // The file name without folder and extension ("coin_fly").
    const std::string& name() const { return name_; }
    // Seconds of sound; 0 when the device could not tell.
    double length() const { return length_; }

  protected:
    AudioClip(std::string name, double length) : name_(std::move(name)), length_(length) {}

  private:
    std::string name_;
    double length_;
};

}  // namespace Platform
