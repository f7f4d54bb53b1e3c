#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/RenderTypes.h"

namespace Platform {

// Turns one line of UTF-8 text into pixels. Fonts are named logically ("Normal",
// "yuanrou_ja"); the implementation maps names to font files and falls back to another font
// for glyphs the named one lacks. Line breaking and alignment belong to the caller.
class TextRasterizer {
  public:
    struct Style {
        std::string font = "Normal";
        int size = 24;  // pixels
        Color color{};
        bool bold = false;
        int outline = 0;  // pixels; 0 = none
        Color outlineColor{0, 0, 0, 255};
    };
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;  // straight RGBA rows
    };

    virtual ~TextRasterizer() = default;
    // Width and height of the line as Render would draw it.
    virtual Vec2 Measure(const std::string& utf8, const Style& style) = 0;
    virtual float LineHeight(const Style& style) = 0;
    virtual bool Render(const std::string& utf8, const Style& style, Image& out) = 0;
};

}  // namespace Platform
