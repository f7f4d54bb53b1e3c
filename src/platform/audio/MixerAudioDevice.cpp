#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/audio/MixerLibrary.h"
#include "platform/engine/Log.h"

namespace Platform {
namespace {
constexpr int kMusicChannel = 0;
constexpr int kSoundFirst = 1;
constexpr int kSoundLast = 8;
constexpr int kUiFirst = 9;
constexpr int kUiLast = 16;
constexpr int kSoundGroup = 1;
constexpr int kUiGroup = 2;

class MixerClip final : public AudioClip {
  public:
    MixerClip(const MixerLibrary& mix, std::string name, double length, Mix_Chunk* chunk,
              std::weak_ptr<bool> device)
        : AudioClip(std::move(name), length),
          mix_(mix),
          chunk_(chunk),
          device_(std::move(device)) {}
    ~MixerClip() override {
        // A clip kept past its device only frees its samples (the mixer is closed).
        mix_.FreeChunk(chunk_);
    }
    const MixerLibrary& mix_;
    Mix_Chunk* chunk_;
    std::weak_ptr<bool> device_;
};

const MixerClip* Own(const AudioClip& clip, const std::shared_ptr<bool>& alive) {
    auto* mixer = dynamic_cast<const MixerClip*>(&clip);
    return mixer && mixer->device_.lock() == alive ? mixer : nullptr;
}

// ALSA's own complaints (no sound card, no such device) go to the game's log as information
// lines instead of straight to the terminal.
void AlsaToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    std::string message = std::string("ALSA: ") + text;
    if (err != 0) message += std::string(" (") + std::to_string(err) + ")";
    if (function != nullptr)
        message +=
            std::string(" in ") + function + " " + (file ? file : "") + ":" + std::to_string(line);
    Log::Info(message);
}

// SDL brings libasound on Linux; the handler is set through the loaded library, so nothing
// more is linked and a system without it simply keeps its default.
void RouteAlsaMessages() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* symbol = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler");
    if (symbol == nullptr) return;
    reinterpret_cast<SetHandler>(symbol)(&AlsaToLog);
}

// The loaded library, or AudioError.
const MixerLibrary& Library() {
    std::string error;
    const MixerLibrary* library = MixerLibrary::Get(error);
    if (library == nullptr) throw AudioError("no audio output: " + error);
    return *library;
}
}  // namespace

MixerAudioDevice::MixerAudioDevice() : mix_(Library()), alive_(std::make_shared<bool>(true)) {
    RouteAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw AudioError(std::string("no audio output: ") + SDL_GetError());
    if (mix_.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw AudioError("no audio output: " + error);
    }
    mix_.AllocateChannels(kUiLast + 1);
    mix_.ReserveChannels(1);
    mix_.GroupChannels(kSoundFirst, kSoundLast, kSoundGroup);
    mix_.GroupChannels(kUiFirst, kUiLast, kUiGroup);
}

MixerAudioDevice::~MixerAudioDevice() {
    alive_.reset();
    mix_.HaltChannel(-1);
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> MixerAudioDevice::LoadClip(const std::filesystem::path& file) {
    return FromStream(SDL_RWFromFile(file.string().c_str(), "rb"), file.stem().string());
}

std::shared_ptr<AudioClip> MixerAudioDevice::LoadClipFromBytes(const std::string& bytes,
                                                               const std::string& name) {
    return FromStream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name);
}

std::shared_ptr<AudioClip> MixerAudioDevice::FromStream(SDL_RWops* rw, const std::string& name) {
    if (!rw) return nullptr;
    // The stream is closed here: the mixer leaks it when a file is no sound at all.
    Mix_Chunk* chunk = mix_.LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (!chunk) return nullptr;
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    mix_.QuerySpec(&freq, &format, &channels);
    double bytesPerSecond = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    double length = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0;
    return std::make_shared<MixerClip>(mix_, name, length, chunk, alive_);
}

void MixerAudioDevice::PlayMusic(const AudioClip& clip) {
    const MixerClip* own = Own(clip, alive_);
    if (!own) return;
    mix_.HaltChannel(kMusicChannel);
    mix_.PlayChannel(kMusicChannel, own->chunk_, -1);
}

void MixerAudioDevice::StopMusic() {
    mix_.HaltChannel(kMusicChannel);
}

void MixerAudioDevice::SetMusicPaused(bool paused) {
    if (paused) {
        mix_.Pause(kMusicChannel);
    } else {
        mix_.Resume(kMusicChannel);
    }
}

bool MixerAudioDevice::musicPlaying() const {
    return mix_.Playing(kMusicChannel) != 0 && mix_.Paused(kMusicChannel) == 0;
}

void MixerAudioDevice::PlayOneShot(const AudioClip& clip, Channel channel) {
    const MixerClip* own = Own(clip, alive_);
    if (!own) return;
    int group = channel == Channel::Sound ? kSoundGroup : kUiGroup;
    int ch = mix_.GroupAvailable(group);
    // All busy: the oldest sound of the group makes room.
    if (ch < 0) ch = mix_.GroupOldest(group);
    if (ch < 0) return;
    mix_.PlayChannel(ch, own->chunk_, 0);
    if (channel == Channel::Sound && listenerPaused_) mix_.Pause(ch);
}

void MixerAudioDevice::SetListenerPaused(bool paused) {
    listenerPaused_ = paused;
    for (int ch = kSoundFirst; ch <= kSoundLast; ++ch) {
        if (paused) {
            mix_.Pause(ch);
        } else {
            mix_.Resume(ch);
        }
    }
}

}  // namespace Platform
