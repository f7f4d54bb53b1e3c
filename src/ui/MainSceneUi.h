/*
 * Sits between the merge board and the dialogs. MergeLayer reaches it only through the BoardScene
 * overrides: it asks for the recycle area and the quick-buy button during a drag, and for a dialog
 * after a merge or a nest unlock. A dialog that takes a Closed callback hands control back to the
 * board that way. Other code gets at the screen and its widgets through instance() and the
 * getters, which return borrowed pointers.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/EventCallback.h"
#include "ui/BoardScene.h"

namespace Toolkit {
class GButton;
class GComponent;
class GObject;
class GRoot;
}  // namespace Toolkit

namespace GameUi {

class CdCatBtn;
class MergeLayer;
class QuickBuyBtn;
class RewardRefreshAnimation;
class SoftGuideMgr;

// The controller of the game screen: the board, the currency bar, the side buttons and the
// upper layer. It holds no game state; every number comes from the presenters. One exists
// while the main scene runs.
class MainSceneUi final : public BoardScene {
  public:
    static constexpr const char* kUrl = "ui://main/MainScene";
    static constexpr const char* logTag = "MainScene";

    explicit MainSceneUi(Toolkit::GRoot& stage);
    // Must be defined where RewardRefreshAnimation and SoftGuideMgr are complete types, because
    // the unique_ptr members delete them and this header only forward-declares both.
    ~MainSceneUi() override;
    MainSceneUi(const MainSceneUi&) = delete;
    MainSceneUi& operator=(const MainSceneUi&) = delete;

    void Start();
    void Update(float dt);

    // Can be null, since _instance starts that way, so callers must check it.
    static MainSceneUi* instance() { return _instance; }

    Toolkit::GComponent* view() const { return _view.get(); }
    Toolkit::GObject* goldIcon() const;
    Toolkit::GObject* cashIcon() const;
    MergeLayer* mergeLayer() const { return _mergeLayer; }
    CdCatBtn* cdCatBtn() const { return _CdCatBtn; }
    // Not inline because _quickBuyBtn is stored as a GObject, and the cast down needs the full
    // QuickBuyBtn type.
    QuickBuyBtn* quickBuyBtn() const;
    Toolkit::GObject* achieveBtn() const { return _achieveBtn; }
    RewardRefreshAnimation* rewardRefreshAnimation() const { return _rewardRefreshAnimation.get(); }
    SoftGuideMgr* softGuideMgr() const { return _softGuideMgr.get(); }

    void RefreshMoneySwitchUi();
    void UpdateSecondRewardLabel();
    void CreateUfo();
    void CheckGuide();

    // BoardScene
    Toolkit::GObject* recycleArea() override;
    // Null is allowed. MergeLayer hides the button when a drag begins and shows it again when the
    // drag ends.
    Toolkit::GObject* quickBuyButton() override;
    // onClosed has to run: MergeLayer refreshes its nests and plays the unlock effect only from
    // there.
    void OpenObtainNestDialog(int nestId, Closed onClosed) override;
    void OpenUnlockCatDialog(int catId, Closed onClosed) override;
    void OpenGuideDialog(int guideId) override;
    void OpenEvaluateDialog(int enterType) override;
    void OpenMergeCashDialog(int catId) override;
    void OpenBuyNestDialog(int way) override;
    void OpenFreeUpgradeDialog(int nestId, int catId, Closed onClosed) override;
    bool OpenSwChipDialog(int prizeId) override;
    void ReportClick(int index) override;

  private:
    static void BindResources();
    // The guide step to open for the saved guide id, 0 for none.
    static int GuideStepFor(int guideId, bool unlockCatDialogOpen, bool allowAchieveGuide);

    void OnDestroy();
    void FindElements();
    void InitRealBtn();
    void InitIdfaBtn();
    void RefreshIdfaBtn();
    void InitShopBtn();
    void RefreshShopBtn();
    void InitTaskBtn();
    void InitAchieveBtn();
    void InitOnlineBtn();
    void RefreshOnlineBtn();
    void InitUnlockRedeemBtn();
    void RefreshUnlockRedeemRedDot();
    void InitTouchListener();
    void InitListeners();
    void OnShowOffline(const Master::EventArgs& args);
    void InitTestBtn();
    void RefreshTestBtnTitle();

    static inline MainSceneUi* _instance = nullptr;

    Toolkit::GRoot& _stage;
    // Shares ownership of the view. The raw widget pointers around it own nothing and must not be
    // deleted through this class.
    std::shared_ptr<Toolkit::GComponent> _view;
    Toolkit::GComponent* _topGroup = nullptr;
    Toolkit::GComponent* _homeTopLayer = nullptr;
    Toolkit::GObject* _recycleArea = nullptr;
    Toolkit::GObject* _quickBuyBtn = nullptr;
    Toolkit::GButton* _shopBtn = nullptr;
    Toolkit::GComponent* _goldLabel = nullptr;
    Toolkit::GObject* _goldText = nullptr;
    Toolkit::GComponent* _cashLabel = nullptr;
    Toolkit::GObject* _cashText = nullptr;
    Toolkit::GObject* _secRewardLabel = nullptr;
    MergeLayer* _mergeLayer = nullptr;
    CdCatBtn* _CdCatBtn = nullptr;
    Toolkit::GObject* _achieveBtn = nullptr;
    Toolkit::GObject* _taskBtn = nullptr;
    Toolkit::GObject* _realBtn = nullptr;
    Toolkit::GObject* _idfaBtn = nullptr;
    Toolkit::GObject* _onlineBtn = nullptr;
    Toolkit::GObject* _unlockRedeemBtn = nullptr;
    Toolkit::GObject* _settingBtn = nullptr;
    Toolkit::GObject* _gameInsBtn = nullptr;
    std::shared_ptr<Toolkit::GButton> _testBtn;
    // The language the strip's title names.
    std::string _testBtnLanguage;
    bool _testKeys = false;
    // Members are destroyed in reverse order, so the guide manager goes first, then this
    // animation, and both before the _view reference is dropped.
    std::unique_ptr<RewardRefreshAnimation> _rewardRefreshAnimation;
    std::unique_ptr<SoftGuideMgr> _softGuideMgr;
    bool _started = false;
};

}  // namespace GameUi
