/*
 * Turns the field's visible markup text into styled layout segments, using RichTextParser.
 */
#include "platform/toolkit/GRichTextField.h"

#include "platform/toolkit/RichTextParser.h"

namespace Toolkit {

void GRichTextField::BuildSegments(std::vector<TextLayout::Segment>& out) const {
    RichTextParser::Parse(VisibleText(), BaseStyle(), out);
}

}  // namespace Toolkit
