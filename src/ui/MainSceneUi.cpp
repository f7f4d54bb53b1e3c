/*
 * Builds the main screen, connects its buttons and game events, and opens dialogs for the board.
 * The constructor creates the view; Start finds the elements, initialises the board before the
 * parts that need it, and registers the listeners. After that, Update drives the helpers per
 * frame, while events redraw single elements from the current player state. Element pointers are
 * borrowed from the view and may be null when the package lacks them. OnDestroy takes off the
 * listeners before it disposes of the view, because their callbacks point at this object.
 */
#include "ui/MainSceneUi.h"

#include <any>
#include <cstdint>
#include <stdexcept>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/UnlockRedeemPresenter.h"
#include "economy/records/NumConfig.h"
#include "features/achievements/AchievementDialog.h"
#include "features/achievements/AchievementPresenter.h"
#include "features/offline/OfflineDialog.h"
#include "features/online/OnlinePresenter.h"
#include "features/online/OnlineRewardDialog.h"
#include "features/rating/EvaluateDialog.h"
#include "features/tasks/TaskDialog.h"
#include "features/tasks/TaskPresenter.h"
#include "features/ufo/Ufo.h"
#include "features/ufo/UfoPresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/ResultCode.h"
#include "framework/SDialogManager.h"
#include "framework/SUIExtend.h"
#include "framework/Util.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/GameTagHelper.h"
#include "shell/BgMusicPlayer.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/mgr/SwFuncController.h"
#include "sweepstakes/reward/SwChipDialog.h"
#include "sweepstakes/ui/SwForeshowDialog.h"
#include "sweepstakes/ui/SwMainDialog.h"
#include "ui/AutoMergeBtn.h"
#include "ui/BigTips.h"
#include "ui/CdCatBtn.h"
#include "ui/MergeLayer.h"
#include "ui/QuickBuyBtn.h"
#include "ui/RewardRefreshAnimation.h"
#include "ui/RewardX2Btn.h"
#include "ui/dialogs/BuyNestDialog.h"
#include "ui/dialogs/FreeUpgradeDialog.h"
#include "ui/dialogs/MergeCashDialog.h"
#include "ui/dialogs/ObtainNestDialog.h"
#include "ui/dialogs/UnlockCatDialog.h"
#include "ui/guide/GuideDialog.h"
#include "ui/guide/SoftGuideMgr.h"
#include "ui/instructions/GameInstructionsDialog.h"
#include "ui/redeem/RedeemDialog.h"
#include "ui/redeem/UnlockRedeemDialog.h"
#include "ui/setting/SettingDialog.h"
#include "ui/shop/ShopDialog.h"
#include "ui/testtools/DesktopKeyDownTest.h"

namespace GameUi {

using Master::ResultCode;
using Master::SDialogManager;
using Master::Util;

namespace {

// Click indices of the statistics report.
enum ClickIndex {
    // The numbers go to the statistics as they are, so a value must not be moved to another
    // button; 4 and 6 are taken by AutoMergeBtn and CdCatBtn, which hold their own index.
    kClickCash = 1,
    kClickUnlockRedeem = 2,
    kClickOnline = 3,
    kClickTask = 9,
    kClickAchievement = 10,
    kClickShop = 11,
    kClickSetting = 12,
    kClickReal = 13,
    kClickGameIns = 14,
};

constexpr int kStartGold = 1000;
// Keeps the test button in front of children with a lower order on the stage.
constexpr int kTestBtnSortingOrder = 10000;
constexpr float kTestBtnTitleRaise = 15;

void SelectPage(Toolkit::GObject* obj, std::string_view controller, std::string_view page) {
    // Null objects and objects that are not components are passed over, so callers hand in
    // optional elements unchecked.
    if (auto* com = obj ? obj->asCom() : nullptr)
        Master::SUIExtend::ApplyControllerPage(com, controller, page);
}

void SetRedDot(Toolkit::GObject* obj, bool show) {
    SelectPage(obj, "showRedot", show ? "yes" : "no");
}

// A localized text with "{lv}" replaced; empty when the language table has none.
std::string LevelTip(ResultCode code, int level) {
    std::string text;
    if (!Master::LanguageMgr::Instance().GetTextByResultCode(code, text)) return {};
    const std::string key = "{lv}";
    // With level 7, "{lv}" becomes "7" and the next search begins at that 7, so further
    // placeholders are replaced too.
    for (auto pos = text.find(key); pos != std::string::npos; pos = text.find(key, pos))
        text.replace(pos, key.size(), std::to_string(level));
    return text;
}

}  // namespace

MainSceneUi::MainSceneUi(Toolkit::GRoot& stage) : _stage(stage) {
    _instance = this;
    // The boost buttons read the player while they are constructed, so it has to be ready before
    // the view is created.
    Player::instance().CheckInit();
    // The factory chooses the class when an object is made; bound too late, the board and the
    // free-cat button would fail the casts in FindElements.
    BindResources();
    _view = std::dynamic_pointer_cast<Toolkit::GComponent>(
        Toolkit::UIPackage::CreateObjectFromURL(kUrl));
    // With _view left null, Start does nothing and the object can still be destroyed.
    if (!_view) {
        Util::LogErrorLine(std::string(logTag) + " could not build " + kUrl);
        return;
    }
    _view->SetSize(_stage.width(), _stage.height());
    _stage.AddChild(_view);
}

void MainSceneUi::BindResources() {
    MergeLayer::BindResources();
    Toolkit::UIObjectFactory::Bind<CdCatBtn>(CdCatBtn::kUrl);
    Toolkit::UIObjectFactory::Bind<QuickBuyBtn>(QuickBuyBtn::kUrl);
    Toolkit::UIObjectFactory::Bind<AutoMergeBtn>(AutoMergeBtn::kUrl);
    Toolkit::UIObjectFactory::Bind<RewardX2Btn>(RewardX2Btn::kUrl);
}

MainSceneUi::~MainSceneUi() {
    OnDestroy();
    // A newer screen may have taken the pointer over; it must not be cleared then.
    if (_instance == this) _instance = nullptr;
}

// The destructor runs this again even if it has run before, so the test button and the view are
// reset once released.
void MainSceneUi::OnDestroy() {
    // These two work on elements of the view and go before it.
    if (_rewardRefreshAnimation) _rewardRefreshAnimation->OnDestroy();
    if (_softGuideMgr) _softGuideMgr->OnDestroy();
    // Every registration keyed by this controller ends with it, the feature presenters'
    // included: their callbacks point at this object.
    if (Player::HasInstance()) {
        Player::Online().listener.Remove(this);
        Player::RemoveAllGameListener(this);
    }
    if (Real::SwMgr::HasInstance()) Real::SwMgr::instance().RemoveListener(this);
    if (_testKeys) DesktopKeyDownTest::OnDestroy();
    if (_testBtn) {
        // It is a child of the stage, not of the view, so disposing of the view would leave it
        // there.
        _testBtn->RemoveFromParent();
        _testBtn->Dispose();
        _testBtn.reset();
    }
    if (_view) {
        _view->RemoveFromParent();
        _view->Dispose();
        _view.reset();
    }
}

void MainSceneUi::Start() {
    // A second call would register the click handlers and listeners again.
    if (!_view || _started) return;
    _started = true;
    Player::reward().AddGold(BigInt(kStartGold), false, false);

    // Fills the pointers that the lines below use; it throws when the board or the free-cat button
    // is absent, so both can be dereferenced from here on.
    FindElements();
    // The board comes first: the free-cat button keeps a pointer to it and refreshes its nests
    // after a drop.
    _mergeLayer->Init(this);
    _CdCatBtn->Init(*_mergeLayer);
    if (_topGroup) _topGroup->SetY(_topGroup->y() + GameTagHelper::instance().GetNotchScreen());

    InitRealBtn();
    InitIdfaBtn();
    InitShopBtn();
    InitTaskBtn();
    InitAchieveBtn();
    InitOnlineBtn();
    InitUnlockRedeemBtn();
    InitTouchListener();
    InitListeners();
    InitTestBtn();

    // Takes the counter texts and icons as plain pointers, so it is made after FindElements and
    // told to stop before the view goes.
    _rewardRefreshAnimation = std::make_unique<RewardRefreshAnimation>(
        RewardRefreshAnimation::Counters{_goldText, _cashText, goldIcon(), cashIcon()});
    _softGuideMgr = std::make_unique<SoftGuideMgr>(*_mergeLayer);

    RefreshMoneySwitchUi();
    UpdateSecondRewardLabel();
    // Comes after the board and the buttons are set up, since a guide dialog may open at once.
    CheckGuide();

    BgMusicPlayer::Create();
    GameTagHelper::instance().EnterMainScene();
    GameStatisticsHelper::instance().ShowMain(Master::LanguageMgr::curLanguageKey());

    auto& game = Player::game();
    // The counter moves on to 2 here, so the report for cat 1 belongs to the first entry.
    if (game.enterCount() == 1) {
        game.enterCount(2);
        GameStatisticsHelper::instance().UnlockNewCat(1);
    }
    game.isEnterMainScene = true;
    Master::LanguageMgr::AddObserver(_view.get());
    Master::LanguageMgr::RefreshDefaultFont();
}

// Looks the elements up by name and keeps borrowed pointers, which end with the view. A child that
// is absent, or not of the kind asked for, gives null.
void MainSceneUi::FindElements() {
    auto& root = *_view;
    _topGroup = root.GetChild("topGroup") ? root.GetChild("topGroup")->asCom() : nullptr;
    _homeTopLayer =
        root.GetChild("HomeTopLayer") ? root.GetChild("HomeTopLayer")->asCom() : nullptr;
    _recycleArea = root.GetChild("recycleArea");
    _quickBuyBtn = root.GetChild("quickBuyBtn");
    _shopBtn = root.GetChild("shopBtn") ? root.GetChild("shopBtn")->asButton() : nullptr;
    // Null unless BindResources has bound the class to this element.
    _mergeLayer = dynamic_cast<MergeLayer*>(root.GetChild("mergeLayer"));
    _CdCatBtn = dynamic_cast<CdCatBtn*>(root.GetChild("CdCatBtn"));
    _achieveBtn = root.GetChild("achievementBtn");
    _taskBtn = root.GetChild("taskBtn");
    if (_topGroup) {
        auto* gold = _topGroup->GetChild("goldLabel");
        _goldLabel = gold ? gold->asCom() : nullptr;
        _goldText = _topGroup->GetChildByPath("goldLabel.title");
        auto* cash = _topGroup->GetChild("cashLabel");
        _cashLabel = cash ? cash->asCom() : nullptr;
        _cashText = _topGroup->GetChildByPath("cashLabel.title");
        _secRewardLabel = _topGroup->GetChild("secReward");
        _realBtn = _topGroup->GetChild("realBtn");
        _idfaBtn = _topGroup->GetChild("idfaBtn");
        _onlineBtn = _topGroup->GetChild("onlineBtn");
        _unlockRedeemBtn = _topGroup->GetChild("unlockRedeemBtn");
        _settingBtn = _topGroup->GetChild("settingBtn");
        _gameInsBtn = _topGroup->GetChild("gameInsBtn");
    }
    // The screen cannot work without its board and free-cat button.
    if (!_mergeLayer || !_CdCatBtn)
        throw std::runtime_error("MainScene needs its mergeLayer and CdCatBtn");
}

// Null until FindElements has run, or when the label is absent.
Toolkit::GObject* MainSceneUi::goldIcon() const {
    return _goldLabel ? _goldLabel->GetChild("icon") : nullptr;
}

Toolkit::GObject* MainSceneUi::cashIcon() const {
    return _cashLabel ? _cashLabel->GetChild("icon") : nullptr;
}

QuickBuyBtn* MainSceneUi::quickBuyBtn() const {
    return dynamic_cast<QuickBuyBtn*>(_quickBuyBtn);
}

void MainSceneUi::Update(float dt) {
    if (_rewardRefreshAnimation) _rewardRefreshAnimation->Update(dt);
    if (_softGuideMgr) _softGuideMgr->Update(dt);
    // The strip names the language whoever switched it (key 2, the settings).
    if (_testBtn) RefreshTestBtnTitle();
}

// ---------------------------------------------------------------- buttons

void MainSceneUi::InitRealBtn() {
    auto& sw = Real::SwMgr::instance();
    sw.OnEnterMainScene();
    // Follows the feature's state at entry; the listener below asks again when the switch changes.
    if (_realBtn) _realBtn->SetVisible(sw.FuncController->IsFunOpen());
    sw.AddListener(this, Real::com::SwEventType::OnFuncAbChanged, [this] {
        Util::LogInfoLine("RealReward OnFuncAbChanged update btn visible");
        if (_realBtn) _realBtn->SetVisible(Real::SwMgr::instance().FuncController->IsFunOpen());
    });
    if (_realBtn)
        _realBtn->On(
            Toolkit::EventType::RemovedFromStage,
            [this](Toolkit::EventContext&) {
                // Takes off what this screen registered with the manager as soon as the button
                // leaves the stage, without waiting for OnDestroy.
                if (Real::SwMgr::HasInstance()) Real::SwMgr::instance().RemoveListener(this);
            },
            this);
}

void MainSceneUi::InitIdfaBtn() {
    if (!_idfaBtn) return;
    // Hidden first so that RefreshIdfaBtn sees a change when the button is to be shown, and
    // reports it.
    _idfaBtn->SetVisible(false);
    RefreshIdfaBtn();
}

void MainSceneUi::RefreshIdfaBtn() {
    if (!_idfaBtn) return;
    const float count = GameTagHelper::instance().idfaShowRewardCount();
    // A negative count hides the button, 0 shows it without a reward, and more than 0 shows it
    // with one.
    const bool show = Util::IsIOS() && count >= 0;
    if (_idfaBtn->visible() != show) {
        _idfaBtn->SetVisible(show);
        GameTagHelper::instance().IdfaButtonShow();
    }
    if (!show) return;
    SelectPage(_idfaBtn, "reawrd_state", count > 0.00001f ? "yes" : "no");
    // The dot stays until a click has been recorded.
    SelectPage(_idfaBtn, "red_dot", Player::game().clickIdfaButton() <= 0 ? "show" : "hide");
}

void MainSceneUi::InitShopBtn() {
    RefreshShopBtn();
}

void MainSceneUi::RefreshShopBtn() {
    // The off page is a look only: a tap on the button is still handled and brings up the level
    // tip.
    SelectPage(_shopBtn, "state", Player::game().IsShopOpen() ? "on" : "off");
}

void MainSceneUi::InitTaskBtn() {
    SetRedDot(_taskBtn, Player::task().HasAnyTaskToBeClaimed());
}

void MainSceneUi::InitAchieveBtn() {
    SetRedDot(_achieveBtn, Player::achievement().HasAnyAchieveToBeClaimed());
}

void MainSceneUi::InitOnlineBtn() {
    if (!_onlineBtn) return;
    // Visibility is set here and on the switch event; the time tick redraws just the page and the
    // texts.
    _onlineBtn->SetVisible(Player::Online().canShowIcon());
    RefreshOnlineBtn();
}

void MainSceneUi::RefreshOnlineBtn() {
    auto* com = _onlineBtn ? _onlineBtn->asCom() : nullptr;
    if (!com) return;
    auto& online = Player::Online();
    SelectPage(com, "state", online.canOpenReward() ? "open" : "countdown");
    const std::string text = online.countdownStr();
    // The time can stand in two text elements; each one found gets the same string.
    for (const char* name : {"countdownText", "countdownText2"})
        if (auto* t = com->GetChild(name)) t->SetText(text);
}

void MainSceneUi::InitUnlockRedeemBtn() {
    auto* com = _unlockRedeemBtn ? _unlockRedeemBtn->asCom() : nullptr;
    if (!com) return;
    // Also runs again when the switch changes, so it sets the visibility and the amount from
    // scratch.
    auto& unlock = Player::unlockRedeem();
    com->SetVisible(unlock.openSwitch());
    if (unlock.openSwitch()) {
        const std::string val =
            " " + Player::reward().ToCashStringAuto(unlock.targetReward(), true);
        // The texts are templates with a val variable, so the amount goes in and the rest of the
        // text stays.
        for (const char* name : {"rewardText", "rewardText2"})
            if (auto* t = com->GetChild(name); t && t->asTextField())
                t->asTextField()->SetVar("val", val).FlushVars();
    }
    RefreshUnlockRedeemRedDot();
}

void MainSceneUi::RefreshUnlockRedeemRedDot() {
    SetRedDot(_unlockRedeemBtn, Player::unlockRedeem().CanClaimAnyItem());
}

void MainSceneUi::InitTouchListener() {
    using Master::SUIExtend;
    SUIExtend::AddButtonClick(_cashLabel, [this] {
        // The click is reported before the switch is asked, so taps that open nothing count too.
        ReportClick(kClickCash);
        if (Player::gameSdkData().openMoney)
            SDialogManager::instance().OpenDialog<Dialogs::RedeemDialog>();
    });
    SUIExtend::AddButtonClick(_unlockRedeemBtn, [this] {
        ReportClick(kClickUnlockRedeem);
        if (Player::unlockRedeem().openSwitch())
            SDialogManager::instance().OpenDialog<Dialogs::UnlockRedeemDialog>();
    });
    SUIExtend::AddButtonClick(_onlineBtn, [this] {
        ReportClick(kClickOnline);
        // Before the time is up the button answers with a tip in place of the dialog.
        if (Player::Online().canOpenReward())
            SDialogManager::instance().OpenDialog<Dialogs::OnlineRewardDialog>();
        else
            BigTips::ShowTips(ResultCode::OnlineRewardCdTip);
    });
    SUIExtend::AddButtonClick(_taskBtn, [this] {
        ReportClick(kClickTask);
        SDialogManager::instance().OpenDialog<Dialogs::TaskDialog>();
    });
    SUIExtend::AddButtonClick(_achieveBtn, [this] {
        ReportClick(kClickAchievement);
        SDialogManager::instance().OpenDialog<Dialogs::AchievementDialog>();
    });
    SUIExtend::AddButtonClick(_shopBtn, [this] {
        ReportClick(kClickShop);
        // While the shop is closed the tap explains itself with the level from the number table; a
        // language without that text shows nothing.
        if (Player::game().IsShopOpen()) {
            SDialogManager::instance().OpenDialog<Dialogs::ShopDialog>();
            return;
        }
        const std::string tip =
            LevelTip(ResultCode::ShopUnlockTips, JsonMeta::numConfig().shop_open_catLv);
        if (tip.empty()) return;
        Util::LogDebug("ShowTips", tip);
        BigTips::ShowTips(tip);
    });
    SUIExtend::AddButtonClick(_settingBtn, [this] {
        ReportClick(kClickSetting);
        SDialogManager::instance().OpenDialog<Dialogs::SettingDialog>();
    });
    SUIExtend::AddButtonClick(_realBtn, [this] {
        ReportClick(kClickReal);
        // Before the activity starts, the foreshow dialog stands in for the main one.
        if (Real::SwMgr::instance().FuncController->IsActivityStarted()) {
            SDialogManager::instance().OpenDialog<Real::ui::SwMainDialog>(1);
        } else {
            SDialogManager::instance().OpenDialog<Real::ui::SwForeshowDialog>();
        }
    });
    SUIExtend::AddButtonClick(_gameInsBtn, [this] {
        ReportClick(kClickGameIns);
        SDialogManager::instance().OpenDialog<Dialogs::GameInstructionsDialog>();
    });
    SUIExtend::AddButtonClick(_idfaBtn, [this] {
        // Recorded before the refresh, which reads it to take the red dot off.
        Player::game().clickIdfaButton(1);
        GameTagHelper::instance().ClickIdfaButton();
        RefreshIdfaBtn();
    });
}

void MainSceneUi::InitListeners() {
    // Apart from the offline and UFO ones, the handlers take no data from the event: they read the
    // state afresh, so a repeated event gives the same picture.
    Master::SPlayer::listener().OnMoneySwitchChange(this, [this] { RefreshMoneySwitchUi(); });

    auto& events = Player::gameListener();
    events.OnNestChanged(this, [this] { UpdateSecondRewardLabel(); });
    // Gold texts are told to show again this way too (a new number notation).
    events.OnGoldChanged(this, [this] { UpdateSecondRewardLabel(); });
    // A new cat level can open the shop and make an unlock item claimable.
    events.OnCatLevelUp(this, [this] {
        RefreshShopBtn();
        RefreshUnlockRedeemRedDot();
    });
    events.ShowOfflineDialog(this, [this](const Master::EventArgs& args) { OnShowOffline(args); });
    events.OnIDFAStateChange(this, [this] { RefreshIdfaBtn(); });

    Player::ufo().listener.OnCreateUfo(this, [this] {
        // While a guide dialog is there the request is passed over, with nothing kept for later.
        if (!SDialogManager::instance().HasDialog<Dialogs::GuideDialog>()) CreateUfo();
    });
    Player::task().listener.OnTaskChanged(
        this, [this] { SetRedDot(_taskBtn, Player::task().HasAnyTaskToBeClaimed()); });
    Player::achievement().listener.OnAchieveChanged(
        this, [this] { SetRedDot(_achieveBtn, Player::achievement().HasAnyAchieveToBeClaimed()); });
    auto& online = Player::Online().listener;
    online.OnOnlineRewardTimeTick(this, [this] { RefreshOnlineBtn(); });
    online.OnOnlineRewardSwitchChange(this, [this] {
        if (_onlineBtn) _onlineBtn->SetVisible(Player::Online().canShowIcon());
    });
    auto& unlock = Player::unlockRedeem().listener;
    unlock.OnAmazonSwitchChange(this, [this] { InitUnlockRedeemBtn(); });
    unlock.OnUnlockStateChange(this, [this] { RefreshUnlockRedeemRedDot(); });
}

void MainSceneUi::OnShowOffline(const Master::EventArgs& args) {
    if (args.empty()) return;
    int64_t seconds = 0;
    // any_cast needs the exact type, so a plain int such as 90 would fail the int64_t test; both
    // are tried, and another type ends the call.
    if (const auto* v = std::any_cast<int64_t>(&args[0]))
        seconds = *v;
    else if (const auto* i = std::any_cast<int>(&args[0]))
        seconds = *i;
    else
        return;
    auto& game = Player::game();
    // The guide comes first; the offline presenter asks again every second.
    if (game.guideId() < Dialogs::GuideDialog::kOpenAchievements) return;
    if (game.AllowShowAchieveGuide()) return;
    if (SDialogManager::instance().HasDialog<Dialogs::GuideDialog>()) return;
    SDialogManager::instance().OpenDialog<Dialogs::OfflineDialog>(seconds);
}

void MainSceneUi::InitTestBtn() {
    if (!Util::IsTestMode) return;
    auto object = Toolkit::UIPackage::CreateObjectFromURL("ui://common/测试按钮");
    // Null when the package has no such button or it is of another class; the keys below are still
    // set up then.
    _testBtn = std::dynamic_pointer_cast<Toolkit::GButton>(object);
    if (_testBtn) {
        // Centred on the bottom edge: the upper half shows below the buttons, and the raised
        // title sits in it.
        _testBtn->SetSortingOrder(kTestBtnSortingOrder);
        _testBtn->SetPivot(0.5f, 0.5f, true);
        _testBtn->SetXY(_stage.width() / 2, _stage.height());
        if (auto* title = _testBtn->GetChild("title")) title->SetY(title->y() - kTestBtnTitleRaise);
        _stage.AddChild(_testBtn);
        RefreshTestBtnTitle();
        Master::SUIExtend::AddButtonClick(_testBtn.get(), [this] {
            Master::LanguageMgr::SwitchLanguage_Test();
            RefreshTestBtnTitle();
        });
    }
    // Phones have no keyboard.
    if (!Util::IsAndroid() && !Util::IsIOS()) {
        DesktopKeyDownTest::OnInit(_stage);
        // Remembered so that OnDestroy undoes the key handling just when it was set up.
        _testKeys = true;
    }
}

void MainSceneUi::RefreshTestBtnTitle() {
    // Every frame: only a change of language makes a new title.
    const std::string& language = Master::LanguageMgr::curLanguageKey();
    if (!_testBtn || _testBtnLanguage == language) return;
    _testBtnLanguage = language;
    _testBtn->SetTitle("多语言切换 = " + language);
}

// ---------------------------------------------------------------- operations

void MainSceneUi::RefreshMoneySwitchUi() {
    // The same switch is asked in the label's click handler before the redeem dialog opens.
    if (_cashLabel) _cashLabel->SetVisible(Player::gameSdkData().openMoney);
}

void MainSceneUi::UpdateSecondRewardLabel() {
    if (!_secRewardLabel) return;
    _secRewardLabel->SetText(BigIntUtil::ToShowStr(Player::cat().GetTotalSecondAutoGold()) + "/s");
}

void MainSceneUi::CreateUfo() {
    if (!_homeTopLayer || !Toolkit::UIPackage::GetItemByURL(Ufo::kUrl)) return;
    Toolkit::UIObjectFactory::Bind<Ufo>(Ufo::kUrl);
    if (auto ufo = Toolkit::UIPackage::CreateObjectFromURL(Ufo::kUrl)) _homeTopLayer->AddChild(ufo);
}

// Maps the current guide id to the step to open, 0 meaning none. Id 0 starts with the first merge;
// ids from 1 to kQuickBuy resume where they are, apart from the claim step below. Past kQuickBuy
// the achievements step is all that can follow, and only if allowed.
int MainSceneUi::GuideStepFor(int guideId, bool unlockCatDialogOpen, bool allowAchieveGuide) {
    using Dialogs::GuideDialog;
    if (guideId == 0) return GuideDialog::kFirstMerge;
    // The claim step needs the unlock dialog; when that is not open, the guide goes on with the
    // free cat.
    if (guideId == GuideDialog::kClaimUnlockReward && !unlockCatDialogOpen)
        return GuideDialog::kFreeCat;
    if (guideId <= GuideDialog::kQuickBuy) return guideId >= 1 ? guideId : 0;
    return allowAchieveGuide ? GuideDialog::kOpenAchievements : 0;
}

void MainSceneUi::CheckGuide() {
    auto& game = Player::game();
    const int g = game.guideId();
    Util::LogInfoLine(std::string("MainScene CheckGuide current guideId=") + std::to_string(g));
    // The short-circuit asks the achievement question only from kOpenAchievements on, so earlier
    // ids pass false.
    const int step =
        GuideStepFor(g, SDialogManager::instance().HasDialog<Dialogs::UnlockCatDialog>(),
                     g >= Dialogs::GuideDialog::kOpenAchievements && game.AllowShowAchieveGuide());
    if (step > 0) OpenGuideDialog(step);
}

// ---------------------------------------------------------------- BoardScene

Toolkit::GObject* MainSceneUi::recycleArea() {
    // Null before Start has found the element, or when the package lacks it.
    return _recycleArea;
}

Toolkit::GObject* MainSceneUi::quickBuyButton() {
    return _quickBuyBtn;
}

void MainSceneUi::OpenObtainNestDialog(int nestId, Closed onClosed) {
    auto dialog = SDialogManager::instance().OpenDialog<Dialogs::ObtainNestDialog>(nestId);
    // The handler is added once the dialog has opened, and it is moved because it is not needed
    // here again.
    if (onClosed) dialog->onClose(std::move(onClosed));
}

void MainSceneUi::OpenUnlockCatDialog(int catId, Closed onClosed) {
    auto dialog = SDialogManager::instance().OpenDialog<Dialogs::UnlockCatDialog>(catId);
    if (onClosed) dialog->onClose(std::move(onClosed));
}

void MainSceneUi::OpenGuideDialog(int guideId) {
    SDialogManager::instance().OpenDialog<Dialogs::GuideDialog>(guideId);
}

void MainSceneUi::OpenEvaluateDialog(int enterType) {
    SDialogManager::instance().OpenDialog<Dialogs::EvaluateDialog>(enterType);
}

void MainSceneUi::OpenMergeCashDialog(int catId) {
    SDialogManager::instance().OpenDialog<Dialogs::MergeCashDialog>(catId);
}

void MainSceneUi::OpenBuyNestDialog(int way) {
    SDialogManager::instance().OpenDialog<Dialogs::BuyNestDialog>(way);
}

// Takes the nest and the cat in that order; both are int, so a swap would compile.
void MainSceneUi::OpenFreeUpgradeDialog(int nestId, int catId, Closed onClosed) {
    auto dialog = SDialogManager::instance().OpenDialog<Dialogs::FreeUpgradeDialog>(nestId, catId);
    if (onClosed) dialog->onClose(std::move(onClosed));
}

bool MainSceneUi::OpenSwChipDialog(int prizeId) {
    auto dialog = SDialogManager::instance().OpenDialog<Real::reward::SwChipDialog>(prizeId);
    // Without its package the screen is empty: it goes, and the chip stays on the board.
    if (!dialog->contentPane()) {
        // Closed by hand, since the opened dialog would otherwise stay there without content.
        dialog->Close();
        return false;
    }
    // A dialog that has closed itself while opening counts as not shown.
    return dialog->isOpen();
}

void MainSceneUi::ReportClick(int index) {
    // BoostBtn and CdCatBtn reach this through instance() with their own index.
    GameStatisticsHelper::instance().ClickMainSceneButton(index);
}

}  // namespace GameUi
