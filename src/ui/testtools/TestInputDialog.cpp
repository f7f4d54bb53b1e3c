#include "ui/testtools/TestInputDialog.h"

#include "framework/LanguageMgr.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextInput.h"

namespace Dialogs {

void TestInputDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Full);
    Toolkit::GObject* input = contentPane() ? contentPane()->GetChild("input") : nullptr;
    _input = input ? input->asTextInput() : nullptr;
    if (!_input) Master::Util::LogErrorLine("TestInputDialog: no input");
}

void TestInputDialog::OnEnter() {
    if (!_input) return;
    // A prompt is no text field, so the language table does not reach it by itself.
    std::string prompt;
    if (Master::LanguageMgr::Instance().GetTextByKey("test_country_prompt", prompt))
        _input->SetPrompt(prompt);
    // Ready to type at once, as a tester expects of a one-line entry.
    if (auto* stage = Toolkit::GRoot::instance()) stage->SetFocus(_input);
}

void TestInputDialog::InitTouchListener() {
    AddButtonClick("ok", [this] { OnInputSubmit(); });
    AddButtonClick("closeBtn", [this] { Close(); });
    if (_input)
        _input->On(
            Toolkit::EventType::Submit, [this](Toolkit::EventContext&) { OnInputSubmit(); }, this);
}

void TestInputDialog::OnClose() {
    // Keys go back to the game while the dialog fades out.
    auto* stage = Toolkit::GRoot::instance();
    if (stage && _input && stage->focus() == _input) stage->SetFocus(nullptr);
}

void TestInputDialog::OnInputSubmit() {
    // One answer per dialog, however many taps reach it while it closes.
    if (!isOpen()) return;
    const std::string text = _input ? _input->text() : std::string();
    if (auto callback = onInput) callback(text);
    Close();
}

}  // namespace Dialogs
