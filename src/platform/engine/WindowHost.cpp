#include "platform/engine/WindowHost.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/InputSink.h"
#include "platform/engine/Log.h"
#include "platform/engine/SdlRenderer.h"

namespace Platform {
namespace {
constexpr Vec2 kDesign{720.0f, 1280.0f};
constexpr int kMinWidth = 180;
constexpr int kMinHeight = 320;
// Without input for this long (ms), the picture is redrawn at most this often (ms): idle
// animations run at a lower rate.
constexpr uint64_t kIdleAfter = 5000;
constexpr uint64_t kIdleInterval = 1000 / 24;
// A picture that has not changed for this long (ms) is looked at this often (ms).
constexpr uint64_t kStillAfter = 1000;
constexpr uint64_t kStillInterval = 100;
// While paused (minimised, in the background) the host wakes this often (ms).
constexpr int kPausedWait = 1000;
// A window hidden for this long (ms) draws nothing and runs a frame this often (ms): under the
// clock's longest frame, so game time keeps up with the wall clock. (SDL hides and shows a
// window for a moment while it sets up its renderer.)
constexpr uint64_t kHiddenAfter = 500;
constexpr int kHiddenWait = 250;
constexpr uint64_t kReportEvery = 10000;

// Whether the renderer's OpenGL draws on the processor (Mesa's llvmpipe and softpipe, the
// GL of virtual displays and machines without a GPU).
bool DrawsOnProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        SDL_strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (name == nullptr) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (SDL_strstr(name, soft) != nullptr) return true;
    }
    return false;
}

// Whether the machine may have a GPU at all. On Linux one shows up as a device node (DRM's,
// NVIDIA's, WSL's); without one OpenGL could only be Mesa's software rasterizer, and opening
// it to find that out costs tens of MiB of memory for good.
bool MayHaveGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const char* node : {"/dev/nvidia0", "/dev/dxg"}) {
        if (std::filesystem::exists(node, ec)) return true;
    }
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window, bool ownPixels) {
    // The window's pixels themselves, not a GL texture standing in for them.
    if (ownPixels) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// A 9:16 window of most of the display's usable height.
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

std::vector<WindowPlacement::Rect> UsableDisplayAreas() {
    std::vector<WindowPlacement::Rect> areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
            areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}
}  // namespace

WindowHost::WindowHost(const Options& options) {
    SDL_SetMainReady();
    // Touches come as finger events only, the mouse as mouse events only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw HostError(std::string("cannot open the game window: ") + SDL_GetError());
    // Without a display SDL falls back to drawing nowhere; a window nobody can see is an
    // error unless that driver was asked for.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
        !(wanted && driver == wanted)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw HostError(
            "cannot open the game window: no display found (DISPLAY and "
            "WAYLAND_DISPLAY are not set)");
    }

    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    int w = options.width;
    int h = options.height;
    if (w <= 0 || h <= 0) FitToDisplay(w, h);
    placementFile_ = options.placementFile;
    std::optional<WindowPlacement> remembered;
    if (!placementFile_.empty()) remembered = WindowPlacement::Read(placementFile_);
    if (remembered) {
        // The displays may have changed since: the window comes back on one of them.
        *remembered = remembered->FitTo(UsableDisplayAreas(), kMinWidth, kMinHeight);
        x = remembered->rect.x;
        y = remembered->rect.y;
        w = remembered->rect.w;
        h = remembered->rect.h;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw HostError("cannot open the game window: " + error);
    }
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    if (!options.iconFile.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.iconFile.string().c_str())) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        } else {
            Log::Warning("window: no icon in " + options.iconFile.string());
        }
    }
    if (remembered) placement_ = *remembered;
    TrackPlacement();
    if (remembered && remembered->maximized) SDL_MaximizeWindow(window_);
    // OpenGL on the processor costs several times what SDL's own software renderer does for
    // the same picture, and cannot keep the picture between frames. That renderer pays only
    // where the window system takes the window's pixels as they are (X11); elsewhere SDL hands
    // them to OpenGL anyway. SDL_RENDER_DRIVER, when set, is the user's choice and kept.
    const bool ownPixels = driver == "x11";
    const bool automatic =
        options.rendering == Rendering::Auto && SDL_getenv("SDL_RENDER_DRIVER") == nullptr;
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* sdl = nullptr;
    if (options.rendering == Rendering::Software || (automatic && ownPixels && !MayHaveGpu()))
        sdl = CreateSoftwareRenderer(window_, ownPixels);
    if (!sdl && options.rendering != Rendering::Software) {
        sdl = SDL_CreateRenderer(window_, -1, flags);
        if (sdl && automatic && ownPixels && DrawsOnProcessor(sdl)) {
            SDL_DestroyRenderer(sdl);
            sdl = CreateSoftwareRenderer(window_, ownPixels);
            if (!sdl) sdl = SDL_CreateRenderer(window_, -1, flags);
        }
    }
    // No OpenGL at all (remote desktops, virtual displays): SDL's software renderer still works.
    if (!sdl && options.rendering == Rendering::Auto)
        sdl = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw HostError("cannot draw into the game window: " + error);
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl, &info) == 0 && info.name != nullptr)
        Log::Info(std::string("window: drawing with ") + info.name);
    renderer_ = std::make_unique<SdlRenderer>(sdl, kDesign);
    renderer_->SetPresentOnChange(true);
    UpdateGeometry();
    opened_ = lastInput_ = lastDraw_ = lastPresent_ = lastSeen_ = SDL_GetTicks64();
    reportAt_ = opened_ + kReportEvery;
    Engine::SetUrlOpener(&urlOpener_);
    Engine::SetSystemClipboard(&clipboard_);
}

WindowHost::~WindowHost() {
    if (&Engine::Urls() == &urlOpener_) Engine::SetUrlOpener(nullptr);
    if (&Engine::SystemClipboard() == &clipboard_) Engine::SetSystemClipboard(nullptr);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Renderer& WindowHost::renderer() {
    return *renderer_;
}

void WindowHost::UpdateGeometry() {
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    letterbox_ = renderer_->CurrentLetterbox();
    int ow = 0;
    int oh = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &ow, &oh);
    translator_.SetGeometry(ww, wh, letterbox_, ow, oh);
}

void WindowHost::TrackPlacement() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    placement_.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    if (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    WindowPlacement::Rect& r = placement_.rect;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.w, &r.h);
}

void WindowHost::Quit() {
    if (quit_) return;
    quit_ = true;
    if (!placementFile_.empty()) {
        TrackPlacement();
        placement_.Write(placementFile_);
    }
    if (save_) save_();
}

void WindowHost::RequestQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void WindowHost::HandleEvents(FrameLoop& loop) {
    bool input = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MOVED ||
                                          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                                          e.window.event == SDL_WINDOWEVENT_RESTORED))
            TrackPlacement();
        // What was on screen may be gone (and with a lost device, the canvas too): the next
        // frame is shown whatever it holds.
        if ((e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           e.window.event == SDL_WINDOWEVENT_SHOWN ||
                                           e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                           e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                                           e.window.event == SDL_WINDOWEVENT_RESTORED)) ||
            e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            renderer_->Invalidate();
            lastPresent_ = SDL_GetTicks64();
        }
        auto result = translator_.Translate(e);
        if (result.input && sink_) {
            sink_->OnInput(*result.input);
            input = true;
        }
        switch (result.lifecycle) {
            case SdlEventTranslator::Lifecycle::Background:
                if (!loop.paused() && save_) save_();
                loop.SetPaused(true);
                break;
            case SdlEventTranslator::Lifecycle::Foreground:
                loop.SetPaused(false);
                break;
            case SdlEventTranslator::Lifecycle::Resized:
                UpdateGeometry();
                break;
            case SdlEventTranslator::Lifecycle::Quit:
                Quit();
                return;
            case SdlEventTranslator::Lifecycle::None:
                break;
        }
    }
    if (input) lastInput_ = SDL_GetTicks64();
}

uint64_t WindowHost::UntilDue(uint64_t now) const {
    if (now - lastInput_ < kIdleAfter) return 0;
    const uint64_t interval = now - lastPresent_ >= kStillAfter ? kStillInterval : kIdleInterval;
    // A millisecond early still counts: frames do not start on the millisecond.
    const uint64_t since = now - lastDraw_ + 1;
    return since >= interval ? 0 : interval - since;
}

void WindowHost::CountFrame(uint64_t now, bool drawn) {
    ++framesRun_;
    if (drawn) {
        lastDraw_ = now;
        if (renderer_->presented()) {
            lastPresent_ = now;
            ++framesShown_;
        }
    }
    if (now < reportAt_) return;
    Log::Info("window: " + std::to_string(framesRun_) + " frames, " + std::to_string(framesShown_) +
              " presented at " + std::to_string((now - opened_) / 1000) + " s");
    framesRun_ = 0;
    framesShown_ = 0;
    reportAt_ = now + kReportEvery;
}

bool WindowHost::Step(FrameLoop& loop) {
    if (quit_) return false;
    uint64_t start = SDL_GetTicks64();
    HandleEvents(loop);
    if (quit_) return false;
    if (loop.paused()) {
        // Nothing runs or draws in the background; wake for the event that brings the app
        // back, and now and then to look.
        SDL_WaitEventTimeout(nullptr, kPausedWait);
        HandleEvents(loop);
        if (quit_) return false;
        if (loop.paused()) return true;
        start = SDL_GetTicks64();
        // Back from the background: shown at once and at full rate.
        lastInput_ = start;
        renderer_->Invalidate();
    }
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) == 0) {
        lastSeen_ = start;
    } else if (start - lastSeen_ >= kHiddenAfter) {
        loop.RunFrame();
        CountFrame(start, false);
        renderer_->Invalidate();
        SDL_WaitEventTimeout(nullptr, kHiddenWait);
        return true;
    }
    if (const uint64_t wait = UntilDue(start); wait > 0) {
        // An idle window runs no frame between the ones it draws: game time follows the
        // wall clock all the same, and input wakes it at once.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
        return true;
    }
    loop.RunFrame();
    renderer_->BeginFrame(clear_);
    if (draw_) draw_(*renderer_);
    renderer_->EndFrame();
    CountFrame(start, true);
    // Vsync paces most displays; this keeps faster displays and vsync-less drivers at the
    // target rate, and frames that showed nothing new.
    uint64_t budget = 1000 / static_cast<uint64_t>(std::max(1, loop.targetFrameRate()));
    uint64_t spent = SDL_GetTicks64() - start;
    if (spent + 1 < budget) SDL_Delay(static_cast<Uint32>(budget - spent - 1));
    return true;
}

void WindowHost::Run(FrameLoop& loop, std::optional<double> maxSeconds) {
    while (Step(loop)) {
        if (maxSeconds && loop.clock().time() >= *maxSeconds) {
            Quit();
            break;
        }
    }
}

}  // namespace Platform
