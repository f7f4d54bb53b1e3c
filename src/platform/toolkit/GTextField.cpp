/*
 * Keeps a text with its style and turns it into a layout that is rebuilt only when needed. The
 * source text passes through the template variables into display_, then into styled segments, then
 * into layout_, which drawing and measuring share. Setters that affect the layout mark it dirty,
 * and EnsureLayout does the rebuild and, depending on the auto-size mode, resizes the object or
 * works out a shrink scale.
 */
#include "platform/toolkit/GTextField.h"

#include <algorithm>

#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIPackage.h"

namespace Toolkit {

// Fills the fields directly instead of through the setters, so the whole style costs one layout at
// the end. Variables set earlier stay in place.
void GTextField::Setup(const TextData& d) {
    font_ = d.font;
    fontSize_ = d.size;
    color_ = d.color;
    bold_ = d.bold;
    outline_ = d.outline;
    outlineColor_ = d.outlineColor;
    align_ = d.align;
    vAlign_ = d.vAlign;
    autoSize_ = d.autoSize;
    singleLine_ = d.singleLine;
    lineSpacing_ = d.lineSpacing;
    templateVars_ = d.templateVars;
    text_ = d.text;
    UpdateDisplay();
}

void GTextField::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = std::string(text);
    UpdateDisplay();
    UpdateGear(GearText);
}

void GTextField::UpdateDisplay() {
    display_ = templateVars_ ? ApplyTemplate(text_, vars_) : text_;
    MarkChanged();
}

// May lay out at once, which calls the virtual BuildSegments and VisibleText, so a subclass must
// store its new state before calling this. Without a rasterizer the text just stays dirty.
void GTextField::MarkChanged() {
    dirty_ = true;
    // Sizes follow the text at once, so code can place things by it.
    if (UIContext::rasterizer() != nullptr) EnsureLayout();
}

void GTextField::SetFont(std::string font) {
    if (font == font_) return;
    font_ = std::move(font);
    MarkChanged();
}

void GTextField::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    MarkChanged();
}

void GTextField::SetColor(Platform::Color color) {
    // The colour is part of the segment style, so a new one needs a new layout. The gear is
    // updated even when the colour is the same.
    if (color.r != color_.r || color.g != color_.g || color.b != color_.b || color.a != color_.a) {
        color_ = color;
        MarkChanged();
    }
    UpdateGear(GearColor);
}

void GTextField::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    MarkChanged();
}

void GTextField::SetOutline(int size, Platform::Color color) {
    outline_ = size;
    outlineColor_ = color;
    MarkChanged();
}

void GTextField::SetAutoSize(AutoSize autoSize) {
    if (autoSize == autoSize_) return;
    autoSize_ = autoSize;
    MarkChanged();
}

void GTextField::SetSingleLine(bool single) {
    if (single == singleLine_) return;
    singleLine_ = single;
    MarkChanged();
}

void GTextField::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    MarkChanged();
}

void GTextField::SetTemplateVars(bool on) {
    if (on == templateVars_) return;
    templateVars_ = on;
    UpdateDisplay();
}

// Leaves display_ alone, so several variables can be chained and cost one layout at FlushVars.
// Setting a name again replaces its value.
GTextField& GTextField::SetVar(std::string_view name, std::string_view value) {
    templateVars_ = true;
    for (auto& [key, v] : vars_) {
        if (key == name) {
            v = std::string(value);
            return *this;
        }
    }
    vars_.emplace_back(std::string(name), std::string(value));
    return *this;
}

void GTextField::FlushVars() {
    UpdateDisplay();
}

void GTextField::ClearVars() {
    vars_.clear();
    UpdateDisplay();
}

// With hp set to 7 and max not set, "HP {hp=10}/{max}" gives "HP 7/". Inserted values are not
// scanned again, so braces inside a value stay as they are.
std::string GTextField::ApplyTemplate(
    std::string_view text, const std::vector<std::pair<std::string, std::string>>& vars) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('{', pos);
        if (open == std::string_view::npos) break;
        const size_t close = text.find('}', open + 1);
        // An opening brace without a closing one ends the scan, and the rest of the text is copied
        // unchanged below.
        if (close == std::string_view::npos) break;
        out.append(text.substr(pos, open - pos));
        const std::string_view inner = text.substr(open + 1, close - open - 1);
        const size_t eq = inner.find('=');
        // Without an equals sign eq is npos, so the name is everything between the braces and the
        // fallback is empty.
        const std::string_view name = inner.substr(0, eq);
        const std::string_view fallback =
            eq == std::string_view::npos ? std::string_view{} : inner.substr(eq + 1);
        auto it = std::find_if(vars.begin(), vars.end(),
                               [name](const auto& v) { return v.first == name; });
        out.append(it != vars.end() ? std::string_view(it->second) : fallback);
        pos = close + 1;
    }
    out.append(text.substr(pos));
    return out;
}

Platform::TextRasterizer::Style GTextField::BaseStyle() const {
    Platform::TextRasterizer::Style style;
    style.font = font_.empty() ? UIContext::defaultFont() : font_;
    style.size = fontSize_;
    style.color = color_;
    style.bold = bold_;
    style.outline = outline_;
    style.outlineColor = outlineColor_;
    // A package font names the rasterizer's font.
    if (font_.starts_with("ui://")) {
        const PackageItem* item = UIPackage::GetItemByURL(font_);
        // A URL that leads to no item, or to one that is not a font, falls back to the default
        // font.
        style.font =
            item != nullptr && item->type == ItemType::Font ? item->face : UIContext::defaultFont();
    }
    return style;
}

void GTextField::BuildSegments(std::vector<TextLayout::Segment>& out) const {
    out.push_back({VisibleText(), BaseStyle()});
}

void GTextField::EnsureLayout() {
    // A new font generation forces a rebuild even when neither text nor style has changed.
    if (!dirty_ && fontGeneration_ == UIContext::fontGeneration()) return;
    dirty_ = false;
    fontGeneration_ = UIContext::fontGeneration();
    segments_.clear();
    BuildSegments(segments_);
    const bool wrap =
        !singleLine_ && (autoSize_ == AutoSize::None || autoSize_ == AutoSize::Height);
    layout_.Build(segments_, UIContext::rasterizer(), wrap ? width_ : 0, lineSpacing_);
    shrinkScale_ = 1;
    // While this is set, HandleSizeChanged does not mark the text dirty again, so fitting the
    // object to its text cannot start another layout.
    sizing_ = true;
    if (autoSize_ == AutoSize::Both) {
        SetSize(layout_.width(), layout_.height());
    } else if (autoSize_ == AutoSize::Height) {
        SetSize(width_, layout_.height());
    } else if (autoSize_ == AutoSize::Shrink && layout_.width() > 0 && layout_.height() > 0) {
        // Text is only made smaller, never larger. A layout of 200 x 40 in a box of 100 x 30 gives
        // the smallest of 1, 0.5 and 0.75, so 0.5.
        shrinkScale_ =
            std::min({1.0f, width_ / layout_.width(), height_ / std::max(1.0f, layout_.height())});
    }
    sizing_ = false;
}

void GTextField::HandleSizeChanged(float oldWidth, float oldHeight) {
    // A new width rewraps the lines (and rescales shrinking text).
    if (!sizing_ && autoSize_ != AutoSize::Both) MarkChanged();
    GObject::HandleSizeChanged(oldWidth, oldHeight);
}

float GTextField::textWidth() {
    EnsureLayout();
    return layout_.width();
}

float GTextField::textHeight() {
    EnsureLayout();
    return layout_.height();
}

const TextLayout& GTextField::layout() {
    EnsureLayout();
    return layout_;
}

void GTextField::DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha,
                          bool grayed) {
    EnsureLayout();
    // Alignment is applied here and not in the layout, so changing it needs no rebuild.
    layout_.Draw(context, transform, width_, height_, align_, vAlign_, shrinkScale_, alpha, grayed);
}

}  // namespace Toolkit
