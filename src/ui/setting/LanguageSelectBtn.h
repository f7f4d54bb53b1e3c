#pragma once

#include <string>

#include "platform/toolkit/GButton.h"

namespace Dialogs {

// One entry of the settings' language list: a language shown by its own name ("title", and
// "title2" for the chosen look), ticked when it is the current one (controller "isSelect").
class LanguageSelectBtn : public Toolkit::GButton {
  public:
    static constexpr const char* kUrl = "ui://setting/btn_语言选项";

    void Init(const std::string& key, const std::string& name);
    void SetSelect(bool selected);
    bool isSelect() const;

    const std::string& languageKey() const { return _languageKey; }
    const std::string& languageName() const { return _languageName; }

  private:
    std::string _languageKey;
    std::string _languageName;
};

}  // namespace Dialogs
