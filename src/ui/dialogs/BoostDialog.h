#pragma once

#include "ui/dialogs/SVideoDialog.h"

namespace Dialogs {

// What the auto-merge and double-gold dialogs share: a video grants the boost for its time,
// closing without the video grants nothing. What differs between them is one row of the table
// in BoostDialog.cpp.
class BoostDialog : public SVideoDialog {
  protected:
    // The boosts, one row of the table each.
    enum class Boost {
        AutoMerge,
        RewardX2,
    };

    explicit BoostDialog(Boost boost);

    const AdPointId& _adVideo() const override;
    void OnInit() override;
    void OnEnter2() override;
    void InitTouchListener() override;
    void OnVideoReward() override;

  private:
    struct Row;
    static const Row kRows[];

    const Row& _row;
};

}  // namespace Dialogs
