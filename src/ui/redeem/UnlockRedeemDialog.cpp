#include "ui/redeem/UnlockRedeemDialog.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "economy/PayApp.h"
#include "economy/RewardPresenter.h"
#include "economy/UnlockRedeemPresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/RandomUtil.h"
#include "framework/SAudioManager.h"
#include "framework/SDialogManager.h"
#include "framework/STopUILayer.h"
#include "framework/SUIExtend.h"
#include "framework/SVibrationManager.h"
#include "framework/Util.h"
#include "framework/tw.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GMovieClip.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"
#include "sdk/GameStatisticsHelper.h"
#include "shell/AudioConfig.h"
#include "shell/Player.h"
#include "ui/BigTips.h"
#include "ui/FlyBurst.h"
#include "ui/redeem/RedeemInputDialog.h"
#include "ui/redeem/RedeemSuccessDialog.h"
#include "ui/redeem/UnlockRedeemBtn.h"

namespace Dialogs {

using Master::ResultCode;
namespace tw = Master::tw;

namespace {
constexpr float kVibrateInterval = 0.3f;
constexpr float kFinishSoundInterval = 0.2f;
// An animated gift card rests on this frame once it has landed.
constexpr int kLandedFrame = 14;
}  // namespace

UnlockRedeemDialog::~UnlockRedeemDialog() {
    RemoveFlyIcons();
}

void UnlockRedeemDialog::OnInit() {
    Toolkit::UIObjectFactory::Bind<UnlockRedeemBtn>(UnlockRedeemBtn::kUrl);
    SetContentWith(PkgName, kResName, FixMode::Center);
    Toolkit::GComponent* pane = contentPane();
    if (!pane) return;
    if (auto* list = pane->GetChild("list")) _list = list->asList();
    if (auto* bottom = pane->GetChild("bottomCom")) _bottom = bottom->asCom();
    if (auto* bar = _bottom ? _bottom->GetChild("bar") : nullptr) _bar = bar->asProgress();
    if (!_list || !_bar) Master::Util::LogErrorLine("UnlockRedeemDialog: no list or bar");
}

void UnlockRedeemDialog::OnEnter() {
    auto& unlock = Player::unlockRedeem();
    if (!unlock.openSwitch()) {
        Close();
        return;
    }
    FillList();
    UpdateView();
    unlock.listener.OnRedeemChange(this, [this] { UpdateView(); });
    unlock.listener.OnUnlockStateChange(this, [this] { OnClaimed(); });
}

void UnlockRedeemDialog::OnExit() {
    if (Player::HasInstance()) Player::unlockRedeem().listener.Remove(this);
    RemoveFlyIcons();
}

void UnlockRedeemDialog::FillList() {
    if (!_list) return;
    _list->RemoveChildrenToPool();
    for (const auto& entry : Player::unlockRedeem().GetUnlockItemShowList()) {
        auto* row = dynamic_cast<UnlockRedeemBtn*>(_list->AddItemFromPool());
        if (!row) {
            Master::Util::LogErrorLine("UnlockRedeemDialog: the rows are not UnlockRedeemBtn");
            return;
        }
        Master::LanguageMgr::AddObserver(row);
        row->Init(entry);
    }
}

void UnlockRedeemDialog::UpdateView() {
    auto& unlock = Player::unlockRedeem();
    auto& reward = Player::reward();
    const int64_t target = unlock.targetReward();
    const int64_t current = unlock.currentReward();
    if (_bar) {
        _bar->SetMax(static_cast<float>(target));
        _bar->TweenValue(static_cast<float>(current), 0.5f);
    }
    if (!_bottom) return;
    if (auto* t = _bottom->GetChild("redeemRewardText"))
        t->SetText(reward.ToCashStringAuto(target, true));
    if (auto* t = _bottom->GetChild("proText"))
        t->SetText(reward.ToCashStringAuto(current, false) + "/" +
                   reward.ToCashStringAuto(target, false));
    const char* state = unlock.HasFinishRedeem() ? "finish"
                        : unlock.CanRedeem()     ? "enough"
                                                 : "notEnough";
    Toolkit::GObject* btn = _bottom->GetChild("redeemBtn");
    Master::SUIExtend::ApplyControllerPage(btn ? btn->asCom() : nullptr, "state", state);
}

void UnlockRedeemDialog::OnClaimed() {
    Master::SVibrationManager::ShortVibrate();
    Master::SAudioManager::PlayUISound(AudioConfig::rewardAmazon());
    FlyIcons();
}

void UnlockRedeemDialog::FlyIcons() {
    Toolkit::GObject* target = _bar ? _bar->GetChild("iconNode") : nullptr;
    // Without the picture or its target the bar moves at once.
    if (!target || !Toolkit::UIPackage::GetItemByURL(Fly_Icon_URL)) {
        UpdateView();
        return;
    }
    auto& layer = Master::STopUILayer::instance();
    const Platform::Vec2 start{layer.width() / 2, layer.height() / 2};
    const Platform::Vec2 end =
        target->TransformPoint({target->width() / 2, target->height() / 2}, &layer);
    std::erase_if(_flyIcons, [](const auto& icon) { return icon->disposed() || !icon->parent(); });
    for (int i = 0; i < kFlyCount; ++i)
        CreateFlyIcon(i, start, end, target->width(), target->height());
}

void UnlockRedeemDialog::CreateFlyIcon(int index, Platform::Vec2 start, Platform::Vec2 end,
                                       float width, float height) {
    auto sprite = Toolkit::UIPackage::CreateObjectFromURL(Fly_Icon_URL);
    if (!sprite) {
        OnFlyIconArrived();
        return;
    }
    GameUi::FlyBurst::Flight flight;
    flight.start = start;
    flight.end = end;
    flight.size = {width, height};
    // Each card waits for its turn out of sight.
    flight.delay = static_cast<float>(index) * 0.02f + 0.05f;
    flight.burstTime = static_cast<float>(index) * 0.01f + 0.1f + 0.2f;
    auto holder = GameUi::FlyBurst::Launch(
        Master::STopUILayer::instance(), sprite, flight, [this](Toolkit::GObject* icon) {
            if (auto* clip = icon ? icon->asMovieClip() : nullptr) {
                clip->SetPlaying(false);
                clip->SetFrame(kLandedFrame);
            }
            OnFlyIconArrived();
        });
    _flyIcons.push_back(holder);
}

void UnlockRedeemDialog::OnFlyIconArrived() {
    Master::SVibrationManager::ShortVibrateLimit("show_fly_ani_finish_cash", kVibrateInterval, 1);
    Master::SAudioManager::PlayUISoundLimit(AudioConfig::flyAmazonFinishSound(),
                                            kFinishSoundInterval, 1);
    UpdateView();
}

void UnlockRedeemDialog::RemoveFlyIcons() {
    for (auto& icon : _flyIcons) {
        if (icon->disposed()) continue;
        tw::StopAllTween(*icon);
        icon->Dispose();
    }
    _flyIcons.clear();
}

int UnlockRedeemDialog::flyingIconCount() const {
    return static_cast<int>(std::count_if(_flyIcons.begin(), _flyIcons.end(), [](const auto& icon) {
        return !icon->disposed() && icon->parent() != nullptr;
    }));
}

void UnlockRedeemDialog::OnRedeemTap() {
    auto& unlock = Player::unlockRedeem();
    if (unlock.HasFinishRedeem()) {
        GameUi::BigTips::ShowTips(ResultCode::UnderReview);
        return;
    }
    const bool state = unlock.CanRedeem();
    GameStatisticsHelper::instance().ClickUnlockRedeem(state);
    if (!state) {
        GameUi::BigTips::ShowTips(ResultCode::NotEnoughAmazon);
        return;
    }
    auto input = Master::SDialogManager::instance().OpenDialog<RedeemInputDialog>(
        currency::PayApp::PayPal.Name, std::string(kFrom));
    if (!input) return;
    // The typed account is only checked; the milestone redemption stores none.
    input->onSubmit = [](int, const std::string&) {
        if (Player::unlockRedeem().DoRedeem())
            Master::SDialogManager::instance().OpenDialog<RedeemSuccessDialog>(std::string(kFrom));
    };
}

void UnlockRedeemDialog::InitTouchListener() {
    AddButtonClick("bg.closeBtn", [this] { Close(); });
    AddButtonClick("bottomCom.redeemBtn", [this] { OnRedeemTap(); });
}

}  // namespace Dialogs
