/*
 * Breaks styled text segments into lines of runs, places them, and draws each run as a textured
 * quad. Build does all measuring in unscaled units, with lines_.back() and cursorX_ as the shared
 * pen position that AddRun and NewLine move. Alignment and scale are applied only when drawing, so
 * changing them needs no new Build. Draw rasterizes a run the first time it is drawn, through the
 * rasterizer pointer kept from Build, which therefore has to stay valid until then.
 */
#include "platform/toolkit/TextLayout.h"

#include <algorithm>

#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/toolkit/DrawContext.h"
#include "platform/toolkit/LineBreak.h"
#include "platform/toolkit/Utf8Text.h"

namespace Toolkit {
namespace {

bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t';
}

}  // namespace

// Leaves lines_ empty, while AddRun and NewLine both write to lines_.back(), so a first line has
// to be pushed before either is called.
void TextLayout::Clear() {
    runs_.clear();
    lines_.clear();
    width_ = height_ = 0;
    cursorX_ = 0;
}

// Closes the current line and opens the next one below it: a line at y 0 with height 20 and
// spacing 4 puts the next at y 24. minHeight gives a line without runs its height.
void TextLayout::NewLine(float minHeight) {
    Line& line = lines_.back();
    line.width = cursorX_;
    line.height = std::max(line.height, minHeight);
    lines_.push_back({line.y + line.height + lineSpacing_, 0, 0});
    cursorX_ = 0;
}

// Appends at the pen and raises the line to its tallest run. The run's y is left for the end of
// Build, since a later, taller run can still change the line's height.
void TextLayout::AddRun(std::string text, const Platform::TextRasterizer::Style& style, float width,
                        float height) {
    Line& line = lines_.back();
    line.height = std::max(line.height, height);
    Run run;
    run.text = std::move(text);
    run.style = style;
    run.line = static_cast<int>(lines_.size()) - 1;
    run.x = cursorX_;
    run.width = width;
    run.height = height;
    cursorX_ += width;
    runs_.push_back(std::move(run));
}

namespace {

// Where a line may end inside a piece: the line keeps [0, end), the next starts at resume.
struct BreakAt {
    size_t end;
    size_t resume;
};

// The break opportunities in the part of a piece that fits the line (up to byte `fitEnd`),
// in order. A space breaks before itself unless the next word opens with a closing mark or
// the word before it ends with an opening one; CJK text breaks between characters the
// line-break rules allow.
void FindBreaks(std::string_view piece, size_t fitEnd, std::vector<BreakAt>& out) {
    out.clear();
    char32_t prev = 0;
    for (size_t pos = 0; pos < fitEnd;) {
        size_t length = 1;
        const char32_t cp = Utf8Text::Decode(piece, pos, length);
        // No break is reported at offset 0, so in Build an end of 0 can stand for "no break
        // found".
        if (pos > 0) {
            if (IsSpace(cp)) {
                // Looks past the whole row of spaces, so the next line starts at the word: "ab
                // cd" gives end 2 and resume 4. Testing prev keeps the second space from adding
                // another break.
                size_t after = pos;
                while (after < piece.size() && IsSpace(static_cast<unsigned char>(piece[after])))
                    ++after;
                size_t nextLength = 1;
                const char32_t next =
                    after < piece.size() ? Utf8Text::Decode(piece, after, nextLength) : 0;
                if (!IsSpace(prev) && !LineBreak::MayNotEndLine(prev) &&
                    !(next != 0 && LineBreak::MayNotStartLine(next))) {
                    out.push_back({pos, after});
                }
            } else if (LineBreak::MayBreakBetween(prev, cp)) {
                out.push_back({pos, pos});
            }
        }
        prev = cp;
        pos += length;
    }
}

size_t CountCharacters(std::string_view s) {
    size_t count = 0;
    for (size_t pos = 0; pos < s.size();) {
        size_t length = 1;
        count += LineBreak::IsCharacter(Utf8Text::Decode(s, pos, length)) ? 1 : 0;
        pos += length;
    }
    return count;
}

}  // namespace

void TextLayout::Build(const std::vector<Segment>& segments, Platform::TextRasterizer* rasterizer,
                       float wrapWidth, float lineSpacing) {
    Clear();
    rasterizer_ = rasterizer;
    lineSpacing_ = lineSpacing;
    // One line exists from here on, even for empty text or a null rasterizer, so lines_.back() is
    // valid throughout.
    lines_.push_back({});
    if (rasterizer == nullptr) return;
    float lastLineHeight = 0;
    std::vector<BreakAt> breaks;
    for (size_t s = 0; s < segments.size(); ++s) {
        const Segment& segment = segments[s];
        const float lineHeight = rasterizer->LineHeight(segment.style);
        auto measure = [&](std::string_view text) {
            return rasterizer->Measure(std::string(text), segment.style).x;
        };
        auto trimmedFront = [](std::string_view text) {
            while (!text.empty() && IsSpace(static_cast<unsigned char>(text.front())))
                text.remove_prefix(1);
            return text;
        };
        std::string_view rest = segment.text;
        while (true) {
            const size_t newline = rest.find('\n');
            // What follows this piece on its last line: nothing at a line break or at the end.
            const bool endsParagraph =
                newline != std::string_view::npos || s + 1 == segments.size();
            std::string_view piece = rest.substr(0, newline);
            while (!piece.empty()) {
                const float full = measure(piece);
                // A wrapWidth of 0 or less turns wrapping off; only '\n' then starts a new line.
                if (wrapWidth <= 0 || cursorX_ + full <= wrapWidth) {
                    AddRun(std::string(piece), segment.style, full, lineHeight);
                    break;
                }
                // The longest prefix that fits.
                size_t fitEnd = 0;
                // Each prefix is measured as a whole, behind what the line already holds, rather
                // than by adding up character widths.
                for (size_t pos = 0; pos < piece.size();) {
                    const size_t next = Utf8Text::Next(piece, pos);
                    if (cursorX_ + measure(piece.substr(0, next)) > wrapWidth) break;
                    fitEnd = next;
                    pos = next;
                }
                // A break may also stand right after the fitting prefix.
                FindBreaks(piece, std::min(piece.size(), Utf8Text::Next(piece, fitEnd)), breaks);
                while (!breaks.empty() && breaks.back().end > fitEnd)
                    breaks.pop_back();
                size_t end = 0;
                size_t resume = 0;
                if (!breaks.empty()) {
                    size_t chosen = breaks.size() - 1;
                    // The last line never holds a single character alone: when the rest
                    // would fit on one line that holds just one, the line before gives it
                    // its last part.
                    const std::string_view after =
                        trimmedFront(piece.substr(breaks[chosen].resume));
                    // With "aa bb c" where "aa bb" fits, the last break would leave "c" alone;
                    // stepping back one break gives "aa" and "bb c". This needs an earlier break,
                    // and the longer rest must itself fit on one line.
                    if (endsParagraph && chosen > 0 && measure(after) <= wrapWidth &&
                        CountCharacters(after) <= 1) {
                        const std::string_view longer =
                            trimmedFront(piece.substr(breaks[chosen - 1].resume));
                        if (measure(longer) <= wrapWidth) --chosen;
                    }
                    end = breaks[chosen].end;
                    resume = breaks[chosen].resume;
                }
                if (end == 0) {
                    // NewLine sets cursorX_ to 0, so the retry cannot come back here and the loop
                    // moves on.
                    if (cursorX_ > 0) {
                        // Nothing fits behind earlier runs: try again on a fresh line.
                        NewLine(lineHeight);
                        continue;
                    }
                    // A word longer than the line is cut; at least one character per line.
                    end = std::max(fitEnd, Utf8Text::Next(piece, 0));
                    resume = end;
                }
                std::string_view head = piece.substr(0, end);
                // Spaces at the end of a wrapped line would count in its width and shift centred
                // or right-aligned text.
                while (!head.empty() && IsSpace(static_cast<unsigned char>(head.back()))) {
                    head.remove_suffix(1);
                }
                AddRun(std::string(head), segment.style, measure(head), lineHeight);
                piece = trimmedFront(piece.substr(resume));
                if (!piece.empty()) NewLine(lineHeight);
            }
            if (newline == std::string_view::npos) break;
            // Passing lineHeight keeps blank lines visible: "a\n\nb" gives three lines, the middle
            // one with no run but full height.
            NewLine(lineHeight);
            rest.remove_prefix(newline + 1);
        }
        lastLineHeight = lineHeight;
    }
    // The last line never goes through NewLine, so its width is stored here.
    Line& last = lines_.back();
    last.width = cursorX_;
    // A line after a final line break is empty but still a line.
    if (last.height == 0 && lines_.size() > 1) last.height = lastLineHeight;
    for (auto& run : runs_) {
        const Line& line = lines_[static_cast<size_t>(run.line)];
        // Runs of one line share its bottom.
        run.y = line.y + line.height - run.height;
    }
    for (const auto& line : lines_)
        width_ = std::max(width_, line.width);
    height_ = lines_.back().y + lines_.back().height;
}

// Joins the runs as laid out, so spaces dropped at a wrap are missing; an unknown line gives an
// empty string.
std::string TextLayout::LineText(int line) const {
    std::string text;
    for (const auto& run : runs_) {
        if (run.line == line) text += run.text;
    }
    return text;
}

// boxWidth is already in drawn units while line widths are not, so only the width is scaled: width
// 100 at scale 0.5 in a box of 200 centres at 75. A line wider than the box gets a negative x
// unless aligned left.
float TextLayout::LineX(int line, float boxWidth, TextAlign align, float scale) const {
    if (line < 0 || line >= lineCount()) return 0;
    const float w = lines_[static_cast<size_t>(line)].width * scale;
    if (align == TextAlign::Center) return (boxWidth - w) / 2;
    if (align == TextAlign::Right) return boxWidth - w;
    return 0;
}

// Unscaled and measured from the top of the block; Draw multiplies by the scale and adds
// BlockOffset itself.
float TextLayout::LineY(int line) const {
    if (line < 0 || line >= lineCount()) return 0;
    return lines_[static_cast<size_t>(line)].y;
}

float TextLayout::LineHeight(int line) const {
    if (line < 0 || line >= lineCount()) return 0;
    return lines_[static_cast<size_t>(line)].height;
}

// The horizontal part stays 0 because LineX aligns each line by itself. A block taller than the
// box gets a negative y for Middle and Bottom, so it starts above the box.
Platform::Vec2 TextLayout::BlockOffset(float boxWidth, float boxHeight, VertAlign vAlign,
                                       float scale) const {
    (void)boxWidth;
    const float h = height_ * scale;
    if (vAlign == VertAlign::Middle) return {0, (boxHeight - h) / 2};
    if (vAlign == VertAlign::Bottom) return {0, boxHeight - h};
    return {0, 0};
}

void TextLayout::Draw(DrawContext& context, const Matrix2D& m, float boxWidth, float boxHeight,
                      TextAlign align, VertAlign vAlign, float scale, float alpha, bool grayed) {
    const Platform::Vec2 offset = BlockOffset(boxWidth, boxHeight, vAlign, scale);
    for (auto& run : runs_) {
        if (run.text.empty()) continue;
        if (!run.rendered) {
            // Set before the attempt, so a run that fails to render is skipped on later draws
            // instead of being tried again each frame.
            run.rendered = true;
            Platform::TextRasterizer::Image image;
            if (rasterizer_ != nullptr && rasterizer_->Render(run.text, run.style, image) &&
                image.width > 0 && image.height > 0) {
                run.texture =
                    context.renderer().CreateTexture(image.width, image.height, image.rgba);
            }
        }
        if (run.texture == nullptr) continue;
        const float x = LineX(run.line, boxWidth, align, scale) + run.x * scale;
        const float y = offset.y + run.y * scale;
        // The quad takes the texture's own size, not the measured run.width, so an image that
        // differs from the measurement is not stretched.
        const auto tw = static_cast<float>(run.texture->width());
        const auto th = static_cast<float>(run.texture->height());
        context.DrawTexture(*run.texture, {0, 0, tw, th}, m, {x, y, tw * scale, th * scale},
                            {255, 255, 255, 255}, alpha, grayed);
    }
}

}  // namespace Toolkit
