#include "economy/records/GameData.h"

#include "framework/JsonFields.h"

namespace SaveData {

// Upgrade steps of the stored record, one per format change: step n lifts a stored record of
// version n to n + 1 (Master::RecordFormat). The format as first shipped is version 0.
Master::RecordFormat GameData::Format() {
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

}  // namespace SaveData
