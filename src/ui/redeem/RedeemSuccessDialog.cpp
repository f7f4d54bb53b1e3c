#include "ui/redeem/RedeemSuccessDialog.h"

#include "sdk/GameStatisticsHelper.h"

namespace Dialogs {

void RedeemSuccessDialog::OnEnter() {
    GameStatisticsHelper::instance().ShowRedeemSuccess(_from);
}

void RedeemSuccessDialog::InitTouchListener() {
    AddButtonClick("closeBtn", [this] { Close(); });
    AddButtonClick("okBtn", [this] { Close(); });
}

}  // namespace Dialogs
