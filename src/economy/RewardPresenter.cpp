/*
 * Keeps the gold and cash balances in the game data record and derives from the cash how strongly
 * cash rewards are scaled. Gold is a big integer stored as decimal text, with a parsed copy cached
 * beside it; cash is a plain integer in small fixed units. Adding and spending both end in the two
 * setters, which write the record, mark it dirty and then announce the change. OnInit has to run
 * before a balance is used, because the record is reached through _option.
 */
#include "economy/RewardPresenter.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "economy/BigIntUtil.h"
#include "economy/Currency.h"
#include "economy/records/CashRatioConfig.h"
#include "economy/records/GameData.h"
#include "economy/records/NumConfig.h"
#include "framework/SDataOption.h"
#include "framework/Util.h"
#include "shell/DataManager.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"

namespace Presenter {

using Master::Util;

RewardPresenter::RewardPresenter() : SPresenter("RewardPresenter") {}
RewardPresenter::~RewardPresenter() = default;

void RewardPresenter::OnInit() {
    // The option is kept rather than the record: each access asks it for data() again.
    _option = DataManager::instance().gameDataOption;
}

const BigInt& RewardPresenter::GoldValue() const {
    const std::string& text = _option->data()->gold;
    // Comparing the texts catches a record whose gold was changed without the setter; the flag
    // forces a parse on the very first read.
    if (!_goldParsed || text != _goldText) {
        _goldText = text;
        // Set before the parse succeeds, so a damaged text is reported once and not on every read.
        _goldParsed = true;
        if (auto value = BigInt::TryParse(text)) {
            _gold = *value;
        } else {
            // A damaged save: report it and count the balance as 0. The text stays in the
            // record until the next gold write replaces it.
            Util::LogErrorLine(ToLogMessage("gold text is not a number", text));
            _gold = BigInt(0);
        }
    }
    return _gold;
}

BigInt RewardPresenter::gold() const {
    return GoldValue();
}

void RewardPresenter::gold(const BigInt& value) {
    // The balance stays one the record keeps and a unit shows: never negative, never more
    // digits than a loaded record may have.
    static const BigInt kMostGold =
        BigInt::Parse(std::string(SaveData::GameData::kMaxGoldDigits, '9'));
    if (value.sign() < 0) {
        Util::LogErrorLine(ToLogMessage("gold below 0 set to 0", value.ToString()));
        _gold = BigInt(0);
    } else if (value > kMostGold) {
        // Logs the number of digits, not the number, which is too long to be useful here.
        Util::LogErrorLine(
            ToLogMessage("gold beyond the last unit capped", value.ToString().size()));
        _gold = kMostGold;
    } else {
        _gold = value;
    }
    // The cached text is taken from the limited value and matches the record, so the next read
    // needs no parse.
    _goldText = _gold.ToString();
    _goldParsed = true;
    _option->data()->gold = _goldText;
    _option->SetDirty();
    Player::gameListener().EmitEvent(GameEventType::OnGoldChanged);
}

std::string RewardPresenter::goldStr() const {
    return BigIntUtil::ToShowStr(GoldValue());
}

int64_t RewardPresenter::cash() const {
    return _option->data()->cash;
}

void RewardPresenter::cash(int64_t value) {
    auto& data = *_option->data();
    // Unlike gold, an unchanged amount neither dirties the record nor sends an event.
    if (data.cash == value) return;
    data.cash = value;
    _option->SetDirty(true);
    Player::gameListener().EmitEvent(GameEventType::OnCashChanged);
}

void RewardPresenter::AddGold(const BigInt& delta, bool showEffect, bool showBigBomb) {
    // The effect event goes out before the balance is written and OnGoldChanged is sent.
    if (showEffect)
        Player::gameListener().EmitEvent(GameEventType::ShowGoldRewardEffect, {showBigBomb});
    gold(GoldValue() + delta);
}

void RewardPresenter::AddCash(int64_t delta, bool showEffect, bool showBigBomb) {
    // With a delta of 0 the effect is still announced, but the setter sees no change and sends no
    // OnCashChanged.
    if (showEffect)
        Player::gameListener().EmitEvent(GameEventType::ShowCashRewardEffect, {showBigBomb});
    cash(cash() + delta);
}

bool RewardPresenter::HasGold(const BigInt& value) const {
    return GoldValue() >= value;
}

bool RewardPresenter::HasCashCoin(int64_t value) const {
    return cash() >= value;
}

bool RewardPresenter::CostGold(const BigInt& cost) {
    // The whole balance may be spent: a cost of 50 with 50 gold passes and leaves 0.
    if (!HasGold(cost)) {
        if (Util::IsLog) LogDebug("扣金币失败", BigIntUtil::ToUnitStr(GoldValue()));
        return false;
    }
    gold(GoldValue() - cost);
    return true;
}

bool RewardPresenter::CostCashCoin(int64_t cost) {
    if (cash() < cost) {
        if (Util::IsLog) LogDebug("扣代券失败", cash());
        return false;
    }
    cash(std::max<int64_t>(cash() - cost, 0));
    return true;
}

std::string RewardPresenter::cashUnit() const {
    return currency::Currency::GetSymbol();
}

std::string RewardPresenter::cashStr() const {
    return ToCashString(cash(), true);
}

std::string RewardPresenter::ToCashString(int64_t value, bool withUnit) const {
    const double money = static_cast<double>(value) / GameConst::CashSaveRatio;
    return withUnit ? currency::Currency::ToRateMoneySymbolString(money, false)
                    : currency::Currency::ToRateMoneyString(money, false);
}

std::string RewardPresenter::ToCashStringAuto(int64_t value, bool withUnit) const {
    const double money = static_cast<double>(value) / GameConst::CashSaveRatio;
    return withUnit ? currency::Currency::ToRateMoneySymbolString(money, true)
                    : currency::Currency::ToRateMoneyString(money, true);
}

float RewardPresenter::cashProgress() const {
    const auto& data = *_option->data();
    // A damaged record with a target of 0 must not divide by zero: no progress is reported.
    if (data.cashOutVersion <= 0) return 0.0f;
    // Cash 2500000 with a cashOutVersion of 500 gives 250 / 500 = 0.5. The division is done in
    // double and narrowed only at the end, since a float cannot hold large balances exactly.
    return static_cast<float>(static_cast<double>(data.cash) * 0.0001 / data.cashOutVersion);
}

double RewardPresenter::cashPercent() const {
    const auto& data = *_option->data();
    const double divisor = static_cast<double>(data.cashOutVersion) * GameConst::CashSaveRatio;
    // A fraction like cashProgress, not a number out of 100, but kept in double.
    const double percent = divisor > 0 ? static_cast<double>(data.cash) / divisor : 0.0;
    if (Util::IsLog)
        Util::LogDebug("CashPercentIDFA", "totalCash:" + std::to_string(data.cash),
                       "maxValue:" + Master::LogValue(divisor).text(),
                       "percent:" + Master::LogValue(percent).text());
    return percent;
}

float RewardPresenter::RatioByProgress(const std::vector<JsonData::CashRatioConfig>& list,
                                       float progress, const char* logName) const {
    // The config test keeps the lists non-empty; a neutral scale covers a broken file.
    if (list.empty()) return 1.0f;
    float ratio = list.front().ratio;
    const JsonData::CashRatioConfig* passed = nullptr;
    for (const auto& entry : list) {
        // Stopping at the first threshold not passed requires the list to ascend by progress. With
        // thresholds 0, 0.5 and 0.8 and ratios 1, 0.6 and 0.3, a progress of 0.5 still gives 1,
        // while 0.51 gives 0.6.
        if (!(progress > entry.progress)) break;
        ratio = entry.ratio;
        passed = &entry;
    }
    if (Util::IsLog) {
        // For the log only: the small addend keeps a threshold stored slightly below a whole
        // percent from being cut to the percent beneath it.
        const int percent = passed ? static_cast<int>((passed->progress + 0.00001f) * 100) : 0;
        LogDebug(
            std::string(logName) + "，current cash progress=" + Master::LogValue(progress).text(),
            std::to_string(percent) + "%-->" + Master::LogValue(ratio).text());
    }
    return ratio;
}

float RewardPresenter::globalCashRatio() const {
    return RatioByProgress(JsonMeta::numConfig().globalCashRatio, cashProgress(),
                           "GlobalCashRatio");
}

float RewardPresenter::mergeCashRatio() const {
    return RatioByProgress(JsonMeta::numConfig().mergeCashRatio, cashProgress(), "MergeCashRatio");
}

int64_t RewardPresenter::CalcCashReward(float base, float ratio) {
    // The minimum is applied after scaling, so even a ratio of 0 pays minCash. The arithmetic is
    // in float, so results above 16777216 stored units are not exact to the unit.
    const float v = std::max(GameConst::minCash, base * ratio);
    return static_cast<int64_t>(std::trunc(v * static_cast<float>(GameConst::CashSaveRatio)));
}

}  // namespace Presenter
