/*
 * Ties a level's two alternative cash rewards, and the level they belong to, to their JSON keys.
 */
#include "economy/records/CatUnlockCashConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(CatUnlockCashConfig, F("catId", &CatUnlockCashConfig::catId),
               F("cash_big", &CatUnlockCashConfig::cash_big),
               F("cash_small", &CatUnlockCashConfig::cash_small))

}  // namespace JsonData
