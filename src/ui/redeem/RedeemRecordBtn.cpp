#include "ui/redeem/RedeemRecordBtn.h"

#include "framework/SUIExtend.h"
#include "framework/Util.h"

namespace Dialogs {

void RedeemRecordBtn::Init(const Presenter::RedeemRecordShowEntry& entry) {
    _amount = entry.amount;
    if (auto* t = GetChild("rewardVal")) t->SetText(entry.rewardValStr);
    if (auto* t = GetChild("accountMsg")) t->SetText(entry.account);
    if (auto* t = GetChild("timeText")) t->SetText(Master::Util::TimeStampFormat(entry.createTime));
    Toolkit::GObject* icon = GetChild("icon");
    Master::SUIExtend::ApplyControllerPage(icon ? icon->asCom() : nullptr, "method", entry.method);
}

}  // namespace Dialogs
