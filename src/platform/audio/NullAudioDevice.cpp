/*
 * An audio device that plays nothing: it hands out clips carrying just a name and a length, and
 * records which music and one-shots were requested.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/WavFile.h"

namespace Platform {
namespace {
// Needed because AudioClip's constructor is protected.
class NullClip final : public AudioClip {
  public:
    NullClip(std::string name, double length) : AudioClip(std::move(name), length) {}
};
}  // namespace

std::shared_ptr<AudioClip> NullAudioDevice::LoadClip(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    // Only WAV headers are read here; other formats get no length.
    double length = 0.0;
    // A ".wav" file whose length can't be read is refused, while "song.ogg" still loads with
    // length 0.
    if (auto wav = WavFile::Length(file)) {
        length = *wav;
    } else if (file.extension() == ".wav") {
        return nullptr;
    }
    return std::make_shared<NullClip>(file.stem().string(), length);
}

std::shared_ptr<AudioClip> NullAudioDevice::LoadClipFromBytes(const std::string& bytes,
                                                              const std::string& name) {
    if (bytes.empty()) return nullptr;
    double length = 0.0;
    // Bytes have no extension, so the "RIFF" prefix decides whether an unreadable length means a
    // refusal.
    if (auto wav = WavFile::LengthOfBytes(bytes)) {
        length = *wav;
    } else if (bytes.starts_with("RIFF")) {
        return nullptr;
    }
    return std::make_shared<NullClip>(name, length);
}

// Starting music also lifts an earlier pause, and replaying the same clip counts as another start.
void NullAudioDevice::PlayMusic(const AudioClip& clip) {
    music_ = clip.name();
    musicPaused_ = false;
    ++musicStarts_;
}

void NullAudioDevice::StopMusic() {
    music_.clear();
}

void NullAudioDevice::PlayOneShot(const AudioClip& clip, Channel channel) {
    oneShots_.push_back(Played{clip.name(), channel});
}

}  // namespace Platform
