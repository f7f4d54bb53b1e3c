/*
 * Shows one daily task as a list row and claims its reward. OnConstruct finds the children and
 * hooks up the click, Init assigns the task, and UpdateUi then reads the task's state anew at each
 * reported change. A negative task id means no task, and updates and claims do nothing then. The
 * row keeps its own copy of the gold, which is both shown and paid.
 */
#include "features/tasks/TaskNode.h"

#include <string>

#include "economy/BigIntUtil.h"
#include "economy/RewardPresenter.h"
#include "features/tasks/TaskPresenter.h"
#include "framework/SUIExtend.h"
#include "framework/Util.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "shell/Player.h"
#include "ui/MainSceneUi.h"
#include "ui/RewardRefreshAnimation.h"

namespace Dialogs {

namespace {
Toolkit::GTextField* TextChild(Toolkit::GComponent* owner, const char* name) {
    Toolkit::GObject* child = owner ? owner->GetChild(name) : nullptr;
    return child ? child->asTextField() : nullptr;
}
}  // namespace

void TaskNode::BindResources() {
    Toolkit::UIObjectFactory::Bind<TaskNode>(kUrl);
}

TaskNode::TaskNode() = default;

TaskNode::~TaskNode() {
    // The callbacks given to Attach capture this row, so following must end before it is
    // destroyed.
    _follow.Stop();
}

void TaskNode::OnConstruct() {
    Toolkit::GObject* containerObj = GetChild("container");
    Toolkit::GComponent* container = containerObj ? containerObj->asCom() : nullptr;
    if (!container) {
        Master::Util::LogErrorLine("TaskNode: no container");
        return;
    }
    if (auto* btn = container->GetChild("claimBtn")) _claimBtn = btn->asButton();
    _icon = container->GetChild("icon");
    _title = TextChild(container, "title");
    _progressText = TextChild(container, "progressText");
    if (auto* bar = container->GetChild("progressBar")) _progressBar = bar->asProgress();

    if (_claimBtn) _claimBtn->OnClick([this](Toolkit::EventContext&) { OnClickClaim(); }, this);
    // The follower receives a readiness test, a subscribe step, an unsubscribe step and a refresh.
    // The row is the listener key, so Remove(this) finds what was added here.
    _follow.Attach(*this, {[this] { return _taskId >= 0; },
                           [this] {
                               // Without a player there is nothing to subscribe to, which false
                               // reports.
                               if (!Player::HasInstance()) return false;
                               Player::task().listener.OnTaskChanged(this, [this] { UpdateUi(); });
                               return true;
                           },
                           [this] {
                               if (Player::HasInstance()) Player::task().listener.Remove(this);
                           },
                           [this] { UpdateUi(); }});
}

void TaskNode::Init(const Presenter::TaskInfoBean& bean) {
    _taskId = bean.taskId;
    if (_title) {
        _title->SetText(bean.title);
        // Set after the text, because the variable fills a place in it: a target of 20 puts "20"
        // there.
        _title->SetVar("target", std::to_string(bean.target));
        _title->FlushVars();
    }
    if (_icon) _icon->SetIcon(bean.iconUrl);
    // What the row shows now is what a claim pays, even if production changes meanwhile.
    _rewardGold = bean.rewardGold;
    ShowRewardGold();
    UpdateUi();
    // The readiness test fails while the id is negative, so a row already on stage must start
    // listening once it has its task.
    if (onStage()) _follow.Listen();
}

void TaskNode::ShowRewardGold() {
    if (!_claimBtn) return;
    const std::string amount = BigIntUtil::ToShowStr(_rewardGold);
    _claimBtn->SetTitle(amount);
    if (auto* done = TextChild(_claimBtn, "doneTitle")) done->SetText(amount);
}

void TaskNode::UpdateUi() {
    if (_taskId < 0 || !Player::HasInstance()) return;
    const auto info = Player::task().GetShowInfoById(_taskId);
    // A task the presenter does not know leaves the row as it was.
    if (!info) return;
    // After the day's reset the row no longer shows what yesterday's claim paid, but what
    // today's claim will pay.
    if (_state == Presenter::TaskPresenter::TASK_STATE_DONE && !info->IsDone()) {
        _rewardGold = info->rewardGold;
        ShowRewardGold();
    }
    // Stored only now, since the check above needs the previous state.
    _state = info->state;
    Master::SUIExtend::ApplyControllerPage(_claimBtn, "state", info->state);
    Master::SUIExtend::ApplyControllerPage(this, "state", info->state);
    if (_claimBtn) {
        // Only a complete task can be tapped; "undo" and "done" block the button.
        _claimBtn->SetTouchable(info->state == Presenter::TaskPresenter::TASK_STATE_COMPLETE);
    }
    if (_progressBar) _progressBar->SetValue(info->progressValue);
    if (_progressText) _progressText->SetText(info->progressStr);
}

void TaskNode::OnClickClaim() {
    if (_taskId < 0) return;
    // Copied because the claim may notify this row and run UpdateUi before it returns; the amount
    // claimed and the amount added below must be the same.
    const BigInt gold = _rewardGold;
    if (!Player::task().OnClaimReward(_taskId, gold)) return;
    auto* scene = GameUi::MainSceneUi::instance();
    if (auto* anim = scene ? scene->rewardRefreshAnimation() : nullptr) {
        if (_claimBtn) {
            // Half the size is the button's centre in its own coordinates: 200 by 80 gives 100,
            // 40, then converted to global ones.
            anim->ShowGoldFlyEffect(
                _claimBtn->LocalToGlobal({_claimBtn->width() / 2, _claimBtn->height() / 2}));
        }
    }
    // Paid even without a scene or button, as only the effect depends on them.
    Player::reward().AddGold(gold, false, false);
}

void TaskNode::Dispose() {
    // Stopped before the base class disposes, so no refresh reaches children that are going away.
    _follow.Stop();
    GComponent::Dispose();
}

}  // namespace Dialogs
