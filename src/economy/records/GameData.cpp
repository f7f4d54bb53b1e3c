/*
 * Maps the economy record to JSON, states its stored format, and brings a loaded record back
 * within the ranges the game relies on. Validate first rejects an unusable balance by throwing,
 * then repairs the rest in place: single numbers, board nests, the pending delivery, buffs and
 * purchase data. Repairs leave a note in the caller's list. Because the balance checks come first,
 * a record that throws has not been changed and has added no notes.
 */
#include "economy/records/GameData.h"

#include <utility>

#include "economy/records/NestType.h"
#include "framework/JsonFields.h"
#include "framework/RecordRules.h"
#include "shell/GameConst.h"

namespace SaveData {

// Upgrade steps of the stored record, one per format change: step n lifts a stored record of
// version n to n + 1 (Master::RecordFormat). The format as first shipped is version 0.
Master::RecordFormat GameData::Format() {
    // Version 0 has nothing older to lift, so the list is empty; raising kVersion to 1 needs one
    // step, at index 0.
    return Master::RecordFormat{kVersion, {}};
}

MV_JSON_FIELDS(GameData, F("version", &GameData::version),
               F("cashOutVersion", &GameData::cashOutVersion),
               F("enterCount", &GameData::enterCount), F("gold", &GameData::gold),
               F("cash", &GameData::cash), F("totalMergeTime", &GameData::totalMergeTime),
               F("mergeTime", &GameData::mergeTime), F("quickBuyCatId", &GameData::quickBuyCatId),
               F("catCollectCount", &GameData::catCollectCount),
               F("maxUnlockCatId", &GameData::maxUnlockCatId), F("cdCatLv", &GameData::cdCatLv),
               F("cdCatData", &GameData::cdCatData), F("nestDict", &GameData::nestDict),
               F("catDict", &GameData::catDict), F("buffDict", &GameData::buffDict),
               F("ufoCd", &GameData::ufoCd), F("ufoDailyClaimCount", &GameData::ufoDailyClaimCount),
               F("onlineSecond", &GameData::onlineSecond),
               F("dailyLastOnlineRewardSecond", &GameData::dailyLastOnlineRewardSecond),
               F("dailyLastOnlineRewardIndex", &GameData::dailyLastOnlineRewardIndex),
               F("guideId", &GameData::guideId),
               F("hasFinishEvaluate", &GameData::hasFinishEvaluate),
               F("mergeCashRewardCount", &GameData::mergeCashRewardCount),
               F("clickIdfa", &GameData::clickIdfa))

namespace {

// Both ends count as levels; 0 and -1 do not, so callers that use those as markers must allow for
// them separately.
bool IsLevel(int32_t level) {
    return level >= 1 && level <= GameConst::max_catId;
}

}  // namespace

void Validate(GameData& d, std::vector<std::string>& mended) {
    using Rules = Master::RecordRules;
    // Gold is text of any length, so its form is checked before its length; only then does size()
    // count digits.
    if (!Rules::IsDecimal(d.gold))
        throw Master::JsonReadError(
            "gold", "not a non-negative whole number: '" + Rules::Shown(d.gold) + "'");
    // A balance of 559 digits passes and one of 560 throws.
    if (d.gold.size() > GameData::kMaxGoldDigits)
        throw Master::JsonReadError(
            "gold", std::to_string(d.gold.size()) + " digits, more than any unit shows");
    if (d.cash < 0) throw Master::JsonReadError("cash", "negative balance");
    if (d.cash > Rules::kMaxCash) throw Master::JsonReadError("cash", "more than any game holds");

    Rules::Clamp(d.maxUnlockCatId, 1, GameConst::max_catId, "maxUnlockCatId", mended);
    Rules::Clamp(d.cdCatLv, 1, GameConst::max_CdCatLv, "cdCatLv", mended);
    // The lower bound is 0, not 1 as for the levels above, because 0 means no level has been
    // chosen yet.
    Rules::Clamp(d.quickBuyCatId, 0, GameConst::max_catId, "quickBuyCatId", mended);
    // The table holds pointers into the record, so clamping through them changes the record
    // itself.
    const std::pair<int32_t*, const char*> counts[] = {
        {&d.totalMergeTime, "totalMergeTime"},
        {&d.mergeTime, "mergeTime"},
        {&d.catCollectCount, "catCollectCount"},
        {&d.ufoDailyClaimCount, "ufoDailyClaimCount"},
        {&d.dailyLastOnlineRewardIndex, "dailyLastOnlineRewardIndex"},
        {&d.mergeCashRewardCount, "mergeCashRewardCount"},
    };
    for (const auto& [count, name] : counts)
        Rules::Clamp(*count, 0, Rules::kMaxCount, name, mended);
    // Times and durations in seconds: none beyond 2100, so no difference of two overflows.
    Rules::Clamp(d.onlineSecond, int64_t{0}, Rules::kLatestTime, "onlineSecond", mended);
    // -1 must survive here, as it marks a countdown that has not started.
    Rules::Clamp(d.ufoCd, int64_t{-1}, Rules::kLatestTime, "ufoCd", mended);
    Rules::Clamp(d.cdCatData.lastRefreshTime, int64_t{0}, Rules::kLatestTime,
                 "cdCatData lastRefreshTime", mended);
    // The upper bound is onlineSecond, which must be clamped before this line. With 500 seconds
    // online, a stored 800 becomes 500, so the time since the last reward comes out as 0 and not
    // -300.
    Rules::Clamp(d.dailyLastOnlineRewardSecond, int64_t{0}, d.onlineSecond,
                 "dailyLastOnlineRewardSecond", mended);

    // The loop header has no increment: erase already returns the next entry, and a further step
    // would skip it.
    for (auto it = d.nestDict.begin(); it != d.nestDict.end();) {
        const int32_t id = it->first;
        NestDataItem& nest = it->second;
        if (id < 0 || id > 24) {
            mended.push_back("nest " + std::to_string(id) + " removed, the board has 0 to 24");
            it = d.nestDict.erase(it);
            continue;
        }
        // nest.type is a std::string, so these comparisons look at the characters, not at
        // pointers.
        const bool known = nest.type == NestType::Empty || nest.type == NestType::Cat ||
                           nest.type == NestType::Box || nest.type == NestType::SwChip;
        const bool holdsLevel = nest.type == NestType::Cat || nest.type == NestType::Box;
        // A box from the free-cat button has no level yet: it is drawn when the box opens.
        const bool unopenedBox = nest.type == NestType::Box && nest.catId == -1;
        // A cat at level 0 is emptied, while a box at -1 stays. An unknown kind is emptied
        // whatever its level.
        if (!known || (holdsLevel && !IsLevel(nest.catId) && !unopenedBox)) {
            // The note is built before the reset so that it shows the old kind and level; the kind
            // is cut to 20 characters.
            mended.push_back("nest " + std::to_string(id) + " (" + nest.type.substr(0, 20) + " " +
                             std::to_string(nest.catId) + ") emptied");
            // Only the content goes: the nest keeps its unlock state and its prize id.
            nest.type = NestType::Empty;
            nest.catId = -1;
        }
        ++it;
    }
    // An unset type is valid and passes; the first test also guards the dereferences after it.
    if (d.cdCatData.type && *d.cdCatData.type != NestType::Cat &&
        *d.cdCatData.type != NestType::Box) {
        mended.push_back("cdCatData type '" + Rules::Shown(*d.cdCatData.type) + "' drawn again");
        d.cdCatData.type.reset();
    }
    for (auto& [key, buff] : d.buffDict) {
        Rules::Clamp(buff.duration, 0, Rules::kMaxCount, Rules::Shown(key) + " duration", mended);
        Rules::Clamp(buff.endTimeStamp, int64_t{0}, Rules::kLatestTime,
                     Rules::Shown(key) + " endTimeStamp", mended);
    }
    for (auto it = d.catDict.begin(); it != d.catDict.end();) {
        if (!IsLevel(it->first)) {
            // The note reads the key before erase invalidates the iterator.
            mended.push_back("purchase data of level " + std::to_string(it->first) + " removed");
            it = d.catDict.erase(it);
            continue;
        }
        Rules::Clamp(it->second.buyCount, 0, GameData::kMaxBuyCount, "buyCount", mended);
        ++it;
    }
}

}  // namespace SaveData
