/*
 * Builds the event's main screen and keeps it current while it is open. InitData stores the open
 * arguments, OnInit loads the layout and finds the scrolled page, and OnEnter fills the prize
 * rows, creates the bubble and spin panels and subscribes to SwMgr. The page pointer _node, found
 * by FitContent, is what the rest hangs on: without it OnEnter does nothing and the help buttons
 * stay unwired. From then on the manager's events drive the time text, the reward flight and the
 * closing, until OnExit unsubscribes and disposes both panels.
 */
#include "sweepstakes/ui/SwMainDialog.h"

#include <any>
#include <string>

#include "framework/LanguageMgr.h"
#include "framework/SDialogManager.h"
#include "framework/SUIExtend.h"
#include "framework/Util.h"
#include "framework/tw.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "sdk/GameTagHelper.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwFormat.h"
#include "sweepstakes/com/SwSdkHelper.h"
#include "sweepstakes/com/SwStatisHelper.h"
#include "sweepstakes/com/SwUtil.h"
#include "sweepstakes/reward/SwRewardAnimMgr.h"
#include "sweepstakes/ui/SwBubbleNode.h"
#include "sweepstakes/ui/SwPrizeItem.h"
#include "sweepstakes/ui/SwRuleDialog.h"
#include "sweepstakes/ui/SwSpinNode.h"
#include "ui/instructions/GameInstructionsDialog.h"
#include "ui/instructions/RuleIndex.h"

namespace Real::ui {

namespace tw = Master::tw;
using com::SwEventType;

// Constructor and destructor are defined here because the header only forward-declares SwSpinNode
// and SwBubbleNode, and unique_ptr needs the full types to delete them.
SwMainDialog::SwMainDialog() = default;

SwMainDialog::~SwMainDialog() = default;

Toolkit::GObject* SwMainDialog::closeButton() const {
    return contentPane() ? contentPane()->GetChild("m_btnBack") : nullptr;
}

// Argument 0 is the open type, 1 by default; argument 1 is an optional reward. any_cast on a
// pointer yields null for another type, so a mismatched second argument simply means no reward
// animation.
void SwMainDialog::InitData(const Args& args) {
    _openType = TryGetArgs<int>(args, 0, 1);
    if (args.size() > 1) {
        if (const auto* bean = std::any_cast<data::PrizeRewardBean>(&args[1])) {
            rewardBean = *bean;
            _needShowRewardEffect = true;
        }
    }
}

void SwMainDialog::OnInit() {
    // Bound before the content is built, so that rows made from this URL come out as SwPrizeItem,
    // which the cast in FillPrizeList depends on.
    Toolkit::UIObjectFactory::Bind<SwPrizeItem>(SwPrizeItem::kUrl);
    SetContentWith(PkgName, kResName, FixMode::Center);
    Toolkit::GComponent* pane = contentPane();
    if (!pane) return;
    // The title bar keeps clear of the notch.
    const float notch = static_cast<float>(GameTagHelper::instance().GetNotchScreen());
    for (const char* name : {"topBg", "m_btnTitle", "m_btnBack", "m_btnRule"})
        if (auto* child = pane->GetChild(name)) child->SetY(child->y() + notch);
    btnTitle = pane->GetChild("m_btnTitle");
    FitContent();
    if (!_node) {
        Master::Util::LogErrorLine("SwMainDialog: no content in mainLoader.containerList");
        return;
    }
    if (auto* group = _node->GetChild("prizeGroup")) prizeGroup = group->asCom();
    if (auto* time = _node->GetChild("runTimeNode")) runTimeNode = time->asCom();
}

// Resizes the pane to the root, then walks from mainLoader through its component to containerList.
// A missing link ends the walk and leaves _node null, which OnInit logs.
void SwMainDialog::FitContent() {
    Toolkit::GComponent* pane = contentPane();
    if (auto* root = Toolkit::GRoot::instance()) pane->SetSize(root->width(), root->height());
    Toolkit::GObject* loaderObj = pane->GetChild("mainLoader");
    Toolkit::GLoader* loader = loaderObj ? loaderObj->asLoader() : nullptr;
    Toolkit::GComponent* holder = loader ? loader->component() : nullptr;
    Toolkit::GObject* listObj = holder ? holder->GetChild("containerList") : nullptr;
    Toolkit::GList* list = listObj ? listObj->asList() : nullptr;
    if (!list) return;
    // The list sits inside a scaled holder, so the height is divided by that scale to cover the
    // pane on screen: a pane height of 1280 at scale 0.8 gives 1600, drawn as 1280. A scale of
    // zero or less counts as 1, which avoids dividing by zero.
    const float scale = holder->scaleX() > 0 ? holder->scaleX() : 1.0f;
    list->SetSize(pane->width(), pane->height() / scale);
    if (list->numChildren() > 0) _node = list->GetChildAt(0)->asCom();
}

void SwMainDialog::OnEnter() {
    if (!_node) return;
    auto& sw = SwMgr::instance();
    auto& tags = GameTagHelper::instance();
    Master::SUIExtend::ApplyControllerPage(_node, "platform",
                                           Master::Util::IsIOS() ? "ios" : "android");
    if (auto* bottom = _node->GetChild("bottomText"); bottom && bottom->asTextField())
        bottom->asTextField()->SetVar("appName", tags.GetAppName()).FlushVars();
    FillPrizeList();
    Toolkit::GObject* bubbles = _node->GetChild("bubbleGroup");
    _swBubbleNode = std::make_unique<SwBubbleNode>(bubbles ? bubbles->asCom() : nullptr);
    Toolkit::GObject* spin = _node->GetChild("spinGroup");
    _swSpinNode = std::make_unique<SwSpinNode>(spin ? spin->asCom() : nullptr,
                                               contentPane()->GetChild("maskBtn"));
    // The close is put off by 0.1 seconds through a tween, so it runs after the event's dispatch
    // and not inside it.
    sw.AddListener(this, SwEventType::OnNewActivityComing, com::RealCallBack([this] {
                       tw::RunTween(*contentPane(),
                                    tw::Sequence(tw::Delay(kNewRoundCloseDelay),
                                                 tw::Callback([this] { Close(); })));
                   }));
    sw.AddListener(this, SwEventType::OnSecondTick,
                   com::RealCallBack([this] { RefreshRunTime(); }));
    sw.AddListener(this, SwEventType::RewardFlyAnimation,
                   com::RealCallBackArgs([this](const Master::EventArgs& args) {
                       if (args.empty()) return;
                       if (const auto* bean = std::any_cast<data::PrizeRewardBean>(&args[0]))
                           ShowRewardFlyAnimation(*bean);
                   }));
    RefreshRunTime();
    com::SwSdkHelper::LoadRewardAd();
    com::SwStatisHelper::instance().OnRealRewardMainDialogShow(_openType);
    if (_needShowRewardEffect) {
        // Copied into the callback by value, so the flight a second later doesn't depend on the
        // member staying unchanged.
        const data::PrizeRewardBean bean = rewardBean;
        tw::RunTween(*contentPane(),
                     tw::Sequence(tw::Delay(kRewardFlyDelay),
                                  tw::Callback([this, bean] { ShowRewardFlyAnimation(bean); })));
    }
}

// Rebuilds the rows from the configured prizes, in their order. Old rows go back to the pool first
// and may be handed out again, so InitData has to replace whatever a row showed for its previous
// prize.
void SwMainDialog::FillPrizeList() {
    Toolkit::GObject* listObj = prizeGroup ? prizeGroup->GetChild("list") : nullptr;
    Toolkit::GList* list = listObj ? listObj->asList() : nullptr;
    if (!list) return;
    list->RemoveChildrenToPool();
    for (const auto& item : SwMgr::instance().prizeConfig()) {
        auto* row = dynamic_cast<SwPrizeItem*>(list->AddItemFromPool());
        if (!row) {
            Master::Util::LogErrorLine("SwMainDialog: the prize rows are not SwPrizeItem");
            return;
        }
        Master::LanguageMgr::AddObserver(row);
        row->InitData(item.id);
    }
}

void SwMainDialog::RefreshRunTime() {
    if (!runTimeNode) return;
    if (auto* title = runTimeNode->GetChild("title"))
        title->SetText(SwMgr::instance().GetActivityRunTimeStr());
}

void SwMainDialog::ShowRewardFlyAnimation(const data::PrizeRewardBean& bean) {
    com::SwUtil::Log(SwMgr::Tag, "ShowRewardFlyAnimation, prizeId=" + std::to_string(bean.prizeId),
                     "count=" + com::SwFormat::Count(bean.rewardCount));
    Toolkit::GComponent* pane = contentPane();
    Toolkit::GObject* banner = pane ? pane->GetChild("rewardNode") : nullptr;
    Toolkit::GObject* target = pane ? pane->GetChild("targetNode") : nullptr;
    if (!banner || !banner->asCom() || !target) return;
    reward::SwRewardAnimMgr::Instance().ShowRewardFlyAnimation(bean, *banner->asCom(), *target,
                                                               *pane);
}

// The three SwMgr subscriptions of this class are registered under this, so one call drops them;
// their callbacks capture this and must not outlive the screen. The panels are disposed here but
// stay allocated until the destructor runs or another OnEnter replaces them.
void SwMainDialog::OnExit() {
    if (SwMgr::HasInstance()) SwMgr::instance().RemoveListener(this);
    if (_swBubbleNode) _swBubbleNode->OnDispose();
    if (_swSpinNode) _swSpinNode->OnDispose();
}

void SwMainDialog::InitTouchListener() {
    AddButtonClick("m_btnBack", [this] { Close(); });
    AddButtonClick("m_btnRule",
                   [] { Master::SDialogManager::instance().OpenDialog<SwRuleDialog>(1); });
    struct Info {
        const char* path;
        Dialogs::RuleIndex index;
    };
    for (const Info& info : {Info{"prizeGroup.BtnIns", Dialogs::RuleIndex::REAL_LUCKY},
                             Info{"bubbleGroup.BtnIns", Dialogs::RuleIndex::REAL_BUBBLE},
                             Info{"spinGroup.BtnIns", Dialogs::RuleIndex::REAL_SPIN}}) {
        if (!_node) break;
        // Taken by value because info refers into a temporary list that is gone by the time the
        // button is pressed.
        const Dialogs::RuleIndex index = info.index;
        AddButtonClick(_node->GetChildByPath(info.path), [index] {
            Master::SDialogManager::instance().OpenDialog<Dialogs::GameInstructionsDialog>(index);
        });
    }
}

}  // namespace Real::ui
