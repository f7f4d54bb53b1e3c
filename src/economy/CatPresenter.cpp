/*
 * Derives the earnings, prices and recycle gold of the cat levels from config curves and runs
 * buying and unlocking on top of them. OnInit has to run first: it fetches the save data and fills
 * the level table, which does not change afterwards. Prices sit in a second cache because they
 * depend on the buy count, so a purchase goes from price to gold to count and then renews the
 * cached price. Buy counts and the highest level live in the save data, which is marked dirty when
 * they change.
 */
#include "economy/CatPresenter.h"

#include <algorithm>
#include <cmath>

#include "economy/BigIntUtil.h"
#include "economy/EconomyLinks.h"
#include "economy/GamePresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/records/CatConfig.h"
#include "economy/records/GameData.h"
#include "economy/records/NumConfig.h"
#include "framework/RandomUtil.h"
#include "framework/SDataOption.h"
#include "framework/Util.h"
#include "shell/DataManager.h"
#include "shell/GameConst.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"

namespace Presenter {

using Master::ResultCode;
using Master::Util;

namespace {
constexpr int32_t kAchieveUnlockCat = 2001;
constexpr int32_t kAchieveTestCatLv = 3001;

// round(a * b^(c + L)) in the game's truncated big-number steps.
BigInt Curve(double a, double b, double c, int32_t level) {
    // The curve is worked out a thousandfold and cut back last, so small levels keep their
    // decimals: a = 10, b = 1.5 and c + L = 1 give 1500, then 15000, then 15.
    return BigIntUtil::Div(BigIntUtil::Mul(BigIntUtil::Pow_x1000(b, c + level), a), 1000);
}
}  // namespace

CatPresenter::CatPresenter() : SPresenter("CatPresenter") {}
CatPresenter::~CatPresenter() = default;

void CatPresenter::OnInit() {
    _option = DataManager::instance().gameDataOption;
    // Built here, after the configs are read, so no price is ever asked of an empty table.
    GetCatInfoList();
}

const std::map<int32_t, CatInfoBean>& CatPresenter::GetCatInfoList() {
    if (!_catInfoDict.empty()) return _catInfoDict;
    if (Util::IsLog) LogDebug("init cat config");
    std::string autoGoldLine = "autoGold=";
    std::string priceLine = "initPrice=";
    std::string recycleLine = "recyclePrice=";
    for (const auto& item : JsonMeta::catConfig().list) {
        if (_catInfoDict.count(item.catId)) {
            Util::LogErrorLine(ToLogMessage("repeated catId in cat_config", item.catId));
            continue;
        }
        CatInfoBean bean;
        bean.CatId = item.catId;
        bean.IconCom = "ui://cat/" + item.iconUrl;
        bean.IconImg = "ui://shop/" + item.iconImg;
        bean.name = item.name;
        bean.lvStr = "Lv." + std::to_string(item.catId);
        bean.autoGoldInterval = item.autoGoldInterval;
        bean.autoGold = CalcAutoGold(item.catId);
        bean.autoGoldX2 = BigIntUtil::Mul(bean.autoGold, 2);
        // Needs autoGold from the step above. 100 gold every 3 seconds becomes 100 * 10000 / 30000
        // = 33, the fraction being dropped; an interval that cuts to 0 gives 0 and an error in the
        // log.
        bean.secondAutoGold = BigIntUtil::Div(bean.autoGold, item.autoGoldInterval);
        bean.halfPriceFormula = CalcHalfPriceFormula(item.catId);
        bean.recycleGold = CalcRecycleGold(item.catId);
        if (Util::IsLog) {
            const std::string lv = " [" + std::to_string(item.catId) + "~";
            autoGoldLine += lv + BigIntUtil::ToUnitStr(bean.autoGold) + "], ";
            priceLine += lv +
                         BigIntUtil::ToUnitStr(CalcInitPrice(item.catId, bean.halfPriceFormula)) +
                         "], ";
            recycleLine += lv + BigIntUtil::ToUnitStr(bean.recycleGold) + "], ";
        }
        _catInfoDict.emplace(item.catId, std::move(bean));
    }
    if (Util::IsLog) {
        LogDebug(autoGoldLine);
        LogDebug(priceLine);
        LogDebug(recycleLine);
    }
    return _catInfoDict;
}

// Only looks up and never builds the table. The pointer leads into _catInfoDict, whose entries
// stay where they are once inserted.
const CatInfoBean* CatPresenter::FindInfo(int32_t catId) const {
    auto it = _catInfoDict.find(catId);
    return it == _catInfoDict.end() ? nullptr : &it->second;
}

CatInfoBean CatPresenter::GetCatInfoById(int32_t catId) {
    GetCatInfoList();
    const CatInfoBean* found = FindInfo(catId);
    CatInfoBean bean = found ? *found : CatInfoBean{};
    const int32_t m = maxUnlockCatId();
    // With a highest level of 10, levels 11 and up are locked, 9 and 10 are shown as unlocked but
    // not buyable, and 8 and below are buyable.
    if (catId > m) {
        bean.shopState = "lock";
        bean.buyable = false;
    } else if (catId > m - 2) {
        bean.shopState = "unlock";
        bean.buyable = false;
    } else {
        bean.shopState = "buyable";
        bean.buyable = true;
    }
    if (bean.price.isZero()) bean.price = GetGoldPrice(catId);
    return bean;
}

// Answers from the cache once a level has been asked for, so a change of buy count shows only
// after RefreshPrice. Even the 0 of an unknown level is kept, hence the table must be filled
// before the first call.
BigInt CatPresenter::GetGoldPrice(int32_t catId) {
    auto it = _priceDict.find(catId);
    if (it != _priceDict.end()) return it->second;
    BigInt price = CalcGoldPrice(catId);
    _priceDict.emplace(catId, price);
    return price;
}

void CatPresenter::RefreshPrice(int32_t catId) {
    _priceDict[catId] = CalcGoldPrice(catId);
}

BigInt CatPresenter::CalcGoldPrice(int32_t catId) {
    const CatInfoBean* info = FindInfo(catId);
    if (!info) {
        Util::LogErrorLine(logTag() + ",GetGoldPrice catId=" + std::to_string(catId));
        return BigInt(0);
    }
    const int32_t n = GetBuyCount(catId);
    BigInt price;
    try {
        // This is halfPriceFormula times the ratio to the power of the purchases so far: 100 with
        // ratio 1.5 after two purchases is 100 * 2250 / 1000 = 225.
        price = BigIntUtil::Div(
            info->halfPriceFormula * BigIntUtil::Pow_x1000(JsonMeta::numConfig().shop_buy_ratio, n),
            1000);
    } catch (const std::exception& e) {
        // A price the formula cannot form is one no balance reaches: the cat is not for sale.
        Util::LogErrorLine(logTag() + ",GetGoldPrice catId=" + std::to_string(catId) +
                           " buyCount=" + std::to_string(n) + ": " + e.what());
        // One digit longer than kMaxGoldDigits, so it compares above every amount of up to that
        // many digits.
        price = BigInt::Parse("1" + std::string(SaveData::GameData::kMaxGoldDigits, '0'));
    }
    if (Util::IsLog)
        LogDebug("Buy Cat GetGoldPrice catId=" + std::to_string(catId),
                 "buyTimes=" + std::to_string(n), "price=" + BigIntUtil::ToUnitStr(price));
    return price;
}

BigInt CatPresenter::CalcHalfPriceFormula(int32_t catId) const {
    const auto& num = JsonMeta::numConfig();
    if (catId >= num.shop_price_highLv)
        return Curve(num.shop_price_high_a, num.shop_price_high_b, num.shop_price_high_c, catId);
    return Curve(num.shop_price_a, num.shop_price_b, num.shop_price_c, catId);
}

// Stays on the base curve at every level, so it equals halfPriceFormula below shop_price_highLv
// and may part from it from there on.
BigInt CatPresenter::CalcRecycleGold(int32_t catId) const {
    const auto& num = JsonMeta::numConfig();
    return Curve(num.shop_price_a, num.shop_price_b, num.shop_price_c, catId);
}

BigInt CatPresenter::CalcAutoGold(int32_t catId) const {
    const auto& num = JsonMeta::numConfig();
    return Curve(num.cat_autoGold_a, num.cat_autoGold_b, num.cat_autoGold_c, catId);
}

BigInt CatPresenter::CalcInitPrice(int32_t /*catId*/, const BigInt& halfPriceFormula) const {
    return BigIntUtil::Div(
        halfPriceFormula * BigIntUtil::Pow_x1000(JsonMeta::numConfig().shop_buy_ratio, 0), 1000);
}

int32_t CatPresenter::GetBuyCount(int32_t catId) {
    return GetCatDataItem(catId).buyCount;
}

SaveData::CatDataItem& CatPresenter::GetCatDataItem(int32_t catId) {
    auto& dict = _option->data()->catDict;
    auto it = dict.find(catId);
    if (it != dict.end()) return it->second;
    // Even a read can get here: asking for the price of a level without a record adds a default
    // one, and the save data then counts as changed.
    _option->SetDirty(true);
    return dict[catId];
}

void CatPresenter::AddBuyCount(int32_t catId) {
    auto& item = GetCatDataItem(catId);
    if (item.buyCount < SaveData::GameData::kMaxBuyCount) item.buyCount += 1;
    _option->SetDirty(true);
    Player::gameListener().EmitEvent(GameEventType::OnCatBuyCountChange, {catId});
}

ResultCode CatPresenter::BuyCatByGold(int32_t catId) {
    // An unknown level would cost nothing: refused before any gold moves.
    if (!FindInfo(catId)) return ResultCode::Error;
    const BigInt price = GetGoldPrice(catId);
    // Gold goes first, and nothing else changes when it falls short. The count must rise before
    // RefreshPrice, which reads it to form the next price.
    if (!Player::reward().CostGold(price)) return ResultCode::NotEnoughGold;
    AddBuyCount(catId);
    RefreshPrice(catId);
    return ResultCode::Ok;
}

bool CatPresenter::CanBuyCat(int32_t catId) {
    return Player::reward().HasGold(GetGoldPrice(catId));
}

int32_t CatPresenter::maxUnlockCatId() const {
    return _option->data()->maxUnlockCatId;
}

void CatPresenter::SetMaxUnlockCatId(int32_t catId) {
    auto& data = *_option->data();
    // Out-of-range levels and the current level are ignored without an event; a lower level is
    // accepted. The new value is stored before the calls below, so whoever they reach can read it.
    if (catId > GameConst::max_catId || catId < 1 || catId == data.maxUnlockCatId) return;
    data.maxUnlockCatId = catId;
    _option->SetDirty(true);
    Player::gameListener().EmitEvent(GameEventType::OnCatLevelUp);
    EconomyLinks::OnAchieveAction(kAchieveUnlockCat);
    EconomyLinks::UnlockNewCat(catId);
}

int32_t CatPresenter::cdCatLv() const {
    return _option->data()->cdCatLv;
}

std::string CatPresenter::nextCdCatLvStr() const {
    return std::to_string(std::min(cdCatLv() + 1, GameConst::max_CdCatLv));
}

int32_t CatPresenter::GetQuickBuyCatId() {
    // The candidates are the highest buyable level, two below the top, and the four under it: a
    // highest level of 10 gives 4 to 8. Up to level 3 both ends are 1 and the price comparison is
    // skipped.
    const int32_t hi = std::max(1, maxUnlockCatId() - 2);
    const int32_t lo = std::max(1, hi - 4);
    if (lo >= hi) return lo;
    int32_t best = lo;
    BigInt bestPrice = GetGoldPrice(lo);
    std::string line = "quick buy cat: [" + std::to_string(lo) + "->" +
                       (Util::IsLog ? BigIntUtil::ToUnitStr(bestPrice) : std::string()) + "]";
    for (int32_t level = lo + 1; level <= hi; ++level) {
        const BigInt price = GetGoldPrice(level);
        if (Util::IsLog)
            line += " ,[" + std::to_string(level) + "->" + BigIntUtil::ToUnitStr(price) + "]";
        // Strictly cheaper, so on equal prices the lower level stays.
        if (price < bestPrice) {
            best = level;
            bestPrice = price;
        }
    }
    if (Util::IsLog) LogDebug(line, "result catId=" + std::to_string(best));
    return best;
}

int32_t CatPresenter::GetBoxCatId() const {
    const auto& num = JsonMeta::numConfig();
    const int32_t m = maxUnlockCatId();
    // The ratios shift the highest level m: with m = 20 and ratios of -0.5 and 0, lo is 10 and hi
    // would be 20 but is capped at m - 2 = 18, the last buyable level.
    const auto lo = static_cast<int32_t>(std::floor((1.0f + num.box_catLv_min_ratio) * m));
    const float hiFloor = std::floor((1.0f + num.box_catLv_max_ratio) * m);
    const auto hi =
        static_cast<int32_t>(std::min(static_cast<double>(m - 2), static_cast<double>(hiFloor)));
    if (Util::IsLog)
        LogDebug("open box, random catId=【" + std::to_string(lo) + "," + std::to_string(hi) +
                 "】");
    // Below the configured box levels the range is empty; the box then holds the highest
    // level allowed (never above m - 2, never below 1) instead of an undefined draw.
    if (hi < lo) return std::max(1, hi);
    return std::max(1, Master::RandomUtil::FromTo(lo, hi));
}

std::string CatPresenter::GetCatIconComUrl(int32_t catId) {
    return GetCatInfoById(catId).IconCom;
}

std::string CatPresenter::GetCatIconImgUrl(int32_t catId) {
    return GetCatInfoById(catId).IconImg;
}

float CatPresenter::GetRewardInterval(int32_t catId) const {
    const CatInfoBean* info = FindInfo(catId);
    return info ? info->autoGoldInterval : 0.0f;
}

BigInt CatPresenter::GetAutoGold(int32_t catId) const {
    const CatInfoBean* info = FindInfo(catId);
    if (!info) return BigInt(0);
    return Player::game().HasBuffDuration(GamePresenter::BUFF_GOLD_X2) ? info->autoGoldX2
                                                                       : info->autoGold;
}

BigInt CatPresenter::GetSecondAutoGold(int32_t catId) const {
    const CatInfoBean* info = FindInfo(catId);
    return info ? info->secondAutoGold : BigInt(0);
}

BigInt CatPresenter::GetTotalSecondAutoGold() {
    BigInt total;
    // Each nest adds its already truncated rate: three nests at 100 gold per 3 seconds make 99,
    // not 100. A nest with an unknown level adds 0.
    for (const auto& [id, nest] : _option->data()->nestDict) {
        if (nest.isUnlock && nest.type == "cat") total += GetSecondAutoGold(nest.catId);
    }
    _totalSecAutoGold = total;
    return total;
}

BigInt CatPresenter::GetRecycleGold(int32_t catId) const {
    const CatInfoBean* info = FindInfo(catId);
    return info ? info->recycleGold : BigInt(0);
}

int64_t CatPresenter::GetCashByUnlockCat(int32_t catId) const {
    const auto& list = JsonMeta::numConfig().catUnlockCash;
    // Level 1 is entry 0 of the list, so level 0 has to be turned away too; the size test alone
    // would let it through.
    if (catId < 1 || static_cast<size_t>(catId) > list.size()) {
        Util::LogErrorLine(ToLogMessage("GetCashByUnlockCat, no cash for catId", catId));
        return 0;
    }
    const auto& item = list[static_cast<size_t>(catId - 1)];
    const int v = Player::gameSdkData().unlockCatCash_gameValue;
    const float base = v == 2 ? item.cash_big : item.cash_small;
    if (Util::IsLog) LogDebug("unlock cat cash， game_value ab=" + std::to_string(v));
    // In this mode the amount is fixed, whatever the level; the range check above still applies,
    // so an id outside the list gives 0 here too.
    if (EconomyLinks::IsAuditModeOpen()) {
        const auto amount = static_cast<int64_t>(GameConst::CashSaveRatio * 0.1);
        if (Util::IsLog)
            Util::LogDebug("[AuditMode]", " UnlockCatReward=" + std::to_string(amount));
        return amount;
    }
    return RewardPresenter::CalcCashReward(base, Player::reward().globalCashRatio());
}

void CatPresenter::AddCatLv_Test(int32_t delta) {
    EconomyLinks::OnAchieveAction(kAchieveTestCatLv);
    // Goes through the normal setter, so a sum outside the allowed levels is dropped rather than
    // clamped.
    SetMaxUnlockCatId(maxUnlockCatId() + delta);
}

void CatPresenter::UnlockCat_Test(int32_t catlv) {
    EconomyLinks::OnAchieveAction(kAchieveTestCatLv);
    SetMaxUnlockCatId(catlv);
}

}  // namespace Presenter
