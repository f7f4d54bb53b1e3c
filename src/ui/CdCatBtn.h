/*
 * Declares a button whose state is split between a countdown, the prize it will drop and the
 * element pointers filled in at construction. Init must be called once the button exists, since
 * the board pointer and the countdown's start value come from it.
 */
#pragma once

#include <string>

#include "economy/GuideSteps.h"
#include "platform/toolkit/GButton.h"

namespace Toolkit {
class GLoader;
class GObject;
class GProgressBar;
}  // namespace Toolkit

namespace GameUi {

class MergeLayer;

// The free-cat button: a ten-second countdown that drops a free cat or a gift box into an
// empty nest; each tap takes a second off. The main scene initialises it with the board.
class CdCatBtn : public Toolkit::GButton {
  public:
    static constexpr const char* kUrl = "ui://main/CdCatBtn";
    static constexpr const char* CAT_BTN_NORMAL = "normal";
    static constexpr const char* CAT_BTN_FULL = "full";
    static constexpr float kCountdown = 10;
    static constexpr float kClickInterval = 0.1f;
    static constexpr int kClickIndex = 6;
    static constexpr int kGuideFreeCatStep = GuideSteps::kQuickBuy;
    // Handed to OpenBuyNestDialog as its way argument.
    static constexpr int kBuyNestFrom = 2;

    ~CdCatBtn() override;

    void Init(MergeLayer& mergeLayer);
    void RefreshInfo();
    void Reward();
    void Advance(float dt) override;

    const std::string& state() const { return _state; }
    const std::string& type() const { return _type; }
    int catId() const { return _catId; }
    float runTime() const { return _runTime; }
    bool isRunning() const { return _startRunTime; }
    bool isRewardGuide() const { return _isRewardGuide; }
    Toolkit::GProgressBar* catBar() const { return _catBar; }
    Toolkit::GProgressBar* boxBar() const { return _boxBar; }
    Toolkit::GObject* runTimeText() const { return _runTimeText; }

  protected:
    void OnConstruct() override;
    void HandleRemovedFromStage() override;

  private:
    void OnTap();
    void StartRunTime();
    void InitGuide();
    void SetState(const char* state);

    std::string _state = CAT_BTN_NORMAL;
    int _catId = -1;
    // Not owned; null until Init, and Reward skips the nest refresh while it is null.
    MergeLayer* _mergerLayer = nullptr;
    std::string _type = "cat";
    // Part of a second since the time was last saved.
    float _second = 0;
    // The element pointers stay null when the package lacks the child, so uses check for it.
    Toolkit::GProgressBar* _boxBar = nullptr;
    Toolkit::GProgressBar* _catBar = nullptr;
    Toolkit::GObject* _runTimeText = nullptr;
    // Seconds counted so far; a tap adds a whole one, so it can pass kCountdown.
    float _runTime = 0;
    Toolkit::GLoader* _catBgLoader = nullptr;
    Toolkit::GLoader* _catIconLoader = nullptr;
    // While false, Advance leaves the countdown alone.
    bool _startRunTime = false;
    bool _isRewardGuide = false;
};

}  // namespace GameUi
