// The yardstick of the frame benchmark: a bare SDL2 program that draws the calls recorded
// from one frame of the game's main screen (bench/record/FrameRecord.cpp) with SDL's software
// renderer into a 720 x 1280 picture, as the game's screenshots are drawn. The pictures are
// loaded the plain SDL way (IMG_Load, SDL_CreateTextureFromSurface); the quads are drawn as
// two triangles each, as SDL draws rotated and tinted pictures. Prints the processor time per
// frame.
//
//   mewvale_bare_frame --frame DIR/frame.txt --frames N [--out FILE.png]

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One recorded call. What v holds depends on the kind: Clear has a colour, Clip has x, y, width
// and height, Fill has four corners in v[0..7] and a colour in v[8..11], Quad has the source
// rectangle in v[0..3], corners in v[4..11] and a colour in v[12..15]. Unclip uses none of it, and
// the texture stays null for all but Quad.
struct Call {
    enum Kind { Clear, Quad, Fill, Clip, Unclip } kind;
    SDL_Texture* texture = nullptr;
    float v[16] = {};
};

// Rounds the edges, not the size, so rectangles that touch still touch in pixels: x 10.4 with
// width 10.4 gives 10 to 21, a width of 11. A negative size becomes 0.
SDL_Rect Pixels(float x, float y, float w, float h) {
    const int x0 = static_cast<int>(std::lround(x));
    const int y0 = static_cast<int>(std::lround(y));
    const int x1 = static_cast<int>(std::lround(x + w));
    const int y1 = static_cast<int>(std::lround(y + h));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Replays the calls in order. The clip stack is local, so a frame starts with no clips left from
// the frame before.
void Draw(SDL_Renderer* r, const std::vector<Call>& calls) {
    std::vector<SDL_Rect> clips;
    const SDL_Rect whole{0, 0, 720, 1280};
    for (const Call& c : calls) {
        switch (c.kind) {
            case Call::Clear:
                SDL_RenderSetClipRect(r, nullptr);
                SDL_SetRenderDrawColor(r, static_cast<Uint8>(c.v[0]), static_cast<Uint8>(c.v[1]),
                                       static_cast<Uint8>(c.v[2]), static_cast<Uint8>(c.v[3]));
                SDL_RenderClear(r);
                SDL_RenderSetClipRect(r, &whole);
                break;
            case Call::Quad:
            case Call::Fill: {
                const float* p = c.kind == Call::Quad ? c.v + 4 : c.v;
                const float* col = p + 8;
                SDL_Vertex vx[4];
                // Corners are taken in the order left top, right top, right bottom, left bottom of
                // the picture, and the two index triples below share the diagonal from corner 0 to
                // corner 2.
                const float us[4] = {0, 1, 1, 0};
                const float vs[4] = {0, 0, 1, 1};
                for (int i = 0; i < 4; ++i) {
                    vx[i].position = SDL_FPoint{p[2 * i], p[2 * i + 1]};
                    vx[i].color = SDL_Color{static_cast<Uint8>(col[0]), static_cast<Uint8>(col[1]),
                                            static_cast<Uint8>(col[2]), static_cast<Uint8>(col[3])};
                    vx[i].tex_coord = c.kind == Call::Quad ? SDL_FPoint{c.v[0] + us[i] * c.v[2],
                                                                        c.v[1] + vs[i] * c.v[3]}
                                                           : SDL_FPoint{0, 0};
                }
                static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
                SDL_RenderGeometry(r, c.texture, vx, 4, kIndices, 6);
                break;
            }
            case Call::Clip: {
                SDL_Rect rect = Pixels(c.v[0], c.v[1], c.v[2], c.v[3]);
                // A clip can only narrow the one around it: x 600 with width 200 inside the whole
                // picture leaves 600 to 720. One that misses it entirely is pushed as an empty
                // rectangle, so that its unclip still has an entry to pop.
                SDL_Rect outer = clips.empty() ? whole : clips.back();
                SDL_Rect both{0, 0, 0, 0};
                if (!SDL_IntersectRect(&rect, &outer, &both)) both = SDL_Rect{0, 0, 0, 0};
                clips.push_back(both);
                SDL_RenderSetClipRect(r, &clips.back());
                break;
            }
            case Call::Unclip:
                if (!clips.empty()) clips.pop_back();
                SDL_RenderSetClipRect(r, clips.empty() ? &whole : &clips.back());
                break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string framePath;
    std::string outPath;
    int frames = 100;
    // Options come in pairs of name and value; an unknown pair is skipped, and a last name without
    // a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frame") == 0) framePath = argv[i + 1];
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--out") == 0) outPath = argv[i + 1];
    }
    std::ifstream in(framePath);
    // atoi gives 0 for text that is no number, so that ends here too.
    if (!in || frames <= 0) {
        std::fprintf(stderr, "usage: %s --frame FILE --frames N [--out FILE.png]\n", argv[0]);
        return 2;
    }
    SDL_SetMainReady();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!r) {
        std::fprintf(stderr, "bare frame: %s\n", SDL_GetError());
        return 1;
    }
    // Fills have no texture and take the renderer's blend mode, so without this a translucent fill
    // would cover what is below it.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    std::map<int, SDL_Texture*> pictures;
    std::map<int, SDL_Point> sizes;
    std::vector<Call> calls;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        Call c{Call::Clear};
        if (kind == "picture") {
            int id = 0;
            std::string file;
            words >> id;
            // The rest of the line is the path, so it may contain spaces.
            std::getline(words >> std::ws, file);
            SDL_Surface* s = IMG_Load(file.c_str());
            SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : nullptr;
            if (!t) {
                std::fprintf(stderr, "bare frame: %s: %s\n", file.c_str(), SDL_GetError());
                return 1;
            }
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            pictures[id] = t;
            sizes[id] = SDL_Point{s->w, s->h};
            SDL_FreeSurface(s);
            continue;
        }
        int count = 0;
        if (kind == "clear") {
            c.kind = Call::Clear;
            count = 4;
        } else if (kind == "quad") {
            c.kind = Call::Quad;
            int id = 0;
            words >> id;
            // A picture line must come before the quads that use its id; at throws for an unknown
            // one.
            c.texture = pictures.at(id);
            count = 16;
        } else if (kind == "fill") {
            c.kind = Call::Fill;
            count = 12;
        } else if (kind == "clip") {
            c.kind = Call::Clip;
            count = 4;
        } else if (kind == "unclip") {
            c.kind = Call::Unclip;
        } else {
            continue;
        }
        // Numbers missing from a line leave 0 in v.
        for (int i = 0; i < count; ++i)
            words >> c.v[i];
        if (c.kind == Call::Quad) {
            // Source pixels to texture coordinates, as the game's renderer does.
            int w = 0;
            int h = 0;
            SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
            // A source x of 50 in a picture 200 wide becomes 0.25.
            c.v[0] /= static_cast<float>(w);
            c.v[1] /= static_cast<float>(h);
            c.v[2] /= static_cast<float>(w);
            c.v[3] /= static_cast<float>(h);
        }
        calls.push_back(c);
    }
    Draw(r, calls);  // warm up
    // Processor time, which other work on a busy machine disturbs less than wall time.
    const std::clock_t start = std::clock();
    for (int i = 0; i < frames; ++i)
        Draw(r, calls);
    // Has SDL carry out whatever is still queued before the clock is read and the picture saved.
    SDL_RenderPresent(r);
    const double us = static_cast<double>(std::clock() - start) * 1e6 / CLOCKS_PER_SEC / frames;
    std::printf("bare frame: %zu calls, %.0f us per frame\n", calls.size(), us);
    if (!outPath.empty()) IMG_SavePNG(target, outPath.c_str());
    // The renderer goes first because it draws into the surface; its textures go with it.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    return 0;
}
