// The yardstick of the window benchmarks: a bare SDL2 program that opens a window the way the
// game does (9:16 of the display, resizable, accelerated renderer with vsync, or SDL's software
// renderer on the window's pixels where the game chose that), shows one picture letterboxed
// into it and presents it at a given rate. Nothing else: no UI tree, no game, no text. Prints
// the frames it presented.
//
//   mewvale_bare_window --picture FILE.png --fps N --seconds S [--renderer software]
//   (--fps 0 presents once and then only waits for events)

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void FitToDisplay(int& w, int& h) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0 || usable.w <= 0) {
        w = 405;
        h = 720;
        return;
    }
    h = usable.h * 9 / 10;
    w = h * 9 / 16;
    if (w > usable.w * 9 / 10) {
        w = usable.w * 9 / 10;
        h = w * 16 / 9;
    }
}

void Draw(SDL_Renderer* renderer, SDL_Texture* picture, int pw, int ph) {
    int ow = 0;
    int oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const float scale = std::min(static_cast<float>(ow) / pw, static_cast<float>(oh) / ph);
    SDL_Rect to{static_cast<int>((ow - pw * scale) / 2), static_cast<int>((oh - ph * scale) / 2),
                static_cast<int>(pw * scale), static_cast<int>(ph * scale)};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, &to);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    std::string picturePath;
    double fps = 60;
    double seconds = 10;
    bool software = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--picture") == 0) picturePath = argv[i + 1];
        if (std::strcmp(argv[i], "--fps") == 0) fps = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--renderer") == 0)
            software = std::strcmp(argv[i + 1], "software") == 0;
    }
    if (picturePath.empty() || fps < 0 || seconds <= 0) {
        std::fprintf(stderr,
                     "usage: %s --picture FILE.png --fps N --seconds S [--renderer software]\n",
                     argv[0]);
        return 2;
    }
    SDL_SetMainReady();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    int w = 0;
    int h = 0;
    FitToDisplay(w, h);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                          h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        !window ? nullptr
        : software
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)
            : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_Surface* surface = IMG_Load(picturePath.c_str());
    SDL_Texture* picture =
        renderer && surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (!picture) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    const int pw = surface->w;
    const int ph = surface->h;
    SDL_FreeSurface(surface);

    long presented = 0;
    const Uint64 start = SDL_GetTicks64();
    const Uint64 end = start + static_cast<Uint64>(seconds * 1000);
    Draw(renderer, picture, pw, ph);
    ++presented;
    double next = static_cast<double>(start);
    bool quit = false;
    while (!quit && SDL_GetTicks64() < end) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
        }
        if (fps <= 0) {
            SDL_WaitEventTimeout(nullptr, 1000);
            continue;
        }
        next += 1000.0 / fps;
        const Uint64 now = SDL_GetTicks64();
        if (next > static_cast<double>(now)) SDL_Delay(static_cast<Uint32>(next - now));
        Draw(renderer, picture, pw, ph);
        ++presented;
    }
    std::printf("bare window: %ld frames presented in %.1f s\n", presented,
                static_cast<double>(SDL_GetTicks64() - start) / 1000.0);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
