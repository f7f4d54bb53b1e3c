#include "sweepstakes/data/SwSaveData.h"

#include "framework/JsonFields.h"

namespace Real::data {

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

}  // namespace Real::data
