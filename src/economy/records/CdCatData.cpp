/*
 * Ties the pending delivery and its countdown's last tick to JSON keys.
 */
#include "economy/records/CdCatData.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(CdCatData, F("type", &CdCatData::type), F("catId", &CdCatData::catId),
               F("lastRefreshTime", &CdCatData::lastRefreshTime))

}  // namespace SaveData
