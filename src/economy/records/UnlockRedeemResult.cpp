/*
 * Ties the final redemption's two fields to their names in the JSON.
 */
#include "economy/records/UnlockRedeemResult.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(UnlockRedeemResult, F("rewardVal", &UnlockRedeemResult::rewardVal),
               F("createTime", &UnlockRedeemResult::createTime))

}  // namespace SaveData
