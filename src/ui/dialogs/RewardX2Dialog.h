#pragma once

#include "ui/dialogs/SVideoDialog.h"

namespace Dialogs {

// A boost for a video: double gold production for two hours. Closing without the video grants
// nothing.
class RewardX2Dialog final : public SVideoDialog {
  protected:
    const AdPointId& _adVideo() const override;
    void OnInit() override;
    void OnEnter2() override;
    void InitTouchListener() override;
    void OnVideoReward() override;
};

}  // namespace Dialogs
