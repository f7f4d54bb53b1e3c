/*
 * Maps the module's saved record to JSON and brings out-of-range numbers back into range. Validate
 * edits the record in place and appends a note to `mended` for what it changes. Flags, prize ids
 * and the wheel and bubble contents pass through as loaded.
 */
#include "sweepstakes/data/SwSaveData.h"

#include "framework/JsonFields.h"
#include "framework/RecordRules.h"

namespace Real::data {

// The quoted keys are the saved format: after changing one, values stored under the old key are no
// longer found.
MV_JSON_FIELDS(SwSaveData, F("saveCondition", &SwSaveData::saveCondition),
               F("roundCount", &SwSaveData::roundCount),
               F("isInActivity", &SwSaveData::isInActivity), F("startTime", &SwSaveData::startTime),
               F("endTime", &SwSaveData::endTime), F("specialPrizeId", &SwSaveData::specialPrizeId),
               F("rewardDatas", &SwSaveData::rewardDatas),
               F("bubbleDatas", &SwSaveData::bubbleDatas), F("spinList", &SwSaveData::spinList),
               F("spinRoundCount", &SwSaveData::spinRoundCount),
               F("isSpinNewDay", &SwSaveData::isSpinNewDay),
               F("allowClickRefresh", &SwSaveData::allowClickRefresh),
               F("hasObtainedSpinReward", &SwSaveData::hasObtainedSpinReward),
               F("spinRefreshTime", &SwSaveData::spinRefreshTime),
               F("luckyPackageCd", &SwSaveData::luckyPackageCd),
               F("luckyPackageRewardCount", &SwSaveData::luckyPackageRewardCount),
               F("LastRecordTimeStamp", &SwSaveData::LastRecordTimeStamp))

void Validate(SwSaveData& d, std::vector<std::string>& mended) {
    using Rules = Master::RecordRules;
    // An unknown condition becomes "not yet fixed" instead of the nearest valid one: 4 turns into
    // -1, not 3, because clamping would settle on a condition that was not chosen.
    if (d.saveCondition != -1 && (d.saveCondition < 1 || d.saveCondition > 3)) {
        mended.push_back("saveCondition " + std::to_string(d.saveCondition) + " set to -1");
        d.saveCondition = -1;
    }
    Rules::Clamp(d.roundCount, 0, Rules::kMaxCount, "roundCount", mended);
    Rules::Clamp(d.spinRoundCount, 0, Rules::kMaxCount, "spinRoundCount", mended);
    Rules::Clamp(d.luckyPackageRewardCount, 0, Rules::kMaxCount, "luckyPackageRewardCount", mended);
    Rules::Clamp(d.startTime, int64_t{0}, Rules::kLatestTime, "startTime", mended);
    Rules::Clamp(d.endTime, int64_t{0}, Rules::kLatestTime, "endTime", mended);
    Rules::Clamp(d.spinRefreshTime, int64_t{0}, Rules::kLatestTime, "spinRefreshTime", mended);
    // The lower bound is -1 here, not 0, so a stored -1 survives loading.
    Rules::Clamp(d.luckyPackageCd, int64_t{-1}, Rules::kLatestTime, "luckyPackageCd", mended);
    // Milliseconds.
    Rules::Clamp(d.LastRecordTimeStamp, int64_t{0}, Rules::kLatestTime * 1000,
                 "LastRecordTimeStamp", mended);
    // Iterates by reference so the mend reaches the record; the prize keeps its entry, now with 0
    // chips.
    for (auto& [id, chips] : d.rewardDatas) {
        if (chips < 0.0f) {
            mended.push_back("chips of prize " + std::to_string(id) + " set to 0");
            chips = 0.0f;
        }
    }
}

}  // namespace Real::data
