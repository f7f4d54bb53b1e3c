#include "features/tasks/TaskPresenter.h"

namespace Presenter {

void TaskPresenter::OnInit() {}

}  // namespace Presenter
