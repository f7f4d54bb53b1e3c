#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "economy/BigInt.h"
#include "economy/CatInfoBean.h"
#include "framework/ResultCode.h"
#include "framework/SPresenter.h"

namespace Master {
template <class T>
class SDataOption;
}
namespace SaveData {
struct GameData;
struct CatDataItem;
}  // namespace SaveData

namespace Presenter {

// The 50 cat levels: earnings, prices, recycle gold, box and quick-buy levels, the highest
// level reached and its cash reward.
class CatPresenter : public Master::SPresenter {
  public:
    CatPresenter();
    ~CatPresenter() override;

    void OnInit() override;

    // Built once from the cat config on first use.
    const std::map<int32_t, CatInfoBean>& GetCatInfoList();
    // A copy with shop state, buyable flag and current price; all zero for an unknown level.
    CatInfoBean GetCatInfoById(int32_t catId);

    BigInt GetGoldPrice(int32_t catId);
    void RefreshPrice(int32_t catId);
    BigInt CalcGoldPrice(int32_t catId);
    BigInt CalcHalfPriceFormula(int32_t catId) const;
    BigInt CalcRecycleGold(int32_t catId) const;
    BigInt CalcAutoGold(int32_t catId) const;
    BigInt CalcInitPrice(int32_t catId, const BigInt& halfPriceFormula) const;

    int32_t GetBuyCount(int32_t catId);
    SaveData::CatDataItem& GetCatDataItem(int32_t catId);
    void AddBuyCount(int32_t catId);
    Master::ResultCode BuyCatByGold(int32_t catId);
    bool CanBuyCat(int32_t catId);

    int32_t maxUnlockCatId() const;
    void SetMaxUnlockCatId(int32_t catId);
    int32_t cdCatLv() const;
    std::string nextCdCatLvStr() const;
    int32_t GetQuickBuyCatId();
    int32_t GetBoxCatId() const;

    std::string GetCatIconComUrl(int32_t catId);
    std::string GetCatIconImgUrl(int32_t catId);
    float GetRewardInterval(int32_t catId) const;
    // Doubled while "X2" has a second or more left.
    BigInt GetAutoGold(int32_t catId) const;
    BigInt GetSecondAutoGold(int32_t catId) const;
    // Gold per second of the unlocked cat nests, without double gold.
    BigInt GetTotalSecondAutoGold();
    BigInt GetRecycleGold(int32_t catId) const;
    // Stored cash units for reaching level catId.
    int64_t GetCashByUnlockCat(int32_t catId) const;

    void AddCatLv_Test(int32_t delta);
    void UnlockCat_Test(int32_t catlv);

  private:
    const CatInfoBean* FindInfo(int32_t catId) const;

    Master::SDataOption<SaveData::GameData>* _option = nullptr;
    std::map<int32_t, CatInfoBean> _catInfoDict;
    BigInt _totalSecAutoGold;
    std::map<int32_t, BigInt> _priceDict;
};

}  // namespace Presenter
