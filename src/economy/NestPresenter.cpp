#include "economy/NestPresenter.h"

namespace Presenter {

void NestPresenter::OnInit() {}

}  // namespace Presenter
