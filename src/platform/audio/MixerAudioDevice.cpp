#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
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
              std::filesystem::path file, std::weak_ptr<bool> device)
        : AudioClip(std::move(name), length),
          mix_(mix),
          chunk_(chunk),
          file_(std::move(file)),
          device_(std::move(device)) {}
    ~MixerClip() override {
        // A clip kept past its device only frees its samples (the mixer is closed).
        if (chunk_ != nullptr) mix_.FreeChunk(chunk_);
    }
    // The samples, decoded from the file the first time they are played.
    Mix_Chunk* Samples() const {
        if (chunk_ == nullptr && !file_.empty() && !failed_) {
            SDL_RWops* rw = SDL_RWFromFile(file_.string().c_str(), "rb");
            if (rw != nullptr) {
                chunk_ = mix_.LoadWAV_RW(rw, 0);
                SDL_RWclose(rw);
            }
            failed_ = chunk_ == nullptr;
            if (failed_) Log::Warning("audio: cannot decode " + file_.string());
        }
        return chunk_;
    }
    const MixerLibrary& mix_;
    mutable Mix_Chunk* chunk_;
    mutable bool failed_ = false;
    // Empty for a clip made from bytes, whose samples are decoded at once.
    std::filesystem::path file_;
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
    StopMusic();
    mix_.HaltChannel(-1);
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> MixerAudioDevice::LoadClip(const std::filesystem::path& file) {
    // Only the header is read now: the music is streamed from the file when played, and a
    // sound's samples are decoded when it is first played (a title track is tens of MiB).
    Mix_Music* probe = mix_.LoadMUS(file.string().c_str());
    if (probe == nullptr) return nullptr;
    const double duration = mix_.MusicDuration(probe);
    mix_.FreeMusic(probe);
    return std::make_shared<MixerClip>(mix_, file.stem().string(), std::max(duration, 0.0), nullptr,
                                       file, alive_);
}

std::shared_ptr<AudioClip> MixerAudioDevice::LoadClipFromBytes(const std::string& bytes,
                                                               const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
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
    return std::make_shared<MixerClip>(mix_, name, length, chunk, std::filesystem::path(), alive_);
}

void MixerAudioDevice::PlayMusic(const AudioClip& clip) {
    const MixerClip* own = Own(clip, alive_);
    if (!own) return;
    StopMusic();
    if (own->file_.empty()) {
        mix_.PlayChannel(kMusicChannel, own->chunk_, -1);
        return;
    }
    stream_ = mix_.LoadMUS(own->file_.string().c_str());
    if (stream_ == nullptr || mix_.PlayMusic(stream_, -1) != 0)
        Log::Warning("audio: cannot play " + own->file_.string() + ": " + SDL_GetError());
}

void MixerAudioDevice::StopMusic() {
    mix_.HaltChannel(kMusicChannel);
    if (stream_ != nullptr) {
        mix_.HaltMusic();
        mix_.FreeMusic(stream_);
        stream_ = nullptr;
    }
}

void MixerAudioDevice::SetMusicPaused(bool paused) {
    if (paused) {
        mix_.Pause(kMusicChannel);
        mix_.PauseMusic();
    } else {
        mix_.Resume(kMusicChannel);
        mix_.ResumeMusic();
    }
}

bool MixerAudioDevice::musicPlaying() const {
    if (stream_ != nullptr) return mix_.PlayingMusic() != 0 && mix_.PausedMusic() == 0;
    return mix_.Playing(kMusicChannel) != 0 && mix_.Paused(kMusicChannel) == 0;
}

void MixerAudioDevice::PlayOneShot(const AudioClip& clip, Channel channel) {
    const MixerClip* own = Own(clip, alive_);
    Mix_Chunk* samples = own != nullptr ? own->Samples() : nullptr;
    if (samples == nullptr) return;
    int group = channel == Channel::Sound ? kSoundGroup : kUiGroup;
    int ch = mix_.GroupAvailable(group);
    // All busy: the oldest sound of the group makes room.
    if (ch < 0) ch = mix_.GroupOldest(group);
    if (ch < 0) return;
    mix_.PlayChannel(ch, samples, 0);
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
