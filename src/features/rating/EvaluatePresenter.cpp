#include "features/rating/EvaluatePresenter.h"

namespace Presenter {

void EvaluatePresenter::OnInit() {}

}  // namespace Presenter
