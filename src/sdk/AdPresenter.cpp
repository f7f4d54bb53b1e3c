#include "sdk/AdPresenter.h"

namespace Presenter {

void AdPresenter::OnInit() {}

}  // namespace Presenter
