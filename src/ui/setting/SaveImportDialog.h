#pragma once

#include <string>

#include "framework/SDialog.h"

namespace Dialogs {

// Loads a save code (made by the settings' Export) from the clipboard: the code is checked
// whole, what it holds is shown (when it was saved, the cat level, the gold), and only a last
// tap lets it replace this device's save. The code then waits in the data folder and the game
// starts again to load it, backing the replaced save up first; a bad code changes nothing.
class SaveImportDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "setting";
    static constexpr const char* kResName = "SaveImportDialog";

    // The checked code, empty until a paste reads one.
    const std::string& code() const { return _code; }

  protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

  private:
    void Paste();
    void Load();
    void SetChildText(const char* child, const std::string& text);
    std::string Localized(const char* key) const;

    std::string _code;
};

}  // namespace Dialogs
