#pragma once

#include "ui/dialogs/BoostDialog.h"

namespace Dialogs {

// A boost for a video: double gold production for two hours. Closing without the video grants
// nothing.
class RewardX2Dialog final : public BoostDialog {
  public:
    RewardX2Dialog();
};

}  // namespace Dialogs
