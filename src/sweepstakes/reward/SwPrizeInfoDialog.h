#pragma once

#include <memory>

#include "framework/SDialog.h"

namespace Toolkit {
class GComponent;
class SwipeGesture;
}  // namespace Toolkit

namespace Real {
class SwMgr;
}

namespace Real::reward {

// A prize's name, progress and its one to three pictures, paged by a horizontal swipe.
class SwPrizeInfoDialog : public Master::SDialog {
  public:
    static constexpr const char* ResName = "PrizeInfoDialog";
    static constexpr const char* SwipeTag = "Swip";
    // Travel before a release counts as a swipe, and the speed it needs (stage pixels a second).
    static constexpr float kActionLength = 100;
    static constexpr float kMinSpeed = 100;

    SwPrizeInfoDialog();
    ~SwPrizeInfoDialog() override;

    int prizeId() const { return _prizeId; }
    int iconCount() const { return _iconCount; }
    int flingCount() const { return _flingCount; }

  protected:
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;
    Toolkit::GObject* closeButton() const override;

  private:
    void OnSwipe(float velocityX);
    void ShowPage();

    SwMgr* _manager = nullptr;
    int _prizeId = 0;
    std::unique_ptr<Toolkit::SwipeGesture> _swipe;
    int _iconCount = 1;
    int _flingCount = 1;
    Toolkit::GComponent* _tabNode = nullptr;
};

}  // namespace Real::reward
