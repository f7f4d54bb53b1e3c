/*
 * Asks for the account a cash-out goes to and passes it on through onSubmit. Each change of the
 * text runs Validate, which opens or blocks the confirm button, and OnSubmit checks the network
 * and the text once more before it closes the dialog and calls back. Closing with closeBtn does
 * not run the callback.
 */
#include "ui/redeem/RedeemInputDialog.h"

#include <regex>

#include "framework/Util.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/GTextInput.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/GameTagHelper.h"
#include "ui/BigTips.h"

namespace Dialogs {

bool RedeemInputDialog::IsValidAccount(std::string_view text) {
    static const std::regex kLength("^.{6,}$");
    static const std::regex kEmail(R"(^\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*$)");
    static const std::regex kDigits("^[0-9]*$");
    // The patterns backtrack: a pasted page of text is refused before they see it.
    if (text.size() > kMaxAccountLength) return false;
    const std::string t(text);
    return std::regex_match(t, kLength) &&
           (std::regex_match(t, kEmail) || std::regex_match(t, kDigits));
}

// The positions must match the OpenDialog call in RedeemDialog: the method first, then the flow's
// name.
void RedeemInputDialog::InitData(const Args& args) {
    _method = TryGetArgs<std::string>(args, 0, "");
    _from = TryGetArgs<std::string>(args, 1, "");
}

void RedeemInputDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Center);
    Toolkit::GComponent* content = contentPane();
    _input = content ? dynamic_cast<Toolkit::GTextInput*>(content->GetChild("inputText")) : nullptr;
    _okBtn = content ? content->GetChild("okBtn") : nullptr;
    if (!_input || !_okBtn) Master::Util::LogErrorLine("RedeemInputDialog: no inputText or okBtn");
}

void RedeemInputDialog::OnEnter() {
    if (auto* title = dynamic_cast<Toolkit::GTextField*>(
            contentPane() ? contentPane()->GetChild("title") : nullptr))
        title->SetVar("method", _method).FlushVars();
    if (_input)
        _input->On(
            Toolkit::EventType::Changed, [this](Toolkit::EventContext&) { Validate(); }, this);
    // No change event has come yet, so this first call sets the hint and the button for the text
    // as it stands.
    Validate();
    GameStatisticsHelper::instance().ShowRedeemMailInput(_from);
}

std::string RedeemInputDialog::CurrentText() const {
    return _input ? _input->text() : std::string();
}

void RedeemInputDialog::Validate() {
    const std::string text = CurrentText();
    if (auto* tips = contentPane() ? contentPane()->GetChild("emailTips") : nullptr)
        tips->SetVisible(text.empty());
    if (!_okBtn) return;
    const bool valid = IsValidAccount(text);
    _okBtn->SetGrayed(!valid);
    _okBtn->SetTouchable(valid);
}

void RedeemInputDialog::OnSubmit() {
    if (!GameTagHelper::instance().IsNetworkOk()) {
        GameUi::BigTips::ShowTips(Master::ResultCode::NetworkError);
        return;
    }
    const std::string text = CurrentText();
    // Repeats the button's rule, so a submit does not depend on the button's state being up to
    // date.
    if (!IsValidAccount(text)) return;
    // Close first: the callback may open the next dialog.
    auto submit = onSubmit;
    const int32_t submitTag = tag;
    Close();
    if (submit) submit(submitTag, text);
}

void RedeemInputDialog::InitTouchListener() {
    AddButtonClick("closeBtn", [this] { Close(); });
    AddButtonClick(_okBtn, [this] { OnSubmit(); });
}

}  // namespace Dialogs
