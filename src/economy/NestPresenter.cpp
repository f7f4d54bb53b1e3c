#include "economy/NestPresenter.h"

#include <type_traits>

#include "economy/records/GameData.h"
#include "economy/records/CashRatioConfig.h"
#include "framework/SDataOption.h"

// Placeholder bodies while the rules are written.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Presenter {

NestPresenter::NestPresenter() : SPresenter("NestPresenter") {}
NestPresenter::~NestPresenter() = default;

void NestPresenter::OnInit() {}
void NestPresenter::Update(float dt) {}
SaveData::NestDataItem& NestPresenter::GetNestSaveData(int32_t nestId) { static std::remove_cvref_t<SaveData::NestDataItem> v; return v; }
NestInfoBean NestPresenter::GetShowInfoById(int32_t nestId) { return {}; }
std::vector<NestInfoBean> NestPresenter::GetNestInfoList() { return {}; }
int32_t NestPresenter::GetNextUnlockNestId() const { return {}; }
int32_t NestPresenter::GetUnlockedNestCount() const { return {}; }
int32_t NestPresenter::GetUnlockNestCount() const { return {}; }
int32_t NestPresenter::GetEmptyNestId() const { return {}; }
bool NestPresenter::IsAllNestFull() const { return {}; }
bool NestPresenter::IsAllNestUnlock() const { return {}; }
bool NestPresenter::IsNestEmpty(int32_t nestId) const { return {}; }
int32_t NestPresenter::GetCatId(int32_t nestId) const { return {}; }
std::string NestPresenter::GetRandomCdBtnType() const { return {}; }
bool NestPresenter::AllowShowSwChip() const { return {}; }
SameCatNests NestPresenter::Get2SameCatNests() { return {}; }
Master::ResultCode NestPresenter::AllowMerge(int32_t from, int32_t to) const { return {}; }
Master::ResultCode NestPresenter::AllowMoveToEmptyNest(int32_t from, int32_t to) const { return {}; }
Master::ResultCode NestPresenter::AllowSwitch(int32_t from, int32_t to) const { return {}; }
bool NestPresenter::IsInLockList(int32_t nestId) const { return {}; }
void NestPresenter::SetNestType(int32_t nestId, const std::string& type, int32_t id) {}
void NestPresenter::SetCatToNest(int32_t nestId, int32_t catId, bool isNewObtain) {}
void NestPresenter::SetNestEmpty(int32_t nestId) {}
void NestPresenter::UnlockNest(int32_t nestId, bool needLock) {}
void NestPresenter::Add2LockList(int32_t nestId) {}
void NestPresenter::RemoveFromLockList(int32_t nestId) {}
void NestPresenter::AddMergeTime() {}
void NestPresenter::CheckAutoUnlockNest() {}
void NestPresenter::CheckInitNestData() {}
MergeResult NestPresenter::OnMerge(int32_t from, int32_t to, bool isAutoMerge) { return {}; }
MoveToEmptyNestResult NestPresenter::OnMoveToEmptyNest(int32_t from, int32_t to) { return {}; }
SwitchResult NestPresenter::OnSwitch(int32_t from, int32_t to) { return {}; }
RecycleResult NestPresenter::OnRecycle(int32_t nestId) { return {}; }
AddCatResult NestPresenter::BuyCat(int32_t catId, int32_t way, bool isAdReward) { return {}; }
AddCatResult NestPresenter::RewardByCdCatBtn(const std::string& type, int32_t catId) { return {}; }
void NestPresenter::RewardOfflineCdCat(int32_t count) {}
void NestPresenter::OpenBox(int32_t nestId, int32_t catId) {}
void NestPresenter::RefreshQuickBuyCatId() {}
void NestPresenter::CheckAutoMerge() {}
void NestPresenter::UnlockAllNest_Test() {}
void NestPresenter::UnlockNextNest_Test() {}
void NestPresenter::AutoUnlockNext_Test() {}
void NestPresenter::FillAllNest_Test() {}
void NestPresenter::OpenAllBox_Test() {}
void NestPresenter::ClearAllNest_Test() {}
const SaveData::NestDataItem* NestPresenter::FindNest(int32_t nestId) const { return {}; }
void NestPresenter::MarkDirty() {}

}  // namespace Presenter
