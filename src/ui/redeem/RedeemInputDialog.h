#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/SDialog.h"

namespace Toolkit {
class GTextInput;
}

namespace Dialogs {

// Asks for the account a payout goes to: an e-mail address or a number of six characters or
// more. The typed text is handed to `onSubmit` only; it is never logged.
class RedeemInputDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "redeem";
    static constexpr const char* kResName = "弹窗_邮箱输入";

    // Whether `text` can be an account: at least six characters, and an e-mail address or
    // digits only.
    static bool IsValidAccount(std::string_view text);
    // Longer texts are refused (the input takes 64 characters).
    static constexpr size_t kMaxAccountLength = 128;

    int32_t tag = 0;
    std::function<void(int32_t tag, const std::string& text)> onSubmit;

    const std::string& method() const { return _method; }
    const std::string& from() const { return _from; }
    Toolkit::GTextInput* inputText() const { return _input; }

  protected:
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

  private:
    std::string CurrentText() const;
    void Validate();
    void OnSubmit();

    std::string _method;
    std::string _from;
    Toolkit::GTextInput* _input = nullptr;
    Toolkit::GObject* _okBtn = nullptr;
};

}  // namespace Dialogs
