#include "ui/redeem/RedeemRecordDialog.h"

#include <algorithm>

#include "economy/RedeemPresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/SUIExtend.h"
#include "framework/Util.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/GameTagHelper.h"
#include "shell/Player.h"
#include "ui/BigTips.h"
#include "ui/redeem/RedeemRecordBtn.h"

namespace Dialogs {

void RedeemRecordDialog::OnInit() {
    Toolkit::UIObjectFactory::Bind<RedeemRecordBtn>(RedeemRecordBtn::kUrl);
    SetContentWith(PkgName, kResName, FixMode::Full);
    Toolkit::GObject* list = contentPane() ? contentPane()->GetChild("list") : nullptr;
    _list = list ? list->asList() : nullptr;
    if (!_list) Master::Util::LogErrorLine("RedeemRecordDialog: no list");
}

void RedeemRecordDialog::OnEnter() {
    if (_list) {
        const float notch = static_cast<float>(GameTagHelper::instance().GetNotchScreen());
        _list->SetY(_list->y() + notch);
        _list->SetHeight(std::max(0.0f, contentPane()->height() - _list->y()));
    }
    Refresh();
    Player::redeem().listener.OnRedeemSuccess(this, [this] { Refresh(); });
    GameStatisticsHelper::instance().ShowRedeemRecord();
}

void RedeemRecordDialog::OnExit() {
    Player::redeem().listener.Remove(this);
}

void RedeemRecordDialog::Refresh() {
    const auto rows = Player::redeem().GetRedeemRecordShowList();
    Master::SUIExtend::ApplyControllerPage(contentPane(), "state", rows.empty() ? "none" : "all");
    if (!_list) return;
    _list->RemoveChildrenToPool();
    for (const auto& row : rows) {
        auto* item = dynamic_cast<RedeemRecordBtn*>(_list->AddItemFromPool());
        if (!item) {
            Master::Util::LogErrorLine("RedeemRecordDialog: the rows are not RedeemRecordBtn");
            return;
        }
        Master::LanguageMgr::AddObserver(item);
        item->Init(row);
        item->OnClick(
            [](Toolkit::EventContext&) {
                GameUi::BigTips::ShowTips(Master::ResultCode::UnderReview);
            },
            this);
    }
}

void RedeemRecordDialog::InitTouchListener() {
    AddButtonClick("backBtn", [this] { Close(); });
}

}  // namespace Dialogs
