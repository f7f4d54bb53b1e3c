/*
 * Loads the SDL_mixer shared library at run time and fills a table of function pointers from it.
 * Get runs Load once for the process and hands out the same table to each caller, or null with the
 * stored reason. Load opens the library and passes each symbol through Resolve, and the table is
 * given out only when all of them were found.
 */
#include "platform/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace Platform {
namespace {
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// F is deduced from the table's field, so the looked-up address is cast to the type SDL_mixer's
// header declares for that function.
template <typename F>
bool Resolve(void* library, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(dlsym(library, name));
    if (function == nullptr) error = std::string(kLibrary) + " has no " + name;
    return function != nullptr;
}
}  // namespace

// call_once makes concurrent first callers wait for one load. A failure is remembered too: later
// calls don't retry but get the same message. On success `error` is left untouched.
const MixerLibrary* MixerLibrary::Get(std::string& error) {
    static MixerLibrary library;
    static std::string loadError;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] { loaded = library.Load(loadError); });
    if (!loaded) error = loadError;
    return loaded ? &library : nullptr;
}

bool MixerLibrary::Load(std::string& error) {
    // RTLD_NOW makes unresolved functions fail here rather than at a first call during play.
    // RTLD_LOCAL keeps the symbols out of the global scope, so they are looked up through this
    // handle.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // Read once into a variable, because dlerror clears its message when called and can return
        // null.
        const char* why = dlerror();
        error = std::string("cannot load ") + kLibrary + ": " + (why ? why : "unknown reason");
        return false;
    }
    // Never closed: clips may be freed until the process ends.
    return Resolve(library, "Mix_OpenAudio", OpenAudio, error) &&
           Resolve(library, "Mix_CloseAudio", CloseAudio, error) &&
           Resolve(library, "Mix_QuerySpec", QuerySpec, error) &&
           Resolve(library, "Mix_AllocateChannels", AllocateChannels, error) &&
           Resolve(library, "Mix_ReserveChannels", ReserveChannels, error) &&
           Resolve(library, "Mix_GroupChannels", GroupChannels, error) &&
           Resolve(library, "Mix_GroupAvailable", GroupAvailable, error) &&
           Resolve(library, "Mix_GroupOldest", GroupOldest, error) &&
           Resolve(library, "Mix_LoadWAV_RW", LoadWAV_RW, error) &&
           Resolve(library, "Mix_FreeChunk", FreeChunk, error) &&
           Resolve(library, "Mix_PlayChannel", PlayChannel, error) &&
           Resolve(library, "Mix_HaltChannel", HaltChannel, error) &&
           Resolve(library, "Mix_Pause", Pause, error) &&
           Resolve(library, "Mix_Resume", Resume, error) &&
           Resolve(library, "Mix_Paused", Paused, error) &&
           Resolve(library, "Mix_Playing", Playing, error) &&
           Resolve(library, "Mix_LoadMUS", LoadMUS, error) &&
           Resolve(library, "Mix_FreeMusic", FreeMusic, error) &&
           Resolve(library, "Mix_MusicDuration", MusicDuration, error) &&
           Resolve(library, "Mix_PlayMusic", PlayMusic, error) &&
           Resolve(library, "Mix_HaltMusic", HaltMusic, error) &&
           Resolve(library, "Mix_PauseMusic", PauseMusic, error) &&
           Resolve(library, "Mix_ResumeMusic", ResumeMusic, error) &&
           Resolve(library, "Mix_PausedMusic", PausedMusic, error) &&
           Resolve(library, "Mix_PlayingMusic", PlayingMusic, error);
}

}  // namespace Platform
