#pragma once

#include "platform/engine/RenderTypes.h"
#include "sweepstakes/data/PrizeInfoBean.h"
#include "sweepstakes/data/PrizeRewardBean.h"

namespace Toolkit {
class GComponent;
class GObject;
}  // namespace Toolkit

namespace Real::reward {

// The chip fly-in: a banner slides in with the prize's chip and the chips owned, a "+" amount
// rises and ten chips fly from the middle of the screen to the banner. Over any screen it uses
// a banner of its own on the stage; the main screen plays the same steps with its own banner.
// Everything it adds removes itself when its animation ends, and goes with its parent sooner.
class SwRewardAnimMgr {
  public:
    static constexpr const char* BannerUrl = "ui://fs_real/碎片获得";
    static constexpr const char* FloatWordUrl = "ui://fs_real/FloatWord";
    static constexpr const char* PrizeChipUrl = "ui://fs_real/PrizeChip";
    static constexpr const char* Sound = "普通中奖_1";
    static constexpr int kChipCount = 10;
    // Places of the global fly-in, in the stage's design coordinates.
    static constexpr float kBannerY = 627;
    static constexpr Platform::Vec2 kFlyTextXY{150, 807};
    static constexpr Platform::Vec2 kChipTargetXY{226, 734};

    static SwRewardAnimMgr& Instance();

    // Over whatever is shown; the banner leaves the stage 3 s after it slid out.
    void ShowSwRewardFlyAnim(const data::PrizeRewardBean& bean);
    // "+amount" rising from a stage position.
    void ShowFlyText(Platform::Vec2 position, float amount);
    // The main screen's fly-in: its banner `rewardNode` slides in at the height of
    // `targetNode`, the chips fly to targetNode's "iconNode"; text and chips go on `layer`.
    void ShowRewardFlyAnimation(const data::PrizeRewardBean& bean, Toolkit::GComponent& rewardNode,
                                Toolkit::GObject& targetNode, Toolkit::GComponent& layer);

  private:
    struct Places {
        float bannerY = 0;        // in the banner's parent
        float bannerShowX = 0;    // in the banner's parent
        Platform::Vec2 textXY;    // in the layer
        Platform::Vec2 chipFrom;  // in the layer
        Platform::Vec2 chipTo;    // in the layer
        bool removeBanner = false;
    };
    void Play(const data::PrizeRewardBean& bean, Toolkit::GComponent& banner,
              Toolkit::GComponent& layer, const Places& places);
    static void FlyText(Toolkit::GComponent& layer, Platform::Vec2 position, float amount);
    static void FlyChips(Toolkit::GComponent& layer, const data::PrizeInfoBean& info,
                         Platform::Vec2 from, Platform::Vec2 to);
};

}  // namespace Real::reward
