#include "ui/setting/SettingDialog.h"

#include "features/transfer/SaveTransfer.h"
#include "framework/LanguageMgr.h"
#include "framework/SAudioManager.h"
#include "framework/SDataManager.h"
#include "framework/SDialogManager.h"
#include "framework/SDisplayPrefs.h"
#include "framework/SUIExtend.h"
#include "framework/SVibrationManager.h"
#include "framework/Util.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/GameTagHelper.h"
#include "shell/Player.h"
#include "ui/BigTips.h"
#include "ui/setting/LanguageSelectBtn.h"
#include "ui/setting/SaveImportDialog.h"
#include "ui/testtools/TestModeDialog.h"

namespace Dialogs {

using Master::Util;

namespace {

constexpr const char* kSwitch = "switch";
constexpr const char* kShowList = "showList";

void SetSwitch(Toolkit::GComponent* button, bool on) {
    Master::SUIExtend::ApplyControllerPage(button, kSwitch, on ? "up" : "down");
}

void Report(int clickIndex) {
    GameStatisticsHelper::instance().ClickSettingButton(clickIndex);
}

Toolkit::GComponent* ComAt(Toolkit::GComponent* root, std::string_view path) {
    Toolkit::GObject* child = root ? root->GetChildByPath(path) : nullptr;
    return child ? child->asCom() : nullptr;
}

}  // namespace

void SettingDialog::OnInit() {
    // The list's entries are made as LanguageSelectBtn.
    Toolkit::UIObjectFactory::Bind<LanguageSelectBtn>(LanguageSelectBtn::kUrl);
    SetContentWith(PkgName, kResName, FixMode::Center);
}

void SettingDialog::OnEnter() {
    FindElements();
    FillLanguageList();
    RefreshLanguage();
    RefreshSwitches();
    if (auto* test = contentPane() ? contentPane()->GetChild("testBtn") : nullptr)
        test->SetVisible(Util::IsTestMode);
}

void SettingDialog::FindElements() {
    Toolkit::GComponent* content = contentPane();
    _btnMusic = ComAt(content, "bgMusicLabel.switchBtn");
    _btnSound = ComAt(content, "soundLabel.switchBtn");
    _btnShock = ComAt(content, "shockLabel.switchBtn");
    _btnMotion = ComAt(content, "motionLabel.switchBtn");
    _btnNotation = ComAt(content, "notationLabel.notationBtn");
    Toolkit::GObject* language =
        content ? content->GetChildByPath("languageLabel.languageBtn") : nullptr;
    _btnLanguage = language ? language->asButton() : nullptr;
    Toolkit::GObject* list = _btnLanguage ? _btnLanguage->GetChild("list") : nullptr;
    _list = list ? list->asList() : nullptr;
    if (!_btnMusic || !_btnSound || !_btnShock || !_btnMotion || !_btnNotation || !_btnLanguage ||
        !_list)
        Util::LogErrorLine("SettingDialog: the screen lacks a switch or the language list");
}

void SettingDialog::FillLanguageList() {
    if (!_list) return;
    for (const auto& [key, name] : Master::LanguageMgr::supportTypes()) {
        auto* entry = dynamic_cast<LanguageSelectBtn*>(_list->AddItemFromPool());
        if (!entry) {
            Util::LogErrorLine(
                "SettingDialog: the language list's entries are not LanguageSelectBtn");
            return;
        }
        entry->Init(key, name);
        entry->OnClick([this, entry](Toolkit::EventContext&) { SelectLanguage(*entry); }, this);
    }
    _list->ResizeToFit(_list->numChildren());
    // A pick keeps the list open and a tap between the entries does nothing: taps on the list
    // and on its ground never reach the language button around them.
    for (Toolkit::GObject* area :
         {static_cast<Toolkit::GObject*>(_list), _btnLanguage->GetChild("listBg")}) {
        if (area)
            area->On(
                Toolkit::EventType::Click,
                [](Toolkit::EventContext& context) { context.StopPropagation(); }, this);
    }
}

void SettingDialog::InitTouchListener() {
    AddButtonClick(_btnMusic, [this] { Toggle(kClickMusic); });
    AddButtonClick(_btnSound, [this] { Toggle(kClickSound); });
    AddButtonClick(_btnShock, [this] { Toggle(kClickShock); });
    AddButtonClick(_btnMotion, [this] { ToggleMotion(); });
    AddButtonClick(_btnNotation, [this] { ToggleNotation(); });
    AddButtonClick(_btnLanguage, [this] { OnTapLanguageBtn(); });
    AddButtonClick("saveLabel.exportBtn", [this] {
        ExportSave();
        ShowList(false);
    });
    AddButtonClick("saveLabel.importBtn", [this] {
        ShowList(false);
        Master::SDialogManager::instance().OpenDialog<SaveImportDialog>();
    });
    AddButtonClick("privacyBtn", [this] {
        Report(kClickPrivacy);
        GameTagHelper::instance().Jump2PrivacyCenter();
        ShowList(false);
    });
    AddButtonClick("termsBtn", [this] {
        Report(kClickTerms);
        GameTagHelper::instance().Jump2TermsUseCenter();
        ShowList(false);
    });
    AddButtonClick("contactBtn", [this] {
        Report(kClickContact);
        GameTagHelper::instance().Jump2Email();
        ShowList(false);
    });
    AddButtonClick("node.closeBtn", [this] { Close(); });
    if (Util::IsTestMode) {
        AddButtonClick("testBtn", [this] {
            Close();
            OpenTestTools();
        });
    }
}

void SettingDialog::ExportSave() {
    // What the game holds in memory goes into the store first, so the code is the save as
    // it is now.
    Master::SDataManager::SaveAllAndFlush();
    const std::string code = Presenter::SaveTransfer::Export(
        Platform::Engine::Prefs(), static_cast<int64_t>(Platform::Engine::Clock().WallClock()));
    std::string text;
    const bool copied = Platform::Engine::SystemClipboard().SetText(code);
    Master::LanguageMgr::Instance().GetTextByKey(copied ? "save_export_done" : "save_export_failed",
                                                 text);
    GameUi::BigTips::ShowTips(text);
}

void SettingDialog::Toggle(int clickIndex) {
    Report(clickIndex);
    if (clickIndex == kClickShock) {
        if (auto* vibration = Master::SVibrationManager::instance())
            vibration->SetVibrationOpen(!vibration->isVibrationOpen());
    } else if (auto* audio = Master::SAudioManager::instance()) {
        if (clickIndex == kClickMusic)
            audio->SetMusicOpen(!audio->isMusicOpen());
        else
            audio->SetSoundOpen(!audio->isSoundOpen());
    }
    ShowList(false);
    RefreshSwitches();
}

void SettingDialog::ToggleMotion() {
    Master::SDisplayPrefs::SetReduceMotion(!Master::SDisplayPrefs::isReduceMotion());
    ShowList(false);
    RefreshSwitches();
}

void SettingDialog::ToggleNotation() {
    using Master::SDisplayPrefs;
    SDisplayPrefs::SetNotation(SDisplayPrefs::notation() == SDisplayPrefs::Notation::Letters
                                   ? SDisplayPrefs::Notation::Scientific
                                   : SDisplayPrefs::Notation::Letters);
    ShowList(false);
    RefreshSwitches();
    // The gold texts on the screens below show the new notation at once.
    if (Player::HasInstance()) Player::gameListener().EmitEvent(GameEventType::OnGoldChanged);
}

void SettingDialog::RefreshSwitches() {
    // Without the managers (no player on the stage) the switches show the defaults: on.
    const auto* audio = Master::SAudioManager::instance();
    const auto* vibration = Master::SVibrationManager::instance();
    SetSwitch(_btnMusic, !audio || audio->isMusicOpen());
    SetSwitch(_btnSound, !audio || audio->isSoundOpen());
    SetSwitch(_btnShock, !vibration || vibration->isVibrationOpen());
    SetSwitch(_btnMotion, Master::SDisplayPrefs::isReduceMotion());
    Master::SUIExtend::ApplyControllerPage(
        _btnNotation, "notation",
        Master::SDisplayPrefs::notation() == Master::SDisplayPrefs::Notation::Scientific
            ? "scientific"
            : "letters");
}

void SettingDialog::OnTapLanguageBtn() {
    if (isListShown()) {
        ShowList(false);
        return;
    }
    Report(kClickLanguage);
    ShowList(true);
}

bool SettingDialog::isListShown() const {
    const Toolkit::Controller* c = _btnLanguage ? _btnLanguage->GetController(kShowList) : nullptr;
    return c != nullptr && c->selectedPage() == "show";
}

void SettingDialog::ShowList(bool show) {
    Master::SUIExtend::ApplyControllerPage(_btnLanguage, kShowList, show ? "show" : "hide");
}

void SettingDialog::SelectLanguage(const LanguageSelectBtn& entry) {
    // The language manager re-lays every registered screen in the new language at once.
    Master::LanguageMgr::SetCurLanguageKey(entry.languageKey());
    RefreshLanguage();
}

void SettingDialog::RefreshLanguage() {
    if (_btnLanguage) _btnLanguage->SetTitle(Master::LanguageMgr::curLanguageName());
    if (!_list) return;
    const std::string& current = Master::LanguageMgr::curLanguageKey();
    for (int i = 0; i < _list->numChildren(); ++i) {
        if (auto* entry = dynamic_cast<LanguageSelectBtn*>(_list->GetChildAt(i)))
            entry->SetSelect(entry->languageKey() == current);
    }
}

void SettingDialog::OpenTestTools() {
    Master::SDialogManager::instance().OpenDialog<TestModeDialog>();
}

}  // namespace Dialogs
