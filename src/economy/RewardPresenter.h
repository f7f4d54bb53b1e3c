#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/BigInt.h"
#include "framework/SPresenter.h"

namespace Master {
template <class T>
class SDataOption;
}
namespace SaveData {
struct GameData;
}
namespace JsonData {
struct CashRatioConfig;
}

namespace Presenter {

// The gold and cash balances and the progress-dependent scale of cash rewards.
class RewardPresenter : public Master::SPresenter {
  public:
    RewardPresenter();
    ~RewardPresenter() override;

    void OnInit() override;

    BigInt gold() const;
    // Always announces OnGoldChanged, also when the value is the same.
    void gold(const BigInt& value);
    std::string goldStr() const;
    int64_t cash() const;
    void cash(int64_t value);

    void AddGold(const BigInt& delta, bool showEffect = false, bool showBigBomb = false);
    void AddCash(int64_t delta, bool showEffect = false, bool showBigBomb = false);
    bool HasGold(const BigInt& value) const;
    bool HasCashCoin(int64_t value) const;
    bool CostGold(const BigInt& cost);
    bool CostCashCoin(int64_t cost);

    std::string cashUnit() const;
    std::string cashStr() const;
    std::string ToCashString(int64_t value, bool withUnit) const;
    std::string ToCashStringAuto(int64_t value, bool withUnit) const;
    // cash x 0.0001 / cashOutVersion; 1.0 is the cash-out target.
    float cashProgress() const;
    double cashPercent() const;
    float globalCashRatio() const;
    float mergeCashRatio() const;

    // The rule shared by every scaled cash reward: max(minCash, base x ratio) in stored units,
    // truncated toward zero.
    static int64_t CalcCashReward(float base, float ratio);
    // The ratio of the last threshold strictly passed; the first ratio at or below the first
    // threshold (1 for an empty list). Writes the debug line under logName.
    float RatioByProgress(const std::vector<JsonData::CashRatioConfig>& list, float progress,
                          const char* logName) const;

  private:
    const BigInt& GoldValue() const;

    Master::SDataOption<SaveData::GameData>* _option = nullptr;
    // The parsed balance and the text it was parsed from, so reads do not parse every time.
    mutable BigInt _gold;
    mutable std::string _goldText;
    mutable bool _goldParsed = false;
};

}  // namespace Presenter
