#pragma once

#include <cstdint>

#include "ui/dialogs/SVideoDialog.h"

namespace Toolkit {
class GObject;
}

namespace Dialogs {

// The UFO's cash: the first claim of a save is free, every later one is paid for a video.
class UfoDialog : public SVideoDialog {
  public:
    static constexpr const char* PkgName = "main";
    static constexpr const char* kResName = "弹窗-UFO";
    static constexpr float kVideoClickInterval = 1;

    int64_t reward() const { return _reward; }
    bool isFree() const { return _isFree; }

  protected:
    const AdPointId& _adVideo() const override;
    void OnInit() override;
    void OnEnter2() override;
    void OnVideoReward() override;
    void InitTouchListener() override;

  private:
    void OnVideoBtn();

    int64_t _reward = 0;
    bool _isFree = false;
    Toolkit::GObject* _videoBtn = nullptr;
};

}  // namespace Dialogs
