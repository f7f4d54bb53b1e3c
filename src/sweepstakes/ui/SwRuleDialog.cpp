/*
 * Shows the event's rule page, reporting its opening with the open type, filling in the contact
 * address and moving the layout clear of the notch.
 */
#include "sweepstakes/ui/SwRuleDialog.h"

#include "platform/toolkit/GTextField.h"
#include "sdk/GameTagHelper.h"
#include "sweepstakes/com/SwStatisHelper.h"

namespace Real::ui {

Toolkit::GObject* SwRuleDialog::closeButton() const {
    return contentPane() ? contentPane()->GetChild("m_btnClose") : nullptr;
}

void SwRuleDialog::InitData(const Args& args) {
    _openType = TryGetArgs<int>(args, 0, 1);
}

void SwRuleDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Full);
}

void SwRuleDialog::OnEnter() {
    com::SwStatisHelper::instance().OnRuleDialogShow(_openType);
    Toolkit::GComponent* pane = contentPane();
    if (!pane) return;
    auto& tags = GameTagHelper::instance();
    if (auto* text = pane->GetChildByPath("list.desc.text23"); text && text->asTextField())
        text->asTextField()->SetVar("email", tags.GetEmail()).FlushVars();
    const float notch = static_cast<float>(tags.GetNotchScreen());
    // From here on only the notch shift is left, so a screen without a notch can stop.
    if (notch <= 0) return;
    for (const char* name : {"topBg", "title"})
        if (auto* child = pane->GetChild(name)) child->SetY(child->y() + notch);
    if (auto* list = pane->GetChild("list")) {
        // Moved down and shortened by the same amount so the bottom edge stays put: y 100 and
        // height 900 with a notch of 40 become 140 and 860, both ending at 1000.
        list->SetY(list->y() + notch);
        list->SetHeight(list->height() - notch);
    }
}

void SwRuleDialog::InitTouchListener() {
    AddButtonClick("m_btnClose", [this] { Close(); });
    AddButtonClick("m_btnContact", [] { GameTagHelper::instance().Jump2EmailForReal(); });
}

}  // namespace Real::ui
