#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/TextRasterizer.h"
#include "platform/toolkit/GObject.h"
#include "platform/toolkit/TextLayout.h"
#include "platform/toolkit/UITypes.h"

namespace Toolkit {

struct TextData;

// A text in one named font. With template variables on, "{name=default}" (or "{name}")
// shows the value set with SetVar, else the default. Layout happens when the text or its
// style changes; the pictures of the lines are made on the next draw and then reused.
class GTextField : public GObject {
  public:
    GTextField() { leafAdvance_ = true; }
    ObjectType objectType() const override { return ObjectType::Text; }

    void Setup(const TextData& data);

    std::string text() const override { return text_; }
    void SetText(std::string_view text) override;
    // The text as shown (variables replaced).
    const std::string& displayText() const { return display_; }

    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    Platform::Color color() const override { return color_; }
    void SetColor(Platform::Color color) override;
    bool bold() const { return bold_; }
    void SetBold(bool bold);
    void SetOutline(int size, Platform::Color color);
    TextAlign align() const { return align_; }
    void SetAlign(TextAlign align) { align_ = align; }
    VertAlign verticalAlign() const { return vAlign_; }
    void SetVerticalAlign(VertAlign align) { vAlign_ = align; }
    AutoSize autoSize() const { return autoSize_; }
    void SetAutoSize(AutoSize autoSize);
    bool singleLine() const { return singleLine_; }
    void SetSingleLine(bool single);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    bool templateVars() const { return templateVars_; }
    void SetTemplateVars(bool on);
    // Sets a variable (and turns template variables on); the text updates at FlushVars.
    GTextField& SetVar(std::string_view name, std::string_view value);
    void FlushVars();
    void ClearVars();
    // Replaces "{name=default}" from a list of variables.
    static std::string ApplyTemplate(std::string_view text,
                                     const std::vector<std::pair<std::string, std::string>>& vars);

    float textWidth();
    float textHeight();
    const TextLayout& layout();

    // The style runs of the text are made from.
    Platform::TextRasterizer::Style BaseStyle() const;

  protected:
    void DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha,
                  bool grayed) override;
    void HandleSizeChanged(float oldWidth, float oldHeight) override;
    // What is laid out: the plain text in one style; rich text splits it by markup.
    virtual void BuildSegments(std::vector<TextLayout::Segment>& out) const;
    // The text that goes to layout (input text shows its prompt or masks a password).
    virtual std::string VisibleText() const { return display_; }
    void MarkChanged();
    void EnsureLayout();
    float shrinkScale() const { return shrinkScale_; }

    std::string text_;
    std::string display_;
    std::string font_;
    int fontSize_ = 24;
    Platform::Color color_{0, 0, 0, 255};
    bool bold_ = false;
    int outline_ = 0;
    Platform::Color outlineColor_{0, 0, 0, 255};
    TextAlign align_ = TextAlign::Left;
    VertAlign vAlign_ = VertAlign::Top;
    AutoSize autoSize_ = AutoSize::Both;
    bool singleLine_ = false;
    float lineSpacing_ = 3;

  private:
    void UpdateDisplay();

    bool templateVars_ = false;
    std::vector<std::pair<std::string, std::string>> vars_;
    TextLayout layout_;
    std::vector<TextLayout::Segment> segments_;
    bool dirty_ = true;
    bool sizing_ = false;
    uint32_t fontGeneration_ = 0;
    float shrinkScale_ = 1;
};

}  // namespace Toolkit
