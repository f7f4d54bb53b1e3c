#pragma once

#include "platform/toolkit/GTextField.h"

namespace Toolkit {

// Text with markup for colour, size, bold, font and line breaks (see RichTextParser).
class GRichTextField : public GTextField {
  public:
    ObjectType objectType() const override { return ObjectType::RichText; }

  protected:
    void BuildSegments(std::vector<TextLayout::Segment>& out) const override;
};

}  // namespace Toolkit
