#include "economy/GamePresenter.h"

namespace Presenter {

void GamePresenter::OnInit() {}

}  // namespace Presenter
