#include "economy/CatPresenter.h"

namespace Presenter {

void CatPresenter::OnInit() {}

}  // namespace Presenter
