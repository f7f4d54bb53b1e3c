#include "features/rating/EvaluatePresenter.h"

namespace Presenter {

void EvaluatePresenter::OnInit() {}
bool EvaluatePresenter::AllShowEvaluate(int32_t, int32_t) const {
    return false;
}
void EvaluatePresenter::SetFinishEvaluate() {}
bool EvaluatePresenter::hadFinishEvaluate() const {
    return false;
}

}  // namespace Presenter
