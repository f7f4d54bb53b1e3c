#pragma once

#include "framework/SDialog.h"

namespace App {

// The gallery's dialog: the component "ui://gallery/GalleryDialog", centred over the dimmed
// screen, closed by its "closeBtn". Opened through SDialogManager; scenario targets name it
// by its class ("GalleryDialog/closeBtn").
class GalleryDialog final : public Master::SDialog {
  protected:
    void OnInit() override;
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override;
};

}  // namespace App
