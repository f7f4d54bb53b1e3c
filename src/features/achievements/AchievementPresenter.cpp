#include "features/achievements/AchievementPresenter.h"

namespace Presenter {

void AchievementPresenter::OnInit() {}

}  // namespace Presenter
