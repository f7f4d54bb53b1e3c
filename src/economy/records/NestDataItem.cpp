/*
 * Ties one nest's kind, level, unlock state and prize id to their JSON keys.
 */
#include "economy/records/NestDataItem.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(NestDataItem, F("type", &NestDataItem::type), F("catId", &NestDataItem::catId),
               F("isUnlock", &NestDataItem::isUnlock), F("swPrizeId", &NestDataItem::swPrizeId))

}  // namespace SaveData
