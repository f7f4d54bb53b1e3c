// The yardstick of the headless day: a bare SDL2 frame loop that steps the same number of
// frames as the game does in the given game time (60 a second), polling SDL's events each
// frame and drawing nothing, as fast as it can. Prints the wall time.
//
//   mewvale_bare_loop --seconds S

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    double seconds = 86400;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    }
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare loop: %s\n", SDL_GetError());
        return 1;
    }
    const long frames = static_cast<long>(seconds * 60 + 0.5);
    const auto start = std::chrono::steady_clock::now();
    double gameTime = 0;
    SDL_Event e;
    for (long i = 0; i < frames; ++i) {
        while (SDL_PollEvent(&e)) {
        }
        gameTime += 1.0 / 60;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("bare loop: %ld frames (%.0f s of game time) in %.2f s\n", frames, gameTime, wall);
    SDL_Quit();
    return 0;
}
