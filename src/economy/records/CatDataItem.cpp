/*
 * Ties the purchase count of one cat level to JSON.
 */
#include "economy/records/CatDataItem.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(CatDataItem, F("buyCount", &CatDataItem::buyCount))

}  // namespace SaveData
