/*
 * Shows one cash amount as text and keeps its tick in the "check" controller itself, so isCheck
 * reads back the page SetCheck chose. Init always clears the tick, which matters for items reused
 * from a pool.
 */
#include "ui/redeem/RedeemAmountBtn.h"

#include "economy/RewardPresenter.h"
#include "framework/SUIExtend.h"
#include "platform/toolkit/Controller.h"
#include "shell/Player.h"

namespace Dialogs {

void RedeemAmountBtn::Init(int64_t amount) {
    _amount = amount;
    if (auto* title = GetChild("title"))
        title->SetText(Player::reward().ToCashStringAuto(amount, true));
    SetCheck(false);
}

void RedeemAmountBtn::SetCheck(bool on) {
    Master::SUIExtend::ApplyControllerPage(this, "check", on ? "on" : "off");
}

bool RedeemAmountBtn::isCheck() const {
    const Toolkit::Controller* c = GetController("check");
    return c != nullptr && c->selectedPage() == "on";
}

}  // namespace Dialogs
