#include "shell/LoadingPrivacyDialog.h"

#include "sdk/GameTagHelper.h"

namespace Dialogs {

void LoadingPrivacyDialog::OnInit() {
    SetContentWith("loading", "确认界面", FixMode::Center);
}

void LoadingPrivacyDialog::InitTouchListener() {
    // Copies: a callback may clear or replace the callbacks while it runs.
    AddButtonClick("m_btnNo", [this] {
        if (auto cancel = onCancelEnter) cancel();
        Close();
    });
    AddButtonClick("m_btnYes", [this] {
        if (auto confirm = onConfirmEnter) confirm();
        Close();
    });
    AddButtonClick("content.policyBtn", [] { GameTagHelper::instance().Jump2PrivacyCenter(); });
    AddButtonClick("content.termsBtn", [] { GameTagHelper::instance().Jump2TermsUseCenter(); });
}

}  // namespace Dialogs
