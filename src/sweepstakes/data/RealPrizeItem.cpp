/*
 * Binds a prize's members to their JSON keys; the quoted names must match the configuration,
 * whatever the members are called.
 */
#include "sweepstakes/data/RealPrizeItem.h"

#include "framework/JsonFields.h"

namespace Real::data {

MV_JSON_FIELDS(RealPrizeItem, F("id", &RealPrizeItem::id), F("cnName", &RealPrizeItem::cnName),
               F("name", &RealPrizeItem::name), F("needChip", &RealPrizeItem::needChip),
               F("weight", &RealPrizeItem::weight), F("icon", &RealPrizeItem::icon),
               F("chipIcon", &RealPrizeItem::chipIcon), F("iconCount", &RealPrizeItem::iconCount))

}  // namespace Real::data
