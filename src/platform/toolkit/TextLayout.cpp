#include "platform/toolkit/TextLayout.h"

#include <algorithm>

#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/toolkit/DrawContext.h"
#include "platform/toolkit/Utf8Text.h"

namespace Toolkit {
namespace {

bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t';
}

}  // namespace

void TextLayout::Clear() {
    runs_.clear();
    lines_.clear();
    width_ = height_ = 0;
    cursorX_ = 0;
}

void TextLayout::NewLine(float minHeight) {
    Line& line = lines_.back();
    line.width = cursorX_;
    line.height = std::max(line.height, minHeight);
    lines_.push_back({line.y + line.height + lineSpacing_, 0, 0});
    cursorX_ = 0;
}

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

void TextLayout::Build(const std::vector<Segment>& segments, Platform::TextRasterizer* rasterizer,
                       float wrapWidth, float lineSpacing) {
    Clear();
    rasterizer_ = rasterizer;
    lineSpacing_ = lineSpacing;
    lines_.push_back({});
    if (rasterizer == nullptr) return;
    float lastLineHeight = 0;
    for (const Segment& segment : segments) {
        const float lineHeight = rasterizer->LineHeight(segment.style);
        auto measure = [&](std::string_view s) {
            return rasterizer->Measure(std::string(s), segment.style).x;
        };
        std::string_view rest = segment.text;
        while (true) {
            const size_t newline = rest.find('\n');
            std::string_view piece = rest.substr(0, newline);
            while (!piece.empty()) {
                const float full = measure(piece);
                if (wrapWidth <= 0 || cursorX_ + full <= wrapWidth) {
                    AddRun(std::string(piece), segment.style, full, lineHeight);
                    break;
                }
                // The longest prefix that fits, preferably ending at a break opportunity.
                size_t fitEnd = 0;
                size_t breakEnd = 0;
                size_t breakResume = 0;
                for (size_t pos = 0; pos < piece.size();) {
                    size_t length = 1;
                    const char32_t cp = Utf8Text::Decode(piece, pos, length);
                    const size_t next = pos + length;
                    if (IsSpace(cp)) {
                        breakEnd = pos;
                        breakResume = next;
                    } else if (Utf8Text::BreaksAnywhere(cp) && pos > 0) {
                        breakEnd = pos;
                        breakResume = pos;
                    }
                    if (cursorX_ + measure(piece.substr(0, next)) > wrapWidth) break;
                    fitEnd = next;
                    if (Utf8Text::BreaksAnywhere(cp)) {
                        breakEnd = next;
                        breakResume = next;
                    }
                    pos = next;
                }
                size_t end = breakEnd > 0 ? breakEnd : 0;
                size_t resume = breakEnd > 0 ? breakResume : 0;
                if (end == 0) {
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
                while (!head.empty() && IsSpace(static_cast<unsigned char>(head.back()))) {
                    head.remove_suffix(1);
                }
                AddRun(std::string(head), segment.style, measure(head), lineHeight);
                piece.remove_prefix(resume);
                while (!piece.empty() && IsSpace(static_cast<unsigned char>(piece.front()))) {
                    piece.remove_prefix(1);
                }
                if (!piece.empty()) NewLine(lineHeight);
            }
            if (newline == std::string_view::npos) break;
            NewLine(lineHeight);
            rest.remove_prefix(newline + 1);
        }
        lastLineHeight = lineHeight;
    }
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

std::string TextLayout::LineText(int line) const {
    std::string text;
    for (const auto& run : runs_) {
        if (run.line == line) text += run.text;
    }
    return text;
}

float TextLayout::LineX(int line, float boxWidth, TextAlign align, float scale) const {
    if (line < 0 || line >= lineCount()) return 0;
    const float w = lines_[static_cast<size_t>(line)].width * scale;
    if (align == TextAlign::Center) return (boxWidth - w) / 2;
    if (align == TextAlign::Right) return boxWidth - w;
    return 0;
}

float TextLayout::LineY(int line) const {
    if (line < 0 || line >= lineCount()) return 0;
    return lines_[static_cast<size_t>(line)].y;
}

float TextLayout::LineHeight(int line) const {
    if (line < 0 || line >= lineCount()) return 0;
    return lines_[static_cast<size_t>(line)].height;
}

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
        const auto tw = static_cast<float>(run.texture->width());
        const auto th = static_cast<float>(run.texture->height());
        context.DrawTexture(*run.texture, {0, 0, tw, th}, m, {x, y, tw * scale, th * scale},
                            {255, 255, 255, 255}, alpha, grayed);
    }
}

}  // namespace Toolkit
