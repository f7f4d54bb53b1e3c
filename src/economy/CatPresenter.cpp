#include "economy/CatPresenter.h"

#include <type_traits>

#include "economy/records/GameData.h"
#include "economy/records/CashRatioConfig.h"
#include "framework/SDataOption.h"

// Placeholder bodies while the rules are written.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Presenter {

CatPresenter::CatPresenter() : SPresenter("CatPresenter") {}
CatPresenter::~CatPresenter() = default;

void CatPresenter::OnInit() {}
const std::map<int32_t, CatInfoBean>& CatPresenter::GetCatInfoList() { static std::remove_cvref_t<const std::map<int32_t, CatInfoBean>> v; return v; }
CatInfoBean CatPresenter::GetCatInfoById(int32_t catId) { return {}; }
BigInt CatPresenter::GetGoldPrice(int32_t catId) { return {}; }
void CatPresenter::RefreshPrice(int32_t catId) {}
BigInt CatPresenter::CalcGoldPrice(int32_t catId) { return {}; }
BigInt CatPresenter::CalcHalfPriceFormula(int32_t catId) const { return {}; }
BigInt CatPresenter::CalcRecycleGold(int32_t catId) const { return {}; }
BigInt CatPresenter::CalcAutoGold(int32_t catId) const { return {}; }
BigInt CatPresenter::CalcInitPrice(int32_t catId, const BigInt& halfPriceFormula) const { return {}; }
int32_t CatPresenter::GetBuyCount(int32_t catId) { return {}; }
SaveData::CatDataItem& CatPresenter::GetCatDataItem(int32_t catId) { static std::remove_cvref_t<SaveData::CatDataItem> v; return v; }
void CatPresenter::AddBuyCount(int32_t catId) {}
Master::ResultCode CatPresenter::BuyCatByGold(int32_t catId) { return {}; }
bool CatPresenter::CanBuyCat(int32_t catId) { return {}; }
int32_t CatPresenter::maxUnlockCatId() const { return {}; }
void CatPresenter::SetMaxUnlockCatId(int32_t catId) {}
int32_t CatPresenter::cdCatLv() const { return {}; }
std::string CatPresenter::nextCdCatLvStr() const { return {}; }
int32_t CatPresenter::GetQuickBuyCatId() { return {}; }
int32_t CatPresenter::GetBoxCatId() const { return {}; }
std::string CatPresenter::GetCatIconComUrl(int32_t catId) { return {}; }
std::string CatPresenter::GetCatIconImgUrl(int32_t catId) { return {}; }
float CatPresenter::GetRewardInterval(int32_t catId) const { return {}; }
BigInt CatPresenter::GetAutoGold(int32_t catId) const { return {}; }
BigInt CatPresenter::GetSecondAutoGold(int32_t catId) const { return {}; }
BigInt CatPresenter::GetTotalSecondAutoGold() { return {}; }
BigInt CatPresenter::GetRecycleGold(int32_t catId) const { return {}; }
int64_t CatPresenter::GetCashByUnlockCat(int32_t catId) const { return {}; }
void CatPresenter::AddCatLv_Test(int32_t delta) {}
void CatPresenter::UnlockCat_Test(int32_t catlv) {}
const CatInfoBean* CatPresenter::FindInfo(int32_t catId) const { return {}; }

}  // namespace Presenter
