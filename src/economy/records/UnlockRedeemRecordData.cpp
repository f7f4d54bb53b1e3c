/*
 * Ties the fields of one claimed milestone to the names they carry in the save's JSON.
 */
#include "economy/records/UnlockRedeemRecordData.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(UnlockRedeemRecordData, F("catId", &UnlockRedeemRecordData::catId),
               F("rewardVal", &UnlockRedeemRecordData::rewardVal),
               F("createTime", &UnlockRedeemRecordData::createTime))

}  // namespace SaveData
