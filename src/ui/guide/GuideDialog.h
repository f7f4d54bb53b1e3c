#pragma once

#include <memory>

#include "economy/GuideSteps.h"
#include "framework/Rect.h"
#include "framework/SDialog.h"
#include "framework/STimer.h"
#include "platform/engine/RenderTypes.h"

namespace Toolkit {
class GComponent;
class GMovieClip;
class GObject;
}  // namespace Toolkit

namespace GameUi {
class MergeLayer;
}

namespace Dialogs {

// The step-by-step guide for new players: a transparent full-screen dialog that frames one
// element, points a finger at it and shows a tip, while the game under it stays playable so
// the player can use the element itself. Argument: the step id (0 starts at the first step).
class GuideDialog : public Master::SDialog {
  public:
    static constexpr const char* Tag = "Guide";
    static constexpr const char* PkgName = "main";
    static constexpr const char* kResName = "指引页面";

    static constexpr int kFirstMerge = GuideSteps::kFirstMerge;
    static constexpr int kClaimUnlockReward = GuideSteps::kClaimUnlockReward;
    static constexpr int kFreeCat = GuideSteps::kFreeCat;
    static constexpr int kQuickBuy = GuideSteps::kQuickBuy;
    static constexpr int kOpenAchievements = GuideSteps::kOpenAchievements;
    static constexpr int kClaimAchievement = GuideSteps::kClaimAchievement;
    static constexpr int kClosingMessage = GuideSteps::kClosingMessage;

    // Before a step shows, before the closing message takes a touch, and between steps.
    static constexpr float kStepDelay = 1.0f;
    static constexpr float kTipDelay = 0.2f;
    static constexpr float kTipFade = 0.2f;
    static constexpr float kTipGap = 50.0f;
    // The tail stays off the bubble's rounded corners.
    static constexpr float kTailCorner = 28.0f;

    GuideDialog() = default;
    ~GuideDialog() override;

    // The step on show (0 before the first one appears).
    int guideId() const { return _guideId; }
    int initGuideId() const { return _initGuideId; }
    bool allowTouchToNextGuide() const { return _allowTouchToNextGuide; }
    // While a step waits for the player, touches go through to the game.
    bool passesTouches() const;

    Toolkit::GObject* maskLayer() const { return _maskLayer; }
    Toolkit::GObject* maskSprite() const { return _maskSprite; }
    Toolkit::GMovieClip* finger() const { return _finger; }
    Toolkit::GComponent* tips() const { return _tips; }

    void Advance(float dt) override;

    // Puts the tip (a child of an `area`-sized page) above the element whose frame centre is
    // `pointAt`, `raise` pixels higher still, or under it when there is no room above; moves it
    // sideways to stay inside; and shows the tail on the element's side, slid along the edge
    // to point at it ("tailDown" under the bubble, "tailUp" over it; none without `withTail`).
    static void PlaceTips(Toolkit::GComponent& tips, Platform::Vec2 area, Platform::Vec2 pointAt,
                          float elementHeight, float raise, bool withTail);
    // Where the finger's anchor (its tip) goes to point at `at` with the whole finger inside
    // an `area`-sized page: `at` itself unless the hand would stick out.
    static Platform::Vec2 KeepFingerInside(const Toolkit::GObject& finger, Platform::Vec2 at,
                                           Platform::Vec2 area);

  protected:
    void InitData(const Args& args) override;
    float modalLayerAlpha() const override { return 0; }
    void DoShowAnimation() override;
    void DoHideAnimation() override;
    void OnClose() override;
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

    // What the steps point at. The game finds them in the main scene and its open dialogs.
    virtual GameUi::MergeLayer* FindMergeLayer() const;
    virtual Toolkit::GObject* FindTarget(int step) const;

  private:
    void ShowGuide(int guideId);
    void SetUpFirstMerge(GameUi::MergeLayer& board);
    void WaitForTap(Toolkit::GObject& target);
    void ReleaseTarget();
    void ClickToNextGuide();
    void OnMergeFinish();
    void ShowTips(float elementHeight);
    void StartFingerLoop(Platform::Vec2 from, Platform::Vec2 to);
    void HideStep();
    void SetPassTouches(bool pass);
    Master::Rect ElementRect(const Toolkit::GObject& target) const;
    void PlaceInMaskLayer(Toolkit::GObject& obj, Platform::Vec2 contentPoint);

    int _guideId = 0;
    int _initGuideId = 0;
    Master::STimer _timer;
    bool _allowTouchToNextGuide = false;
    // Made untouchable for one frame after a tap, so the tap still reaches the element.
    bool _swallowNextFrame = false;

    Toolkit::GObject* _maskLayer = nullptr;
    Toolkit::GObject* _maskSprite = nullptr;
    Toolkit::GMovieClip* _finger = nullptr;
    Toolkit::GComponent* _tips = nullptr;

    std::weak_ptr<Toolkit::GObject> _target;
    Platform::Vec2 _frameCentre{};
    // The touch on the target that may become its tap.
    int _tapTouchId = -1;
    Platform::Vec2 _tapDown{};
    bool _tapMoved = false;
};

}  // namespace Dialogs
