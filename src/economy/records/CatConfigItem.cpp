/*
 * Ties one cat level to its JSON keys: its number, display name, payment interval and two picture
 * items.
 */
#include "economy/records/CatConfigItem.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(CatConfigItem, F("catId", &CatConfigItem::catId), F("name", &CatConfigItem::name),
               F("autoGoldInterval", &CatConfigItem::autoGoldInterval),
               F("iconUrl", &CatConfigItem::iconUrl), F("iconImg", &CatConfigItem::iconImg))

}  // namespace JsonData
