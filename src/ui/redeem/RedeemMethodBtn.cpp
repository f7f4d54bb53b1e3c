#include "ui/redeem/RedeemMethodBtn.h"

#include "framework/SUIExtend.h"
#include "platform/toolkit/Controller.h"

namespace Dialogs {

void RedeemMethodBtn::Init(const std::string& method) {
    _method = method;
    Toolkit::GObject* icon = GetChild("icon");
    Master::SUIExtend::ApplyControllerPage(icon ? icon->asCom() : nullptr, "method", method);
    SetCheck(false);
}

void RedeemMethodBtn::SetCheck(bool on) {
    Master::SUIExtend::ApplyControllerPage(this, "check", on ? "on" : "off");
}

bool RedeemMethodBtn::isCheck() const {
    const Toolkit::Controller* c = GetController("check");
    return c != nullptr && c->selectedPage() == "on";
}

}  // namespace Dialogs
