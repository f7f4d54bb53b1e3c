#include "ui/MainSceneUi.h"

#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIPackage.h"
#include "ui/CdCatBtn.h"
#include "ui/MergeLayer.h"
#include "ui/QuickBuyBtn.h"
#include "ui/RewardRefreshAnimation.h"
#include "ui/guide/SoftGuideMgr.h"

namespace GameUi {

MainSceneUi::MainSceneUi(Toolkit::GRoot& stage) : _stage(stage) {
    _instance = this;
    _view = std::dynamic_pointer_cast<Toolkit::GComponent>(
        Toolkit::UIPackage::CreateObjectFromURL(kUrl));
}

MainSceneUi::~MainSceneUi() {
    if (_instance == this) _instance = nullptr;
}

void MainSceneUi::Start() {
    _started = true;
}
void MainSceneUi::Update(float) {}

Toolkit::GObject* MainSceneUi::goldIcon() const {
    return nullptr;
}
Toolkit::GObject* MainSceneUi::cashIcon() const {
    return nullptr;
}
QuickBuyBtn* MainSceneUi::quickBuyBtn() const {
    return nullptr;
}
Toolkit::GObject* MainSceneUi::achieveBtn() const {
    return _achieveBtn;
}

void MainSceneUi::RefreshMoneySwitchUi() {}
void MainSceneUi::UpdateSecondRewardLabel() {}
void MainSceneUi::CreateUfo() {}
void MainSceneUi::CheckGuide() {}

Toolkit::GObject* MainSceneUi::recycleArea() {
    return _recycleArea;
}
Toolkit::GObject* MainSceneUi::quickBuyButton() {
    return _quickBuyBtn;
}
void MainSceneUi::OpenObtainNestDialog(int, Closed onClosed) {
    if (onClosed) onClosed();
}
void MainSceneUi::OpenUnlockCatDialog(int, Closed onClosed) {
    if (onClosed) onClosed();
}
void MainSceneUi::OpenGuideDialog(int) {}
void MainSceneUi::OpenEvaluateDialog(int) {}
void MainSceneUi::OpenMergeCashDialog(int) {}
void MainSceneUi::OpenBuyNestDialog(int) {}
void MainSceneUi::OpenFreeUpgradeDialog(int, int, Closed onClosed) {
    if (onClosed) onClosed();
}
void MainSceneUi::OpenSwChipDialog(int) {}
void MainSceneUi::ReportClick(int) {}

}  // namespace GameUi
