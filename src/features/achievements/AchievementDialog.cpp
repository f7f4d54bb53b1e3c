#include "features/achievements/AchievementDialog.h"

#include <any>
#include <memory>
#include <string>

#include "economy/GamePresenter.h"
#include "features/achievements/AchievementNode.h"
#include "features/achievements/AchievementPresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/SDialogManager.h"
#include "framework/Util.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/ScrollPane.h"
#include "shell/Player.h"
#include "ui/guide/GuideDialog.h"

namespace Dialogs {

void AchievementDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Center);
    Toolkit::GObject* list = contentPane() ? contentPane()->GetChild("list") : nullptr;
    _list = list ? list->asList() : nullptr;
    if (!_list) Master::Util::LogErrorLine("AchievementDialog: no list");
}

void AchievementDialog::InitTouchListener() {
    AddButtonClick("node.closeBtn", [this] { Close(); });
}

void AchievementDialog::OnEnter() {
    FillList();
    if (Player::game().AllowShowAchieveGuide()) StartGuide();
}

void AchievementDialog::FillList() {
    if (!_list) return;
    AchievementNode::BindResources();
    _hideFirstItem = Master::Util::IsIOS() && !Player::game().isShowRealMoney();
    const auto& ids = Player::achievement().GetShowList();
    for (size_t i = _hideFirstItem ? 1 : 0; i < ids.size(); ++i) {
        auto* node = dynamic_cast<AchievementNode*>(_list->AddItemFromPool());
        if (!node) {
            Master::Util::LogErrorLine("AchievementDialog: the list's entries are not nodes");
            return;
        }
        // Named by its place in the list, as the board names its nests.
        node->SetName("item" + std::to_string(_list->GetChildIndex(node)));
        node->Init(ids[i]);
        Master::LanguageMgr::AddObserver(node);
    }
}

void AchievementDialog::StartGuide() {
    if (!_list) return;
    _isGuide1006 = true;
    const int top = _hideFirstItem ? kGuideTopItem - 1 : kGuideTopItem;
    _list->ScrollToView(top, false, true);
    // The guide frames an entry by where it is now: the list must hold still until the
    // player has claimed there.
    if (auto* pane = _list->scrollPane()) pane->SetTouchEffect(false);
    Player::gameListener().OnGuideFinish(this, [this](const Master::EventArgs& args) {
        const int* step = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
        if (step && *step == GuideDialog::kClaimAchievement) ReleaseList();
    });
    auto guide =
        Master::SDialogManager::instance().OpenDialog<GuideDialog>(GuideDialog::kClaimAchievement);
    // A guide that goes without its step (nothing to point at) must not leave the list stuck.
    std::weak_ptr<Toolkit::GObject> weak = weak_from_this();
    if (guide) {
        guide->onClose([weak] {
            if (auto self = std::dynamic_pointer_cast<AchievementDialog>(weak.lock())) {
                self->ReleaseList();
            }
        });
    }
}

void AchievementDialog::ReleaseList() {
    if (auto* pane = _list && !disposed() ? _list->scrollPane() : nullptr) {
        pane->SetTouchEffect(true);
    }
}

void AchievementDialog::OnExit() {
    // Only a dialog the player closed hands over; one taken down with the screen does not.
    if (!_isGuide1006 || isOpen()) return;
    _isGuide1006 = false;
    Master::SDialogManager::instance().OpenDialog<GuideDialog>(GuideDialog::kClosingMessage);
}

}  // namespace Dialogs
