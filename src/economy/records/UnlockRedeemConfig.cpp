/*
 * Ties the redeem milestones to JSON, with a separate field table for the nested level and reward
 * pair.
 */
#include "economy/records/UnlockRedeemConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(UnlockRedeemConfig::ItemMeta, F("catId", &UnlockRedeemConfig::ItemMeta::catId),
               F("rewardCash", &UnlockRedeemConfig::ItemMeta::rewardCash))

MV_JSON_FIELDS(UnlockRedeemConfig, F("list", &UnlockRedeemConfig::list))

}  // namespace JsonData
