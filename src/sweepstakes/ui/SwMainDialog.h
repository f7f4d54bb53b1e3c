#pragma once

#include <memory>

#include "framework/SDialog.h"
#include "sweepstakes/data/PrizeRewardBean.h"

namespace Real::ui {

class SwBubbleNode;
class SwSpinNode;

// The event's main screen: the remaining time, a row per prize, the bubbles and the lucky
// wheel on one scrolled page under the title bar. A new round closes it.
class SwMainDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "fs_real";
    static constexpr const char* kResName = "MainDialog";
    static constexpr float kNewRoundCloseDelay = 0.1f;
    static constexpr float kRewardFlyDelay = 1.0f;

    SwMainDialog();
    ~SwMainDialog() override;

    void ShowRewardFlyAnimation(const data::PrizeRewardBean& bean);

    Toolkit::GObject* closeButton() const override;
    int openType() const { return _openType; }
    // The scrolled page with the panels.
    Toolkit::GComponent* content() const { return _node; }
    SwSpinNode* spinNode() const { return _swSpinNode.get(); }
    SwBubbleNode* bubbleNode() const { return _swBubbleNode.get(); }

  protected:
    void InitData(const Args& args) override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

  private:
    void FitContent();
    void FillPrizeList();
    void RefreshRunTime();

    Toolkit::GComponent* prizeGroup = nullptr;
    Toolkit::GComponent* runTimeNode = nullptr;
    Toolkit::GObject* btnTitle = nullptr;
    std::unique_ptr<SwSpinNode> _swSpinNode;
    std::unique_ptr<SwBubbleNode> _swBubbleNode;
    Toolkit::GComponent* _node = nullptr;
    int _openType = 1;
    data::PrizeRewardBean rewardBean;
    bool _needShowRewardEffect = false;
};

}  // namespace Real::ui
