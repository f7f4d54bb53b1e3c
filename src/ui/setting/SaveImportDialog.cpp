#include "ui/setting/SaveImportDialog.h"

#include <ctime>

#include "economy/BigInt.h"
#include "economy/BigIntUtil.h"
#include "features/transfer/SaveTransfer.h"
#include "framework/LanguageMgr.h"
#include "framework/Util.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GTextField.h"
#include "ui/BigTips.h"

namespace Dialogs {
namespace {
using Presenter::SaveTransfer;

const char* RefusalKey(SaveTransfer::Refusal refusal) {
    switch (refusal) {
        case SaveTransfer::Refusal::Empty:
            return "save_import_empty";
        case SaveTransfer::Refusal::NotACode:
            return "save_import_not_code";
        case SaveTransfer::Refusal::Damaged:
            return "save_import_damaged";
        case SaveTransfer::Refusal::Newer:
            return "save_import_newer";
        case SaveTransfer::Refusal::Unreadable:
            break;
    }
    return "save_import_unreadable";
}

std::string DateOf(int64_t unixTime) {
    std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) return "?";
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}
}  // namespace

void SaveImportDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Center);
}

void SaveImportDialog::OnEnter() {
    if (auto* state = contentPane() ? contentPane()->GetController("state") : nullptr)
        state->SetSelectedPage("paste");
    SetChildText("errorText", "");
}

void SaveImportDialog::InitTouchListener() {
    AddButtonClick("pasteBtn", [this] { Paste(); });
    AddButtonClick("okBtn", [this] { Load(); });
    AddButtonClick("node.closeBtn", [this] { Close(); });
}

std::string SaveImportDialog::Localized(const char* key) const {
    std::string text;
    if (!Master::LanguageMgr::Instance().GetTextByKey(key, text)) text = key;
    return text;
}

void SaveImportDialog::SetChildText(const char* child, const std::string& text) {
    if (auto* field = contentPane() ? contentPane()->GetChild(child) : nullptr)
        field->SetText(text);
}

void SaveImportDialog::Paste() {
    const std::string pasted = Platform::Engine::SystemClipboard().Text();
    const auto decoded = SaveTransfer::Decode(pasted);
    if (const auto* failure = std::get_if<SaveTransfer::Failure>(&decoded)) {
        // The code may be someone's whole save: only the reason is logged.
        Platform::Log::Info("save code refused: " + SaveTransfer::Describe(*failure));
        SetChildText("errorText", Localized(RefusalKey(failure->refusal)));
        return;
    }
    const auto& save = std::get<SaveTransfer::Save>(decoded);
    _code = pasted;
    Toolkit::GComponent* content = contentPane();
    if (!content) return;
    if (auto* found = dynamic_cast<Toolkit::GTextField*>(content->GetChild("foundText")))
        found->SetVar("date", DateOf(save.preview.exportedAt)).FlushVars();
    if (auto* level = dynamic_cast<Toolkit::GTextField*>(content->GetChild("levelText")))
        level->SetVar("level", std::to_string(save.preview.level)).FlushVars();
    const auto gold = BigInt::TryParse(save.preview.gold);
    SetChildText("goldText", gold ? BigIntUtil::ToShowStr(*gold) : save.preview.gold);
    if (auto* state = content->GetController("state")) state->SetSelectedPage("confirm");
}

void SaveImportDialog::Load() {
    if (_code.empty()) return;
    if (!SaveTransfer::Stage(Platform::Engine::DataDir(), _code)) {
        Master::Util::LogErrorLine("SaveImportDialog: the save code cannot be written to " +
                                   Platform::Engine::DataDir().string());
        SetChildText("errorText", Localized("save_import_unreadable"));
        if (auto* state = contentPane()->GetController("state")) state->SetSelectedPage("paste");
        return;
    }
    GameUi::BigTips::ShowTips(Localized("save_import_restart"));
    Close();
    // The game saves on its way out and loads the code at its next start.
    Platform::Application::Restart();
}

}  // namespace Dialogs
