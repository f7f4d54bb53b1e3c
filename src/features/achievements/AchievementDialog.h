#pragma once

#include "framework/SDialog.h"

namespace Toolkit {
class GList;
}

namespace Dialogs {

// The achievement list: one AchievementNode per configured achievement. While the
// achievement guide is due it scrolls to the guide's entry, holds the list still until the
// player has claimed there, and hands over to the guide's closing message when it closes.
class AchievementDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "achievement";
    static constexpr const char* kResName = "弹窗-成就";
    // The entry the guide scrolls to the top (one less when the first entry is hidden).
    static constexpr int kGuideTopItem = 3;

    Toolkit::GList* list() const { return _list; }
    // The first achievement is left out of the list (iOS without real money).
    bool hideFirstItem() const { return _hideFirstItem; }
    bool isGuide1006() const { return _isGuide1006; }

  protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

  private:
    void FillList();
    void StartGuide();
    void ReleaseList();

    Toolkit::GList* _list = nullptr;
    bool _hideFirstItem = false;
    bool _isGuide1006 = false;
};

}  // namespace Dialogs
