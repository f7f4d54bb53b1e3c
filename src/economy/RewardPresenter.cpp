#include "economy/RewardPresenter.h"

#include <type_traits>

#include "economy/records/GameData.h"
#include "economy/records/CashRatioConfig.h"
#include "framework/SDataOption.h"

// Placeholder bodies while the rules are written.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Presenter {

RewardPresenter::RewardPresenter() : SPresenter("RewardPresenter") {}
RewardPresenter::~RewardPresenter() = default;

void RewardPresenter::OnInit() {}
BigInt RewardPresenter::gold() const { return {}; }
void RewardPresenter::gold(const BigInt& value) {}
std::string RewardPresenter::goldStr() const { return {}; }
int64_t RewardPresenter::cash() const { return {}; }
void RewardPresenter::cash(int64_t value) {}
void RewardPresenter::AddGold(const BigInt& delta, bool showEffect, bool showBigBomb) {}
void RewardPresenter::AddCash(int64_t delta, bool showEffect, bool showBigBomb) {}
bool RewardPresenter::HasGold(const BigInt& value) const { return {}; }
bool RewardPresenter::HasCashCoin(int64_t value) const { return {}; }
bool RewardPresenter::CostGold(const BigInt& cost) { return {}; }
bool RewardPresenter::CostCashCoin(int64_t cost) { return {}; }
std::string RewardPresenter::cashUnit() const { return {}; }
std::string RewardPresenter::cashStr() const { return {}; }
std::string RewardPresenter::ToCashString(int64_t value, bool withUnit) const { return {}; }
std::string RewardPresenter::ToCashStringAuto(int64_t value, bool withUnit) const { return {}; }
float RewardPresenter::cashProgress() const { return {}; }
double RewardPresenter::cashPercent() const { return {}; }
float RewardPresenter::globalCashRatio() const { return {}; }
float RewardPresenter::mergeCashRatio() const { return {}; }
int64_t RewardPresenter::CalcCashReward(float base, float ratio) { return {}; }
float RewardPresenter::RatioByProgress(const std::vector<JsonData::CashRatioConfig>& list, float progress,
                          const char* logName) const { return {}; }
const BigInt& RewardPresenter::GoldValue() const { static std::remove_cvref_t<const BigInt> v; return v; }

}  // namespace Presenter
