#include "ui/RewardX2Btn.h"

#include "economy/GamePresenter.h"
#include "economy/records/NumConfig.h"
#include "framework/SDialogManager.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"
#include "ui/dialogs/RewardX2Dialog.h"

namespace GameUi {

RewardX2Btn::~RewardX2Btn() = default;

const char* RewardX2Btn::buffKey() const {
    return Presenter::GamePresenter::BUFF_GOLD_X2;
}

bool RewardX2Btn::IsOpen() const {
    return Player::game().IsRewardX2Open();
}

int RewardX2Btn::openCatLv() const {
    return JsonMeta::numConfig().rewardX2_open_catLv;
}

void RewardX2Btn::OpenDialog() {
    Master::SDialogManager::instance().OpenDialog<Dialogs::RewardX2Dialog>();
}

}  // namespace GameUi
