#include "features/achievements/AchievementPresenter.h"

#include "economy/records/AchievementData.h"

namespace Presenter {

void AchievementPresenter::OnInit() {}
void AchievementPresenter::OnAchieveAction(int32_t) {}
std::optional<AchievementInfoBean> AchievementPresenter::GetShowInfoById(int32_t) const {
    return std::nullopt;
}
int32_t AchievementPresenter::GetCollectAchieveId(int32_t) const {
    return -1;
}
int32_t AchievementPresenter::GetTargetCount(int32_t) const {
    return -1;
}
int32_t AchievementPresenter::GetMaxTargetCount(int32_t) const {
    return -1;
}
BigInt AchievementPresenter::GetReward(int32_t) const {
    return BigInt(-1);
}
const JsonData::AchievementConfigItem* AchievementPresenter::GetConfig(int32_t) const {
    return nullptr;
}
const SaveData::AchievementDataItem* AchievementPresenter::GetSaveDataItem(int32_t id) const {
    return FindItem(id);
}
int32_t AchievementPresenter::GetSectionIndex(int32_t) const {
    return 0;
}
int32_t AchievementPresenter::GetCompleteCount() const {
    return 0;
}
bool AchievementPresenter::OnClaimReward(int32_t, const BigInt&) {
    return false;
}
void AchievementPresenter::FinishAllAchieve_Test() {}
SaveData::AchievementDataItem* AchievementPresenter::FindItem(int32_t) const {
    return nullptr;
}
int32_t AchievementPresenter::VideoTargetCount(int32_t) {
    return 0;
}

}  // namespace Presenter
