#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/RenderTypes.h"

namespace Platform {

// Key codes of KeyDown events: printable keys carry their (lower-case) character code, the
// others one of these.
namespace Key {
constexpr int32_t Backspace = 8;
constexpr int32_t Tab = 9;
constexpr int32_t Return = 13;
constexpr int32_t Escape = 27;
constexpr int32_t Delete = 127;
constexpr int32_t kSpecial = 0x40000000;
constexpr int32_t Left = kSpecial + 1;
constexpr int32_t Right = kSpecial + 2;
constexpr int32_t Up = kSpecial + 3;
constexpr int32_t Down = kSpecial + 4;
constexpr int32_t Home = kSpecial + 5;
constexpr int32_t End = kSpecial + 6;
// The Android back button.
constexpr int32_t Back = kSpecial + 7;
constexpr int32_t F1 = kSpecial + 0x100;  // F1 .. F12 follow in order
// A key the game has no code for.
constexpr int32_t Unknown = 0;
}  // namespace Key

// One input event for the UI toolkit, in design coordinates (720 x 1280, origin top left).
// The mouse is touch 0; fingers get the smallest free id from 1 while they are down.
struct InputEvent {
    enum class Kind { TouchBegin, TouchMove, TouchEnd, KeyDown, TextInput, Wheel, Quit };
    enum Modifier : uint8_t { Shift = 1, Ctrl = 2, Alt = 4 };

    Kind kind = Kind::TouchBegin;
    int touchId = 0;
    Vec2 position;  // touches; Wheel: the mouse pointer
    // Wheel: notches turned (fractions from smooth wheels and touchpads); positive y brings
    // what lies further down into view, positive x what lies further right.
    Vec2 wheel;
    int32_t keyCode = Key::Unknown;
    uint8_t modifiers = 0;
    bool repeat = false;  // KeyDown held down
    std::string text;     // TextInput: UTF-8
};

}  // namespace Platform
