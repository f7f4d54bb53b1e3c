#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/SDialog.h"
#include "platform/engine/RenderTypes.h"

namespace Toolkit {
class GButton;
class GList;
}  // namespace Toolkit

namespace Dialogs {

// The testers' screen: one button per state jump (balances, cat levels, nests, timers, online
// rewards, prize progress, the currency's country). Only in test mode; otherwise it opens
// empty. Opened by the settings' test button, key 1 and nothing else.
class TestModeDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "common";
    static constexpr const char* kResName = "测试界面弹窗";
    static constexpr const char* kBtnUrl = "ui://common/测试按钮";
    // The title keeps the colour of the package.
    static constexpr Platform::Color kDefaultColor{0, 0, 0, 0};
    static constexpr Platform::Color kMagenta{255, 0, 255, 255};
    static constexpr Platform::Color kYellow{255, 235, 4, 255};
    static constexpr Platform::Color kGreen{0, 255, 0, 255};
    static constexpr Platform::Color kRed{255, 0, 0, 255};

    // One button of the screen.
    struct TestBtn {
        std::string title;
        Platform::Color color;
        // The tap also closes the screen.
        bool onceClose;
        std::function<void()> action;
    };
    // The screen's buttons in their order; the first names the currency's country code.
    static std::vector<TestBtn> Buttons(const std::string& countryCode);
    // The button item with its title, coloured unless the colour is all zeros.
    static std::shared_ptr<Toolkit::GButton> CreateTestBtn(const std::string& title,
                                                           Platform::Color newColor);

    // Adds a button to the list: a tap runs callback, then closes the screen when onceClose.
    void AddTestBtn(const std::string& title, std::function<void()> callback, bool onceClose,
                    Platform::Color newColor = kDefaultColor);
    Toolkit::GList* listView() const { return _listView; }

  protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

  private:
    Toolkit::GList* _listView = nullptr;
};

}  // namespace Dialogs
