/*
 * Adds editing to a text field: a caret, typed text with a filter and a length limit, editing
 * keys, a prompt and password masking. InsertText and HandleKey build a changed copy of the text,
 * hand it to GTextField::SetText, place the caret and then call Edited, which tells the listeners.
 * caret_ is an offset in bytes of the UTF-8 text, while the public caret position and the length
 * limit count characters. Masking and the prompt change only what is laid out, not text_.
 */
#include "platform/toolkit/GTextInput.h"

#include <cmath>

#include "platform/engine/TextRasterizer.h"
#include "platform/toolkit/DrawContext.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/Utf8Text.h"

namespace Toolkit {

GTextInput::GTextInput() {
    // The caret blinks: advanced every frame.
    leafAdvance_ = false;
    autoSize_ = AutoSize::None;
}

// Has to run after Setup, which would otherwise put the auto-size and single-line values from the
// data back.
void GTextInput::SetupInput(const TextData& data) {
    prompt_ = data.prompt;
    maxLength_ = data.maxLength;
    restrict_ = data.restrict;
    password_ = data.password;
    // Inputs keep their box; they never wrap.
    autoSize_ = AutoSize::None;
    singleLine_ = true;
    MarkChanged();
}

void GTextInput::SetText(std::string_view text) {
    GTextField::SetText(text);
    // A shorter text could leave the caret past its end, where substr and insert would throw.
    caret_ = std::min(caret_, text_.size());
}

void GTextInput::SetPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    MarkChanged();
}

void GTextInput::SetPassword(bool on) {
    password_ = on;
    MarkChanged();
}

// The pattern lists characters and ranges, and a leading ^ turns it round. With "^a-c", b matches
// and is refused, while z is accepted. A ^ on its own, or a dash at the end, stands for itself.
bool GTextInput::Accepts(char32_t cp) const {
    if (cp < 0x20) return false;
    if (restrict_.empty()) return true;
    std::string_view pattern = restrict_;
    bool negate = false;
    if (pattern.front() == '^' && pattern.size() > 1) {
        negate = true;
        pattern.remove_prefix(1);
    }
    bool match = false;
    for (size_t pos = 0; pos < pattern.size() && !match;) {
        size_t length = 1;
        const char32_t from = Utf8Text::Decode(pattern, pos, length);
        pos += length;
        char32_t to = from;
        if (pos + 1 < pattern.size() && pattern[pos] == '-') {
            to = Utf8Text::Decode(pattern, pos + 1, length);
            pos += 1 + length;
        }
        match = cp >= from && cp <= to;
    }
    return match != negate;
}

int GTextInput::caretPosition() const {
    return static_cast<int>(Utf8Text::Count(std::string_view(text_).substr(0, caret_)));
}

// Steps over whole characters, so the caret lands between them. A negative position gives the
// start and one past the end gives the end.
void GTextInput::SetCaretPosition(int position) {
    size_t pos = 0;
    for (int i = 0; i < position && pos < text_.size(); ++i)
        pos = Utf8Text::Next(text_, pos);
    caret_ = pos;
    blink_ = 0;
}

void GTextInput::InsertText(std::string_view utf8) {
    if (!editable_) return;
    size_t count = Utf8Text::Count(text_);
    std::string accepted;
    for (size_t pos = 0; pos < utf8.size();) {
        size_t length = 1;
        const char32_t cp = Utf8Text::Decode(utf8, pos, length);
        pos += length;
        if (!Accepts(cp)) continue;
        // Refused characters are skipped without using up the limit. With a limit of 5 and "abc"
        // in place, inserting "12345" adds only "12".
        if (maxLength_ > 0 && count >= static_cast<size_t>(maxLength_)) break;
        Utf8Text::Append(accepted, cp);
        ++count;
    }
    if (accepted.empty()) return;
    std::string text = text_;
    text.insert(caret_, accepted);
    // Taken before the text changes, so the caret ends up behind the inserted part: "12" put after
    // the a of "abc" gives "a12bc" with the caret at 3.
    const size_t caret = caret_ + accepted.size();
    GTextField::SetText(text);
    caret_ = caret;
    Edited();
}

bool GTextInput::HandleKey(int key) {
    if (!focused_) return false;
    const size_t old = caret_;
    switch (key) {
        case Key::Backspace:
            // The key counts as handled even when there is nothing to delete.
            if (!editable_ || caret_ == 0) return true;
            {
                const size_t from = Utf8Text::Previous(text_, caret_);
                std::string text = text_;
                text.erase(from, caret_ - from);
                GTextField::SetText(text);
                caret_ = from;
                Edited();
            }
            return true;
        case Key::Delete:
            if (!editable_ || caret_ >= text_.size()) return true;
            {
                std::string text = text_;
                text.erase(caret_, Utf8Text::Next(text_, caret_) - caret_);
                GTextField::SetText(text);
                Edited();
            }
            return true;
        case Key::Left:
            caret_ = Utf8Text::Previous(text_, caret_);
            break;
        case Key::Right:
            caret_ = Utf8Text::Next(text_, caret_);
            break;
        case Key::Home:
            caret_ = 0;
            break;
        case Key::End:
            caret_ = text_.size();
            break;
        case Key::Enter: {
            // Holds the object while listeners run, as one of them may drop the last other
            // reference to it.
            auto keep = weak_from_this().lock();
            DispatchEvent(EventType::Submit);
            return true;
        }
        default:
            return false;
    }
    if (caret_ != old) blink_ = 0;
    return true;
}

// Call it once text and caret are both in place, because listeners run inside. Resetting blink_
// shows the caret at once.
void GTextInput::Edited() {
    blink_ = 0;
    auto keep = weak_from_this().lock();
    DispatchEvent(EventType::Changed);
}

void GTextInput::HandleFocus(bool focused) {
    if (focused == focused_) return;
    // Must be set before MarkChanged, since VisibleText uses it to choose between prompt and text.
    focused_ = focused;
    if (focused) caret_ = text_.size();
    blink_ = 0;
    MarkChanged();
    UIContext::NotifyTextInput(focused);
    auto keep = weak_from_this().lock();
    DispatchEvent(focused ? EventType::FocusIn : EventType::FocusOut);
}

std::string GTextInput::VisibleText() const {
    if (text_.empty() && !focused_) return prompt_;
    if (!password_) return display_;
    // One star for each character, not each byte, so a two-byte letter does not show as two.
    return std::string(Utf8Text::Count(display_), '*');
}

void GTextInput::Advance(float dt) {
    GTextField::Advance(dt);
    // The phase runs from 0 to 1 second, and the caret is drawn during the first half.
    if (focused_) blink_ = std::fmod(blink_ + dt, 1.0f);
}

void GTextInput::DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha,
                          bool grayed) {
    // The same test as in VisibleText, so that the half alpha falls on the prompt and not on real
    // text.
    const bool showingPrompt = text_.empty() && !focused_;
    GTextField::DrawSelf(context, transform, showingPrompt ? alpha * 0.5f : alpha, grayed);
    if (!focused_ || blink_ >= 0.5f || context.rasterizer() == nullptr) return;
    // The caret: a thin bar after the characters before the edit position.
    const Platform::TextRasterizer::Style style = BaseStyle();
    const size_t before = Utf8Text::Count(std::string_view(text_).substr(0, caret_));
    std::string prefix;
    if (password_) {
        // The measured prefix must match what is drawn, so a password is measured as stars;
        // otherwise the caret would drift away from them.
        prefix.assign(before, '*');
    } else {
        prefix = text_.substr(0, caret_);
    }
    const float caretX = prefix.empty() ? 0 : context.rasterizer()->Measure(prefix, style).x;
    const float lineHeight = context.rasterizer()->LineHeight(style);
    const TextLayout& lines = layout();
    const float x = lines.LineX(0, width_, align_, 1) + caretX;
    const float y = lines.BlockOffset(width_, height_, vAlign_, 1).y;
    context.FillRect(transform, {x, y, 2, lineHeight}, color_, alpha, grayed);
}

}  // namespace Toolkit
