#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/TextRasterizer.h"
#include "platform/toolkit/Matrix2D.h"
#include "platform/toolkit/UITypes.h"

namespace Platform {
class Texture;
}

namespace Toolkit {

class DrawContext;

// Styled text broken into lines and runs. Runs are rasterised once, on first draw, and kept
// until the text, its style or the wrap width changes: an unchanged text costs one quad per
// run per frame.
class TextLayout {
  public:
    struct Segment {
        std::string text;
        Platform::TextRasterizer::Style style;
    };

    // wrapWidth <= 0 keeps lines whole.
    void Build(const std::vector<Segment>& segments, Platform::TextRasterizer* rasterizer,
               float wrapWidth, float lineSpacing);
    void Clear();
    float width() const { return width_; }
    float height() const { return height_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The text of each line, joined (tests and caret placement).
    std::string LineText(int line) const;

    // Draws into a box of the object's space, aligned, scaled by `scale` around the box's
    // top-left.
    void Draw(DrawContext& context, const Matrix2D& m, float boxWidth, float boxHeight,
              TextAlign align, VertAlign vAlign, float scale, float alpha, bool grayed);
    // Offset of the text block inside a box (for the caret).
    Platform::Vec2 BlockOffset(float boxWidth, float boxHeight, VertAlign vAlign,
                               float scale) const;
    float LineX(int line, float boxWidth, TextAlign align, float scale) const;
    float LineY(int line) const;
    float LineHeight(int line) const;

  private:
    struct Run {
        std::string text;
        Platform::TextRasterizer::Style style;
        int line = 0;
        float x = 0, y = 0, width = 0, height = 0;
        std::shared_ptr<Platform::Texture> texture;
        bool rendered = false;
    };
    struct Line {
        float y = 0, width = 0, height = 0;
    };
    void AddRun(std::string text, const Platform::TextRasterizer::Style& style, float width,
                float height);
    void NewLine(float minHeight);

    std::vector<Run> runs_;
    std::vector<Line> lines_;
    Platform::TextRasterizer* rasterizer_ = nullptr;
    float cursorX_ = 0;
    float lineSpacing_ = 0;
    float width_ = 0, height_ = 0;
};

}  // namespace Toolkit
