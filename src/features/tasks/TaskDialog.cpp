/*
 * Fills the list with a row for each daily task when the dialog enters. Each row then listens for
 * changes and refreshes itself, so the dialog does no updating of its own.
 */
#include "features/tasks/TaskDialog.h"

#include <string>

#include "economy/GamePresenter.h"
#include "features/tasks/TaskNode.h"
#include "features/tasks/TaskPresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/Util.h"
#include "platform/toolkit/GList.h"
#include "shell/Player.h"

namespace Dialogs {

void TaskDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Center);
    Toolkit::GObject* list = contentPane() ? contentPane()->GetChild("list") : nullptr;
    _list = list ? list->asList() : nullptr;
    // The dialog still opens without a list; FillList then does nothing.
    if (!_list) Master::Util::LogErrorLine("TaskDialog: no list");
}

void TaskDialog::InitTouchListener() {
    AddButtonClick("node.closeBtn", [this] { Close(); });
}

void TaskDialog::OnEnter() {
    FillList();
}

void TaskDialog::FillList() {
    if (!_list) return;
    // The row class must be bound before the list creates entries, or the cast below would not
    // find a TaskNode.
    TaskNode::BindResources();
    auto beans = Player::task().GetShowList();
    // iOS without real money has no videos to watch.
    if (Master::Util::IsIOS() && !Player::game().isShowRealMoney() && !beans.empty()) {
        // Relies on the video task being last in the list; its id is not checked.
        beans.pop_back();
    }
    for (const auto& bean : beans) {
        auto* node = dynamic_cast<TaskNode*>(_list->AddItemFromPool());
        if (!node) {
            Master::Util::LogErrorLine("TaskDialog: the list's entries are not nodes");
            return;
        }
        // Named by its place in the list, so scripts reach each row.
        node->SetName("item" + std::to_string(_list->GetChildIndex(node)));
        node->Init(bean);
        Master::LanguageMgr::AddObserver(node);
    }
}

}  // namespace Dialogs
