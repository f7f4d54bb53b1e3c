#pragma once

#include "ui/dialogs/SVideoDialog.h"

namespace Dialogs {

// What the cat-unlock and the gift-box dialogs share: a plain reward on one button and a better
// one for a video on "videoBtn", either of them ending the dialog once, and a report of how it
// ended (its close type) when it closes. What differs between them is one row of the table in
// RewardChoiceDialog.cpp, and the rewards themselves.
class RewardChoiceDialog : public SVideoDialog {
  public:
    int closeType() const { return _closeType; }

  protected:
    // The dialogs, one row of the table each.
    enum class Kind {
        UnlockCat,
        FreeUpgrade,
    };

    explicit RewardChoiceDialog(Kind kind);

    const AdPointId& _adVideo() const override;
    void OnInit() override;
    void InitTouchListener() override;
    void OnVideoReward() override;
    void OnExit() override;

    virtual void GrantPlain() = 0;
    virtual void GrantBetter() = 0;
    // The video button's tap; asks for the video.
    virtual void OnClickVideo();
    // Tells the statistics how the dialog ended; only while the game is there.
    virtual void ReportClose() = 0;

    // Grants one of the rewards and closes with that close type; false (nothing granted) once
    // the dialog has ended.
    bool End(int closeType, bool better);

  private:
    struct Row;
    static const Row kRows[];

    const Row& _row;
    int _closeType;
};

}  // namespace Dialogs
