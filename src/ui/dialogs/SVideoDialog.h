#pragma once

#include <string>
#include <string_view>

#include "framework/SDialog.h"
#include "sdk/VideoBtnStatics.h"

class AdPointId;

namespace Dialogs {

// Base of every dialog that pays a reward for a rewarded video. It ties the dialog to one
// placement: from its enter until its close it listens for finished videos and rewards only
// those of its own placement. The subscription is keyed by the dialog, so the framework ends
// it when the dialog closes and a late reward never reaches a closed dialog.
class SVideoDialog : public Master::SDialog {
  public:
    // The dialog's class name, the tag of its log lines.
    const std::string& logTag() const { return className(); }

  protected:
    // The dialog's placement; compared by address.
    virtual const AdPointId& _adVideo() const = 0;
    // The subclass's own work when the dialog opens.
    virtual void OnEnter2() = 0;
    // Grants the reward of a finished video of this dialog's placement.
    virtual void OnVideoReward() = 0;

    void OnEnter() override;
    void OnExit() override {}

    // Call when the video button becomes visible: reports the ad page once and preloads.
    void OnVideoBtnShow();
    // The video button's handler: reports the click once and plays the video.
    void OnVideoBtnClick();
    // Wires the child at `path` as the video button; a tap within a second of the last
    // accepted one is ignored, so one video is never asked for twice.
    void AddVideoButton(std::string_view path = "videoBtn");

  private:
    VideoBtnStatics _videoBtnStatics;
};

}  // namespace Dialogs
