#include "economy/RedeemPresenter.h"

namespace Presenter {

void RedeemPresenter::OnInit() {}

}  // namespace Presenter
