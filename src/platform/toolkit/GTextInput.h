#pragma once

#include <string>
#include <string_view>

#include "platform/toolkit/GTextField.h"

namespace Toolkit {

// An editable text. The stage gives it the focus when touched; while focused it takes text
// input and editing keys (backspace, delete, left, right, home, end; enter sends Submit).
// Every edit sends Changed. Lines do not wrap; a caret blinks at the edit position.
class GTextInput : public GTextField {
  public:
    GTextInput();
    ObjectType objectType() const override { return ObjectType::InputText; }

    void SetupInput(const TextData& data);
    void SetText(std::string_view text) override;

    const std::string& prompt() const { return prompt_; }
    void SetPrompt(std::string prompt);
    // Characters at most (0 = no limit).
    int maxLength() const { return maxLength_; }
    void SetMaxLength(int length) { maxLength_ = length; }
    // Allowed characters as ranges and single characters ("0-9a-fA-F", "^ " allows all but
    // space); empty allows everything.
    const std::string& restrict() const { return restrict_; }
    void SetRestrict(std::string pattern) { restrict_ = std::move(pattern); }
    bool Accepts(char32_t cp) const;
    bool password() const { return password_; }
    void SetPassword(bool on);
    bool editable() const { return editable_; }
    void SetEditable(bool on) { editable_ = on; }

    bool focused() const { return focused_; }
    // Caret position in characters.
    int caretPosition() const;
    void SetCaretPosition(int position);

    // Called by the stage.
    void InsertText(std::string_view utf8);
    bool HandleKey(int key);
    void HandleFocus(bool focused);

    void Advance(float dt) override;

  protected:
    std::string VisibleText() const override;
    void DrawSelf(DrawContext& context, const Matrix2D& transform, float alpha,
                  bool grayed) override;

  private:
    void Edited();

    std::string prompt_;
    int maxLength_ = 0;
    std::string restrict_;
    bool password_ = false;
    bool editable_ = true;
    bool focused_ = false;
    size_t caret_ = 0;  // bytes into text_
    float blink_ = 0;
};

}  // namespace Toolkit
