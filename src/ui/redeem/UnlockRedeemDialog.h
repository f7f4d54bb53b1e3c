#pragma once

#include <memory>
#include <vector>

#include "framework/SDialog.h"
#include "platform/engine/RenderTypes.h"

namespace Toolkit {
class GObject;
class GList;
class GComponent;
class GProgressBar;
}  // namespace Toolkit

namespace Dialogs {

// The gift-card milestones: one row per milestone, highest level first, a bar of the claimed
// sum against the total and the button that redeems the whole sum once every milestone is
// claimed.
class UnlockRedeemDialog : public Master::SDialog {
  public:
    static constexpr const char* PkgName = "unlockredeem";
    static constexpr const char* kResName = "弹窗_解锁兑换奖励";
    static constexpr const char* Fly_Icon_URL = "ui://unlockredeem/ico_amazon";
    // The milestone flow's tag for the account input and the success dialog.
    static constexpr const char* kFrom = "2";
    static constexpr int kFlyCount = 20;

    ~UnlockRedeemDialog() override;

    Toolkit::GList* list() const { return _list; }
    // The gift cards still on screen after a claim.
    int flyingIconCount() const;

  protected:
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override;
    void InitTouchListener() override;

  private:
    void FillList();
    void UpdateView();
    void OnClaimed();
    void OnRedeemTap();
    void FlyIcons();
    void CreateFlyIcon(int index, Platform::Vec2 start, Platform::Vec2 end, float width,
                       float height);
    void OnFlyIconArrived();
    void RemoveFlyIcons();

    Toolkit::GList* _list = nullptr;
    Toolkit::GComponent* _bottom = nullptr;
    Toolkit::GProgressBar* _bar = nullptr;
    // The flying gift cards live on the top layer, above the dialog; they go with it so no
    // arrival reaches a closed dialog.
    std::vector<std::shared_ptr<Toolkit::GObject>> _flyIcons;
};

}  // namespace Dialogs
