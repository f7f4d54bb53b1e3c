#include "ui/setting/LanguageSelectBtn.h"

#include "framework/SUIExtend.h"
#include "platform/toolkit/Controller.h"

namespace Dialogs {

void LanguageSelectBtn::Init(const std::string& key, const std::string& name) {
    _languageKey = key;
    _languageName = name;
    SetTitle(name);
    if (auto* title2 = GetChild("title2")) title2->SetText(name);
    SetName("lang_" + key);
}

void LanguageSelectBtn::SetSelect(bool selected) {
    Master::SUIExtend::ApplyControllerPage(this, "isSelect", selected ? "yes" : "no");
}

bool LanguageSelectBtn::isSelect() const {
    const Toolkit::Controller* c = GetController("isSelect");
    return c != nullptr && c->selectedPage() == "yes";
}

}  // namespace Dialogs
