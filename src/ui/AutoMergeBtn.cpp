#include "ui/AutoMergeBtn.h"

#include "economy/GamePresenter.h"
#include "economy/records/NumConfig.h"
#include "framework/SDialogManager.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"
#include "ui/dialogs/AutoMergeDialog.h"

namespace GameUi {

AutoMergeBtn::~AutoMergeBtn() = default;

const char* AutoMergeBtn::buffKey() const {
    return Presenter::GamePresenter::BUFF_AUTO_MERGE;
}

bool AutoMergeBtn::IsOpen() const {
    return Player::game().IsAutoMergeOpen();
}

int AutoMergeBtn::openCatLv() const {
    return JsonMeta::numConfig().autoMerge_open_catLv;
}

void AutoMergeBtn::OpenDialog() {
    Master::SDialogManager::instance().OpenDialog<Dialogs::AutoMergeDialog>();
}

}  // namespace GameUi
