#include "economy/RewardPresenter.h"

namespace Presenter {

void RewardPresenter::OnInit() {}

}  // namespace Presenter
