#pragma once

#include <functional>
#include <string>

#include "framework/SDialog.h"

namespace Toolkit {
class GTextInput;
}

namespace Dialogs {

// The test tools' one-line text entry: "ok" (or Enter) hands the text to onInput and
// closes; the close button closes without an answer.
class TestInputDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "common";
    static constexpr const char* kResName = "测试输入界面弹窗";

    // Runs with the submitted text (OnInputSubmit), when set.
    std::function<void(const std::string&)> onInput;

    Toolkit::GTextInput* input() const { return _input; }

  protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void OnClose() override;
    void InitTouchListener() override;

  private:
    void OnInputSubmit();

    Toolkit::GTextInput* _input = nullptr;
};

}  // namespace Dialogs
