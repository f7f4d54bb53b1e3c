/*
 * Feeds hand-made SDL events to the translator and checks the input or lifecycle change that comes
 * out. The fixture sets the window geometry first, since positions go from window units to output
 * pixels and then through the letterbox into the design area. The translator remembers pressed
 * buttons and fingers between calls, so the order of events within a test matters. Each test
 * starts with a fresh translator.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/SdlEventTranslator.h"

namespace {

using Platform::InputEvent;
using Platform::SdlEventTranslator;
using Lifecycle = SdlEventTranslator::Lifecycle;

class SdlEventTranslatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A 500 x 800 window drawn at twice its size on a high-density screen: the design
        // area is scaled by 1000/720 and has bars above and below.
        box_ = Platform::Letterbox(Platform::Vec2{720, 1280}, 1000, 1600);
        // Window units double on the way to output pixels. The letterbox scale is min(1000/720,
        // 1600/1280) = 1.25, which makes the design area 900 pixels wide and starts it at x 50.
        t_.SetGeometry(500, 800, box_, 1000, 1600);
    }
    // Motion and button events keep their coordinates in different members of the SDL union, so
    // the type decides which to fill. Zeroing the event leaves `which` at 0, an ordinary mouse and
    // not SDL's touch mouse.
    SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, and not in window units as
    // for the mouse.
    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    Platform::Letterbox box_;
    SdlEventTranslator t_;
};

TEST_F(SdlEventTranslatorTest, MouseIsTouchZeroWhileTheButtonIsDown) {
    EXPECT_FALSE(t_.Translate(Mouse(SDL_MOUSEMOTION, 10, 10)).input);  // hovering
    // Only the left button counts as a touch; the right one must not start one either.
    EXPECT_FALSE(t_.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)).input);

    auto down = t_.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 250, 400));
    ASSERT_TRUE(down.input);
    EXPECT_EQ(down.input->kind, InputEvent::Kind::TouchBegin);
    EXPECT_EQ(down.input->touchId, 0);
    // Window (250, 400) is output (500, 800). Taking off the left offset and the scale gives (500
    // - 50) / 1.25 = 360 and 800 / 1.25 = 640, the middle of the design.
    Platform::Vec2 expected = box_.ToDesign(Platform::Vec2{500, 800});
    EXPECT_FLOAT_EQ(down.input->position.x, expected.x);
    EXPECT_FLOAT_EQ(down.input->position.y, expected.y);
    EXPECT_NEAR(down.input->position.x, 360.0f, 1e-3);

    auto move = t_.Translate(Mouse(SDL_MOUSEMOTION, 260, 400));
    ASSERT_TRUE(move.input);
    EXPECT_EQ(move.input->kind, InputEvent::Kind::TouchMove);
    auto up = t_.Translate(Mouse(SDL_MOUSEBUTTONUP, 260, 400));
    ASSERT_TRUE(up.input);
    EXPECT_EQ(up.input->kind, InputEvent::Kind::TouchEnd);
    // The button is already up, so a repeated release has no touch to end.
    EXPECT_FALSE(t_.Translate(Mouse(SDL_MOUSEBUTTONUP, 260, 400)).input);  // no second end

    // SDL's mouse copies of touches are left out: fingers report themselves.
    SDL_Event fromTouch = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(t_.Translate(fromTouch).input);
}

TEST_F(SdlEventTranslatorTest, FingersGetTheSmallestFreeTouchId) {
    // SDL's finger ids are arbitrary numbers; the touch ids handed out count from 1, because 0
    // belongs to the mouse.
    auto a = t_.Translate(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    auto b = t_.Translate(Finger(SDL_FINGERDOWN, 42, 0.25f, 0.5f));
    ASSERT_TRUE(a.input && b.input);
    EXPECT_EQ(a.input->touchId, 1);
    EXPECT_EQ(b.input->touchId, 2);
    // Half of 1000 x 1600 is output (500, 800), the same point the mouse test reaches from window
    // units.
    EXPECT_NEAR(a.input->position.x, 360.0f, 1e-3);
    EXPECT_NEAR(a.input->position.y, 640.0f, 1e-3);

    // The finger id ties the motion to its touch, so the second finger keeps id 2 whatever the
    // first one does.
    auto moveB = t_.Translate(Finger(SDL_FINGERMOTION, 42, 0.3f, 0.5f));
    ASSERT_TRUE(moveB.input);
    EXPECT_EQ(moveB.input->kind, InputEvent::Kind::TouchMove);
    EXPECT_EQ(moveB.input->touchId, 2);

    auto upA = t_.Translate(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    ASSERT_TRUE(upA.input);
    EXPECT_EQ(upA.input->kind, InputEvent::Kind::TouchEnd);
    EXPECT_EQ(upA.input->touchId, 1);
    // Id 1 is free again.
    auto c = t_.Translate(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    // Finger 42 still holds id 2, so a running counter would give 3 here.
    EXPECT_EQ(c.input->touchId, 1);
    // A finger never seen going down is ignored.
    EXPECT_FALSE(t_.Translate(Finger(SDL_FINGERMOTION, 555, 0.1f, 0.1f)).input);
    EXPECT_FALSE(t_.Translate(Finger(SDL_FINGERUP, 555, 0.1f, 0.1f)).input);
}

// The wheel reports notches at the pointer; turning it toward the user (negative in SDL)
// brings what lies further down into view.
TEST_F(SdlEventTranslatorTest, WheelBecomesNotchesAtThePointer) {
    struct WheelCase {
        const char* what;
        int x, y;
        // The fractional turn. When both are zero the whole notches in x and y are used instead,
        // as in the case with 1 and -3.
        float preciseX, preciseY;
        Uint32 direction;
        Uint32 which;
        bool expected;
        // Expected result: x keeps SDL's sign and y is negated. A flipped direction reverses the
        // values once more, so y -1 stays -1.
        Platform::Vec2 notches;
    };
    const WheelCase cases[] = {
        {"toward the user", 0, -1, 0, -1, SDL_MOUSEWHEEL_NORMAL, 0, true, {0, 1}},
        {"away from the user", 0, 2, 0, 2, SDL_MOUSEWHEEL_NORMAL, 0, true, {0, -2}},
        {"flipped by the system", 0, -1, 0, -1, SDL_MOUSEWHEEL_FLIPPED, 0, true, {0, -1}},
        {"a touchpad's fraction",
         0,
         0,
         0.5f,
         -0.25f,
         SDL_MOUSEWHEEL_NORMAL,
         0,
         true,
         {0.5f, 0.25f}},
        {"whole notches only", 1, -3, 0, 0, SDL_MOUSEWHEEL_NORMAL, 0, true, {1, 3}},
        {"no turn", 0, 0, 0, 0, SDL_MOUSEWHEEL_NORMAL, 0, false, {}},
        {"a touch's copy", 0, -1, 0, -1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID, false, {}},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = c.which;
        e.wheel.x = c.x;
        e.wheel.y = c.y;
        e.wheel.preciseX = c.preciseX;
        e.wheel.preciseY = c.preciseY;
        e.wheel.direction = c.direction;
        e.wheel.mouseX = 250;
        e.wheel.mouseY = 400;
        auto r = t_.Translate(e);
        // Stops here on a mismatch, since the checks below read the value and an empty optional
        // has none.
        ASSERT_EQ(r.input.has_value(), c.expected);
        if (!c.expected) continue;
        EXPECT_EQ(r.input->kind, InputEvent::Kind::Wheel);
        EXPECT_FLOAT_EQ(r.input->wheel.x, c.notches.x);
        EXPECT_FLOAT_EQ(r.input->wheel.y, c.notches.y);
        // The pointer in window units, like the buttons: the middle of the design.
        EXPECT_NEAR(r.input->position.x, 360.0f, 1e-3);
        EXPECT_NEAR(r.input->position.y, 640.0f, 1e-3);
    }
}

TEST_F(SdlEventTranslatorTest, KeysTextAndLifecycle) {
    struct KeyCase {
        SDL_Keycode sym;
        // Letters use their character code. The two Return keys share one code, function keys
        // follow F1 in order, so F3 is F1 + 2, and a key without a code still arrives as Unknown.
        int32_t code;
    };
    const KeyCase keys[] = {
        {SDLK_a, 'a'},
        {SDLK_ESCAPE, Platform::Key::Escape},
        {SDLK_BACKSPACE, Platform::Key::Backspace},
        {SDLK_RETURN, Platform::Key::Return},
        {SDLK_KP_ENTER, Platform::Key::Return},
        {SDLK_LEFT, Platform::Key::Left},
        {SDLK_AC_BACK, Platform::Key::Back},
        {SDLK_F3, Platform::Key::F1 + 2},
        {SDLK_CAPSLOCK, Platform::Key::Unknown},
    };
    for (const auto& k : keys) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k.sym;
        // The left Shift alone must come out as the general Shift flag, without a side.
        e.key.keysym.mod = KMOD_LSHIFT;
        auto r = t_.Translate(e);
        ASSERT_TRUE(r.input);
        EXPECT_EQ(r.input->kind, InputEvent::Kind::KeyDown);
        EXPECT_EQ(r.input->keyCode, k.code) << SDL_GetKeyName(k.sym);
        EXPECT_EQ(r.input->modifiers, InputEvent::Shift);
    }

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed array; the copy stays within it and ends with a zero byte. The
    // two characters take six bytes in UTF-8.
    SDL_strlcpy(text.text.text, "ねこ", sizeof text.text.text);
    EXPECT_EQ(t_.Translate(text).input->text, "ねこ");

    struct LifeCase {
        Uint32 type;
        // The kind of window event; it has a meaning for SDL_WINDOWEVENT and is 0 in the other
        // cases.
        Uint8 window;
        Lifecycle expected;
    };
    const LifeCase life[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, Lifecycle::Background},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, Lifecycle::Foreground},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, Lifecycle::Resized},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED, Lifecycle::None},
        {SDL_APP_WILLENTERBACKGROUND, 0, Lifecycle::Background},
        {SDL_APP_DIDENTERFOREGROUND, 0, Lifecycle::Foreground},
        {SDL_QUIT, 0, Lifecycle::Quit},
    };
    for (const auto& l : life) {
        SDL_Event e{};
        e.type = l.type;
        e.window.event = l.window;
        EXPECT_EQ(t_.Translate(e).lifecycle, l.expected) << l.type << "/" << int(l.window);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quitting is reported twice in one result, as a lifecycle change and as an input event.
    EXPECT_EQ(t_.Translate(quit).input->kind, InputEvent::Kind::Quit);
}

}  // namespace
