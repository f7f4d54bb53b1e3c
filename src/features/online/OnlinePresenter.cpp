#include "features/online/OnlinePresenter.h"

namespace Presenter {

void OnlinePresenter::OnInit() {}

void OnlinePresenter::OnSwitchChange() {}

}  // namespace Presenter
