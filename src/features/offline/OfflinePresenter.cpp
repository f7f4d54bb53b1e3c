#include "features/offline/OfflinePresenter.h"

namespace Presenter {

void OfflinePresenter::OnInit() {}

}  // namespace Presenter
