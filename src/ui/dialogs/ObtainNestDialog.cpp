/*
 * Keeps the nest id, -1 by default, and closes on claimBtn; the button itself grants nothing.
 */
#include "ui/dialogs/ObtainNestDialog.h"

namespace Dialogs {

void ObtainNestDialog::InitData(const Args& args) {
    _nestId = TryGetArgs<int>(args, 0, -1);
}

void ObtainNestDialog::OnInit() {
    SetContentWith("main", "弹窗-获得猫窝", FixMode::Center);
}

void ObtainNestDialog::InitTouchListener() {
    AddButtonClick("claimBtn", [this] { Close(); });
}

}  // namespace Dialogs
