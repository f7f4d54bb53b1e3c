/*
 * Shows one achievement and turns a click on its button into a claim. Init stores the id and the
 * reward and fills the entry; later redraws take fresh data from the presenter, prompted by its
 * change event while the node is listening. On a click the presenter first advances the star, and
 * only if it accepts does the node pay the gold and play the effects, or show the new free-cat
 * level for the video achievement.
 */
#include "features/achievements/AchievementNode.h"

#include <string>

#include "economy/BigIntUtil.h"
#include "economy/CatPresenter.h"
#include "economy/RewardPresenter.h"
#include "features/achievements/AchievementPresenter.h"
#include "framework/SUIExtend.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "shell/Player.h"
#include "ui/CommonAnimMgr.h"
#include "ui/MainSceneUi.h"
#include "ui/RewardRefreshAnimation.h"

namespace Dialogs {

namespace {
using Presenter::AchievementPresenter;

// A missing owner or child gives null, so callers can pass on an unchecked lookup and test only
// the result.
Toolkit::GTextField* TextChild(Toolkit::GComponent* owner, const char* name) {
    Toolkit::GObject* child = owner ? owner->GetChild(name) : nullptr;
    return child ? child->asTextField() : nullptr;
}

Toolkit::GComponent* ComChild(Toolkit::GComponent* owner, const char* name) {
    Toolkit::GObject* child = owner ? owner->GetChild(name) : nullptr;
    return child ? child->asCom() : nullptr;
}

void SetPage(Toolkit::GComponent* owner, const char* controller, const std::string& page) {
    Master::SUIExtend::ApplyControllerPage(owner, controller, page);
}
}  // namespace

void AchievementNode::BindResources() {
    Toolkit::UIObjectFactory::Bind<AchievementNode>(kUrl);
}

AchievementNode::AchievementNode() = default;

AchievementNode::~AchievementNode() {
    // The callbacks given to _follow capture this, so they must be gone before the node is, even
    // if Dispose was not called.
    _follow.Stop();
}

void AchievementNode::OnConstruct() {
    if (auto* btn = GetChild("claimBtn")) _claimBtn = btn->asButton();
    if (auto* btn = GetChild("adClaimBtn")) _adClaimBtn = btn->asButton();
    _title = TextChild(this, "title");
    _progressText = TextChild(this, "progressText");
    if (auto* bar = GetChild("progressBar")) _progressBar = bar->asProgress();
    _lvNode = ComChild(this, "lvNode");
    _medal = ComChild(this, "medal");

    // Both buttons share one handler, since UpdateUi leaves at most one of them touchable.
    for (Toolkit::GButton* btn : {_claimBtn, _adClaimBtn}) {
        if (btn) btn->OnClick([this](Toolkit::EventContext&) { OnClickClaim(); }, this);
    }
    // The callbacks say whether there is an achievement to follow, subscribe, unsubscribe and
    // redraw. Subscribing returns false while there is no Player, and unsubscribing checks for one
    // too, so neither touches a missing instance.
    _follow.Attach(*this, {[this] { return _achieveId >= 0; },
                           [this] {
                               if (!Player::HasInstance()) return false;
                               Player::achievement().listener.OnAchieveChanged(
                                   this, [this] { UpdateUi(); });
                               return true;
                           },
                           [this] {
                               if (Player::HasInstance())
                                   Player::achievement().listener.Remove(this);
                           },
                           [this] { UpdateUi(); }});
}

void AchievementNode::Init(int32_t achieveId) {
    _achieveId = achieveId;
    const auto info = Player::achievement().GetShowInfoById(achieveId);
    if (!info) {
        Master::Util::LogErrorLine("AchievementNode: no achievement " + std::to_string(achieveId));
        return;
    }
    // The text goes in before its variables, because the name may hold the placeholders that
    // SetTitleVars fills.
    if (_title) _title->SetText(info->name);
    SetTitleVars(info->targetCount, info->targetLv);
    if (_claimBtn) _claimBtn->SetTitle(info->rewardGold.ToString());
    UpdateUi();
    _reward = info->rewardGold;
    // The list adds a node before it calls Init, so the node may already be on the stage without
    // an id; listening then has to start here.
    if (onStage()) _follow.Listen();
}

void AchievementNode::SetTitleVars(int32_t targetCount, int32_t targetLv) {
    if (!_title) return;
    _title->SetVar("targetCount", std::to_string(targetCount));
    _title->SetVar("targetLv", std::to_string(targetLv));
    _title->FlushVars();
}

void AchievementNode::UpdateUi() {
    if (_achieveId < 0 || !Player::HasInstance()) return;
    const auto info = Player::achievement().GetShowInfoById(_achieveId);
    if (!info) return;
    SetPage(this, "type", info->typePage);
    const bool complete = info->state == AchievementPresenter::ACHIEVE_STATE_COMPLETE;
    // The video achievement uses its own button and pays no gold. Each branch turns off touch on
    // the other button, so a claim can come only from the one that belongs to the type.
    if (_achieveId == AchievementPresenter::ACHI_ID_VIDEO) {
        if (_adClaimBtn) {
            if (auto* title = TextChild(_adClaimBtn, "title")) {
                title->SetVar("catId", Player::cat().nextCdCatLvStr());
                title->FlushVars();
            }
            SetPage(_adClaimBtn, "state", info->state);
            _adClaimBtn->SetTouchable(complete);
        }
        if (_claimBtn) _claimBtn->SetTouchable(false);
    } else {
        if (_claimBtn) {
            SetPage(_claimBtn, "state", info->state);
            _claimBtn->SetTouchable(complete);
        }
        if (_adClaimBtn) _adClaimBtn->SetTouchable(false);
        SetPage(_lvNode, "lv", info->typePage);
        // Before the first star is claimed the page is "lv0", and the medal's controller is left
        // alone.
        if (info->typePage != "lv0") SetPage(_medal, "lv", info->typePage);
        SetAlpha(info->state == AchievementPresenter::ACHIEVE_STATE_DONE ? kDoneAlpha : 1.0f);
        if (_claimBtn) _claimBtn->SetTitle(BigIntUtil::ToShowStr(info->rewardGold));
    }
    SetTitleVars(info->targetCount, info->targetLv);
    if (_progressBar) _progressBar->SetValue(info->progressValue);
    if (_progressText) _progressText->SetText(info->progressStr);
}

void AchievementNode::OnClickClaim() {
    if (_achieveId < 0) return;
    // What the button showed is what is paid, even if production changed since.
    const BigInt reward = _reward;
    // A refused claim ends here with nothing paid. On success the presenter has already emitted
    // its events, so a listening node has been redrawn by the time the call returns. The local
    // copy of the reward is needed because _reward is overwritten with the next star's amount
    // before AddGold runs.
    if (!Player::achievement().OnClaimReward(_achieveId, reward)) return;
    // The next star shows its own amount, and that is what its claim pays.
    _reward = Player::achievement().GetReward(_achieveId);

    if (_achieveId != AchievementPresenter::ACHI_ID_VIDEO) {
        if (_medal) Master::SUIExtend::PlayAllTransitions(*_medal);
        auto* scene = GameUi::MainSceneUi::instance();
        // Without a main scene only the flying gold is skipped; the payment below still happens.
        if (auto* anim = scene ? scene->rewardRefreshAnimation() : nullptr) {
            if (_claimBtn) {
                // The effect starts from the button's centre: for a button of 200 by 80 the local
                // point is (100, 40), turned into global coordinates.
                anim->ShowGoldFlyEffect(
                    _claimBtn->LocalToGlobal({_claimBtn->width() / 2, _claimBtn->height() / 2}));
            }
        }
        Player::reward().AddGold(reward, false, false);
        return;
    }
    // Read after the claim, so this is the level already raised: 5 gives the text "Lv.4 >> Lv5".
    const int32_t lv = Player::cat().cdCatLv();
    if (lv > 0) {
        GameUi::CommonAnimMgr::ShowBigTips(
            GameUi::CommonAnimMgr::BigTipsType_achieve, Player::cat().GetCatIconComUrl(lv),
            "Lv." + std::to_string(lv - 1) + " >> Lv" + std::to_string(lv));
    }
}

void AchievementNode::Dispose() {
    // Following stops before the base class disposes of the component, so that no change event
    // calls UpdateUi on an entry being torn down.
    _follow.Stop();
    GComponent::Dispose();
}

}  // namespace Dialogs
