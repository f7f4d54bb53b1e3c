#include "ui/redeem/RedeemInstructionDialog.h"

#include "sdk/GameStatisticsHelper.h"

namespace Dialogs {

void RedeemInstructionDialog::OnEnter() {
    GameStatisticsHelper::instance().ShowInstructions();
}

}  // namespace Dialogs
