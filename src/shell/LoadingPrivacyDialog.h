#pragma once

#include <functional>

#include "framework/SDialog.h"

namespace Dialogs {

// Asks the player who removed the agreement tick on the loading screen to agree to the
// privacy policy and the terms of use before the game starts. The screen sets both callbacks.
class LoadingPrivacyDialog final : public Master::SDialog {
  public:
    // "m_btnNo": the player declines.
    std::function<void()> onCancelEnter;
    // "m_btnYes": the player agrees.
    std::function<void()> onConfirmEnter;

  protected:
    void OnInit() override;
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override;
};

}  // namespace Dialogs
