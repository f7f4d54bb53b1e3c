#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/records/BuffItem.h"
#include "economy/records/CatDataItem.h"
#include "economy/records/CdCatData.h"
#include "economy/records/NestDataItem.h"
#include "framework/JsonRecord.h"
#include "framework/RecordFormat.h"

namespace SaveData {

// The economy record: balances, board, cats, buffs and the side features' counters.
struct GameData {
    // The stored format this build writes and the steps that lift older ones (GameData.cpp).
    static constexpr int32_t kVersion = 0;
    static Master::RecordFormat Format();
    // Gold with more digits has no unit text: the counter shows at most the last unit's.
    static constexpr size_t kMaxGoldDigits = 559;
    // Far more cats of one level than any balance of kMaxGoldDigits buys; the price formula
    // stays within its range below it.
    static constexpr int32_t kMaxBuyCount = 100000;

    int32_t version = kVersion;    // record version
    int32_t cashOutVersion = 300;  // cash-out target in whole money units (100 % progress)
    int32_t enterCount = 0;        // main-scene entry marker
    std::string gold = "1000";     // gold balance, decimal digits of an integer of any size
    int64_t cash = 0;              // cash balance in 1/10000 money units
    int32_t totalMergeTime = 0;    // merges in the whole game
    int32_t mergeTime = 0;         // merges since the last automatic nest unlock
    int32_t quickBuyCatId = 0;     // level offered by the quick-buy button; 0 = not chosen yet
    int32_t catCollectCount = 0;   // cats newly obtained
    int32_t maxUnlockCatId = 1;    // highest cat level ever obtained, 1..50
    int32_t cdCatLv = 1;           // level delivered by the countdown cat button, 1..30
    CdCatData cdCatData;
    std::map<int32_t, NestDataItem> nestDict;  // nest id 0..24 -> nest
    std::map<int32_t, CatDataItem> catDict;    // cat level -> purchase data
    std::map<std::string, BuffItem> buffDict;  // "X2" or "auto_merge" -> buff
    int64_t ufoCd = -1;              // seconds until the next UFO may appear; -1 = not started
    int32_t ufoDailyClaimCount = 0;  // UFO rewards claimed today
    int64_t onlineSecond = 0;        // seconds spent in the main scene in total
    int64_t dailyLastOnlineRewardSecond = 0;  // onlineSecond at the last online reward or day start
    int32_t dailyLastOnlineRewardIndex = 0;   // online reward rounds claimed today
    int32_t guideId = 0;                      // guide step reached; steps are numbered from 1001
    bool hasFinishEvaluate = false;           // the rating prompt has been completed
    int32_t mergeCashRewardCount = 0;         // merge-cash rewards taken
    int32_t clickIdfa = 0;                    // state of the tracking-permission button

    bool operator==(const GameData&) const = default;
};

MV_JSON_RECORD(GameData)

// The rules of a loaded record: counts and levels out of range are clamped or the nest
// emptied (each noted in `mended`); a gold or cash balance that is not a non-negative amount
// within kMaxGoldDigits (cash: 0 to RecordRules::kMaxCash) cannot be mended and throws
// Master::JsonReadError.
void Validate(GameData& data, std::vector<std::string>& mended);

}  // namespace SaveData
