#pragma once

#include <string>

#include "framework/SDialog.h"

namespace Toolkit {
class GButton;
class GComponent;
class GList;
}  // namespace Toolkit

namespace Dialogs {

class LanguageSelectBtn;

// The settings: switches for music, sound effects, vibration and reduced motion (written to
// their preferences at once), the number notation of gold (letter units or scientific), the
// display language (a drop-down list of the supported languages; a pick
// re-lays every open screen in it), the privacy policy, the terms of use and a contact mail,
// and in test mode the way to the test tools. Every tap of the original rows but closing is
// reported; the display rows are not part of the settings' statistics.
class SettingDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "setting";
    static constexpr const char* kResName = "设置界面";
    static constexpr float kModalAlpha = 0.85f;
    // The index each tap reports ("c_setting").
    enum ClickIndex {
        kClickMusic = 1,
        kClickSound = 2,
        kClickShock = 3,
        kClickPrivacy = 4,
        kClickTerms = 5,
        kClickLanguage = 6,
        kClickContact = 7,
    };

    Toolkit::GComponent* btnMusic() const { return _btnMusic; }
    Toolkit::GComponent* btnSound() const { return _btnSound; }
    Toolkit::GComponent* btnShock() const { return _btnShock; }
    Toolkit::GComponent* btnMotion() const { return _btnMotion; }
    Toolkit::GComponent* btnNotation() const { return _btnNotation; }
    Toolkit::GButton* btnLanguage() const { return _btnLanguage; }
    Toolkit::GList* languageList() const { return _list; }
    bool isListShown() const;

  protected:
    float modalLayerAlpha() const override { return kModalAlpha; }
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

  private:
    void FindElements();
    void FillLanguageList();
    void SelectLanguage(const LanguageSelectBtn& entry);
    void RefreshLanguage();
    void RefreshSwitches();
    void ShowList(bool show);
    void OnTapLanguageBtn();
    // Reports the tap, flips one switch and closes the list.
    void Toggle(int clickIndex);
    void ToggleMotion();
    void ToggleNotation();
    // The save as a code on the clipboard, with a tip saying so.
    void ExportSave();
    // Static: the settings have closed by the time the test tools open.
    static void OpenTestTools();

    Toolkit::GComponent* _btnMusic = nullptr;
    Toolkit::GComponent* _btnSound = nullptr;
    Toolkit::GComponent* _btnShock = nullptr;
    Toolkit::GComponent* _btnMotion = nullptr;
    Toolkit::GComponent* _btnNotation = nullptr;
    Toolkit::GButton* _btnLanguage = nullptr;
    Toolkit::GList* _list = nullptr;
};

}  // namespace Dialogs
