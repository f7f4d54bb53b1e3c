#include "features/ufo/UfoPresenter.h"

namespace Presenter {

void UfoPresenter::OnInit() {}

}  // namespace Presenter
