#include "economy/GamePresenter.h"

#include <type_traits>

#include "economy/records/GameData.h"
#include "economy/records/CashRatioConfig.h"
#include "framework/SDataOption.h"

// Placeholder bodies while the rules are written.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Presenter {

GamePresenter::GamePresenter() : SPresenter("GamePresenter") {}
GamePresenter::~GamePresenter() = default;

void GamePresenter::OnInit() {}
void GamePresenter::OnEnter() {}
void GamePresenter::Update(float dt) {}
void GamePresenter::OnSecondTick() {}
bool GamePresenter::isShowRealMoney() const { return {}; }
int32_t GamePresenter::cashOutVersion() const { return {}; }
int32_t GamePresenter::quickBuyCatId() { return {}; }
int32_t GamePresenter::guideId() const { return {}; }
void GamePresenter::guideId(int32_t value) {}
bool GamePresenter::HasFinishGuide(int32_t guideID) const { return {}; }
bool GamePresenter::IsShopOpen() const { return {}; }
bool GamePresenter::IsRewardX2Open() const { return {}; }
bool GamePresenter::IsAutoMergeOpen() const { return {}; }
bool GamePresenter::AllowShowAchieveGuide() const { return {}; }
int32_t GamePresenter::mergeCashRewardCount() const { return {}; }
int32_t GamePresenter::enterCount() const { return {}; }
void GamePresenter::enterCount(int32_t value) {}
int32_t GamePresenter::clickIdfaButton() const { return {}; }
void GamePresenter::clickIdfaButton(int32_t value) {}
void GamePresenter::AddMergeCashRewardCount() {}
int64_t GamePresenter::GetMergeCashCoin() const { return {}; }
bool GamePresenter::AllowShowMergeCashDialog() const { return {}; }
void GamePresenter::AddCdCatId() {}
void GamePresenter::CheckOfflineCdCat() {}
void GamePresenter::SaveCdCatTime() {}
float GamePresenter::GetCdCatRunTime() const { return {}; }
CdCatInfo GamePresenter::GetCdCatInfo() { return {}; }
void GamePresenter::RefreshCdCatData() {}
void GamePresenter::OnClickVideoBtn() {}
void GamePresenter::IDFACallback() {}
void GamePresenter::RewardBuffDuration(const std::string& type, int32_t duration) {}
int32_t GamePresenter::GetBuffLeftDuration(const std::string& type) const { return {}; }
bool GamePresenter::HasBuffDuration(const std::string& type) const { return {}; }
bool GamePresenter::IsAutoMergeBuffValid() const { return {}; }
std::string GamePresenter::GetBuffLeftDurationStr(const std::string& type) const { return {}; }
void GamePresenter::OnForeground() {}

}  // namespace Presenter
