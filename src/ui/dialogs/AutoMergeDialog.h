#pragma once

#include "ui/dialogs/SVideoDialog.h"

namespace Dialogs {

// A boost for a video: automatic merging for three minutes. Closing without the video grants
// nothing.
class AutoMergeDialog final : public SVideoDialog {
  protected:
    const AdPointId& _adVideo() const override;
    void OnInit() override;
    void OnEnter2() override;
    void InitTouchListener() override;
    void OnVideoReward() override;
};

}  // namespace Dialogs
