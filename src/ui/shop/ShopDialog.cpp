/*
 * Shows the cat levels as rows of shop slots and keeps them in step with the highest level
 * reached. OnInit finds the list that the later steps need; OnEnter binds the slot class, fills
 * the rows, scrolls to the last one and subscribes to level-ups, each of which runs FillList
 * again. FillList adds the rows that are lacking, removes none, and then sets up the slots from
 * the first row on.
 */
#include "ui/shop/ShopDialog.h"

#include <algorithm>
#include <string>

#include "economy/CatPresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/Util.h"
#include "platform/toolkit/GList.h"
#include "shell/GameConst.h"
#include "shell/Player.h"
#include "ui/shop/ShopNode.h"

namespace Dialogs {

int ShopDialog::RowCount(int maxUnlockCatId) {
    // One level past the highest reached counts, up to the last level there is. With 7 reached, 8
    // are shown, and (8 + 2) / 3 gives 3 rows.
    const int shown = std::clamp(maxUnlockCatId + 1, 1, GameConst::max_catId);
    return (shown + kSlotsPerRow - 1) / kSlotsPerRow;
}

void ShopDialog::OnInit() {
    SetContentWith(PkgName, kResName, FixMode::Center);
    Toolkit::GObject* list = contentPane() ? contentPane()->GetChildByPath("node.list") : nullptr;
    _list = list ? list->asList() : nullptr;
    if (!_list) Master::Util::LogErrorLine("ShopDialog: no node.list");
}

void ShopDialog::InitTouchListener() {
    AddButtonClick("top.closeBtn", [this] { Close(); });
}

void ShopDialog::OnEnter() {
    // The slots must be built as nodes: bind before the first row comes from the pool.
    ShopNode::BindResources();
    FillList();
    if (_list && _list->numChildren() > 0) _list->ScrollToView(_list->numChildren() - 1);
    // Merges on the board (automatic ones too) can reach a new level while the shop is open.
    Player::gameListener().OnCatLevelUp(this, [this] { FillList(); });
}

void ShopDialog::FillList() {
    if (!_list) return;
    const int maxLv = Player::cat().maxUnlockCatId();
    const int rows = RowCount(maxLv);
    while (_list->numChildren() < rows)
        if (!_list->AddItemFromPool()) return;
    for (int row = 0; row < rows; ++row) {
        Toolkit::GComponent* label = _list->GetChildAt(row)->asCom();
        for (int slot = 0; slot < kSlotsPerRow; ++slot) {
            // Levels run from 1 across the rows: row 2, slot 1 holds 2 * 3 + 1 + 1 = 8.
            const int level = row * kSlotsPerRow + slot + 1;
            Toolkit::GObject* child =
                label ? label->GetChild("item" + std::to_string(slot + 1)) : nullptr;
            auto* node = dynamic_cast<ShopNode*>(child);
            if (!node) {
                Master::Util::LogErrorLine("ShopDialog: the rows' slots are not shop nodes");
                return;
            }
            if (level > GameConst::max_catId) {
                node->SetVisible(false);
                continue;
            }
            node->Init(level);
            Master::LanguageMgr::AddObserver(node);
            // Slots past the next level are set up but hidden: with 7 reached, 8 shows and 9 waits
            // for a later refill.
            node->SetVisible(level <= maxLv + 1);
        }
    }
}

}  // namespace Dialogs
