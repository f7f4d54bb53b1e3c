#pragma once

#include <string_view>
#include <vector>

#include "platform/toolkit/TextLayout.h"

namespace Toolkit {

// The markup of rich text: [color=#rrggbb]..[/color] (also #rrggbbaa), [size=30]..[/size],
// [b]..[/b], [font=name]..[/font] and [br] (or a line break). Tags nest; an unknown or
// malformed tag is shown as text; an unmatched closing tag is ignored.
class RichTextParser {
  public:
    static void Parse(std::string_view markup, const Platform::TextRasterizer::Style& base,
                      std::vector<TextLayout::Segment>& out);
    // "#rgb", "#rrggbb" or "#rrggbbaa".
    static bool ParseColor(std::string_view text, Platform::Color& color);
};

}  // namespace Toolkit
