/*
 * Turns SDL events into design-space input events and lifecycle changes. Positions are brought to
 * output pixels first and then through the letterbox, so SetGeometry has to be called again when
 * the window or output size changes. Between events the translator remembers whether the left
 * mouse button is down and which touch id each finger holds; moves and releases without a matching
 * press yield no input. Translate handles one event per call, and an event it has no case for
 * returns the result as it was constructed.
 */
#include "platform/engine/SdlEventTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace Platform {

// The factors turn window units into output pixels, which differ on high-density displays. A 720 x
// 1280 window with a 1440 x 2560 output gives 2, so the mouse at (360, 640) is pixel (720, 1280).
// A window without size falls back to 1, which avoids a division by zero.
void SdlEventTranslator::SetGeometry(int windowWidth, int windowHeight, const Letterbox& letterbox,
                                     int outputWidth, int outputHeight) {
    letterbox_ = letterbox;
    outputWidth_ = static_cast<float>(outputWidth);
    outputHeight_ = static_cast<float>(outputHeight);
    pixelsPerUnitX_ = windowWidth > 0 ? outputWidth_ / static_cast<float>(windowWidth) : 1.0f;
    pixelsPerUnitY_ = windowHeight > 0 ? outputHeight_ / static_cast<float>(windowHeight) : 1.0f;
}

Vec2 SdlEventTranslator::WindowToDesign(float x, float y) const {
    return letterbox_.ToDesign(Vec2{x * pixelsPerUnitX_, y * pixelsPerUnitY_});
}

// Returns the id a finger already holds, or the smallest unused one from 1, as 0 belongs to the
// mouse. With ids 1 and 2 held, lifting the first finger makes 1 free for the next.
int SdlEventTranslator::AcquireTouchId(int64_t fingerId) {
    if (auto existing = FindTouchId(fingerId)) return *existing;
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& f) { return f.second == id; }))
        ++id;
    fingers_.emplace_back(fingerId, id);
    return id;
}

std::optional<int> SdlEventTranslator::FindTouchId(int64_t fingerId) const {
    for (const auto& [finger, id] : fingers_) {
        if (finger == fingerId) return id;
    }
    return std::nullopt;
}

void SdlEventTranslator::ReleaseTouchId(int64_t fingerId) {
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [fingerId](const auto& f) { return f.first == fingerId; }),
                   fingers_.end());
}

// Keys without a character carry SDL's scancode bit, so those not listed here end as Unknown
// instead of passing for characters. Function keys are mapped by offset, which relies on both
// ranges being consecutive: F5 becomes Key::F1 + 4.
int32_t SdlEventTranslator::MapKey(int32_t sym) {
    switch (sym) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_KP_ENTER:
            return Key::Return;
        default:
            break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return Key::F1 + (sym - SDLK_F1);
    // Characters (and Backspace, Tab, Return, Escape, Delete) are their own codes.
    if (sym > 0 && (sym & SDLK_SCANCODE_MASK) == 0) return sym;
    return Key::Unknown;
}

SdlEventTranslator::Result SdlEventTranslator::Translate(const SDL_Event& e) {
    Result r;
    auto touch = [&](InputEvent::Kind kind, int id, Vec2 pos) {
        InputEvent ev;
        ev.kind = kind;
        ev.touchId = id;
        ev.position = pos;
        r.input = ev;
    };
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: {
            InputEvent ev;
            ev.kind = InputEvent::Kind::Quit;
            // Quit goes out on both channels, as input and as lifecycle.
            r.input = ev;
            r.lifecycle = Lifecycle::Quit;
            break;
        }
        case SDL_APP_WILLENTERBACKGROUND:
            r.lifecycle = Lifecycle::Background;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            r.lifecycle = Lifecycle::Foreground;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    r.lifecycle = Lifecycle::Background;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    r.lifecycle = Lifecycle::Foreground;
                    break;
                // This just reports the change: the geometry stays as it was until SetGeometry is
                // called.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    r.lifecycle = Lifecycle::Resized;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events; SDL's mouse copies of them are ignored.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            touch(InputEvent::Kind::TouchBegin, 0,
                  WindowToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Movement with the button up is hover and yields no touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            touch(InputEvent::Kind::TouchMove, 0,
                  WindowToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release whose press was not seen would be a TouchEnd without a TouchBegin.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            touch(InputEvent::Kind::TouchEnd, 0,
                  WindowToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Smooth wheels and touchpads turn by fractions of a notch.
            float x = e.wheel.preciseX;
            float y = e.wheel.preciseY;
            // Falls back to whole notches when no precise value is given.
            if (x == 0 && y == 0) {
                x = static_cast<float>(e.wheel.x);
                y = static_cast<float>(e.wheel.y);
            }
            // Flipped means the system has already reversed the sign (natural scrolling); negating
            // undoes that, so the physical turn decides. A flipped y of -1 becomes 1 here and
            // leaves as -1.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                x = -x;
                y = -y;
            }
            if (x == 0 && y == 0) break;
            InputEvent ev;
            ev.kind = InputEvent::Kind::Wheel;
            ev.position = WindowToDesign(static_cast<float>(e.wheel.mouseX),
                                         static_cast<float>(e.wheel.mouseY));
            // SDL counts turns away from the user as positive: that scrolls back up.
            ev.wheel = {x, -y};
            r.input = ev;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            Vec2 pos =
                letterbox_.ToDesign(Vec2{e.tfinger.x * outputWidth_, e.tfinger.y * outputHeight_});
            int64_t finger = static_cast<int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                touch(InputEvent::Kind::TouchBegin, AcquireTouchId(finger), pos);
            } else if (auto id = FindTouchId(finger)) {
                // A finger that went down before we saw it has no id: its moves are dropped.
                touch(e.type == SDL_FINGERUP ? InputEvent::Kind::TouchEnd
                                             : InputEvent::Kind::TouchMove,
                      *id, pos);
                // Freed after the TouchEnd has taken the id, so the next finger down can reuse it.
                if (e.type == SDL_FINGERUP) ReleaseTouchId(finger);
            }
            break;
        }
        case SDL_KEYDOWN: {
            InputEvent ev;
            ev.kind = InputEvent::Kind::KeyDown;
            ev.keyCode = MapKey(e.key.keysym.sym);
            ev.repeat = e.key.repeat != 0;
            uint16_t mod = e.key.keysym.mod;
            // The KMOD masks cover both the left and the right key.
            if (mod & KMOD_SHIFT) ev.modifiers |= InputEvent::Shift;
            if (mod & KMOD_CTRL) ev.modifiers |= InputEvent::Ctrl;
            if (mod & KMOD_ALT) ev.modifiers |= InputEvent::Alt;
            r.input = ev;
            break;
        }
        // Typed characters come this way as UTF-8 text, so keyboard layouts and input methods are
        // respected; KeyDown carries the key alone.
        case SDL_TEXTINPUT: {
            InputEvent ev;
            ev.kind = InputEvent::Kind::TextInput;
            ev.text = e.text.text;
            r.input = ev;
            break;
        }
        default:
            break;
    }
    return r;
}

}  // namespace Platform
