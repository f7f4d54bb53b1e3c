#include "economy/UnlockRedeemPresenter.h"

namespace Presenter {

void UnlockRedeemPresenter::OnInit() {}

void UnlockRedeemPresenter::OnSwitchChange() {
    listener.EmitEvent(EventType::OnAmazonSwitchChange);
}

}  // namespace Presenter
