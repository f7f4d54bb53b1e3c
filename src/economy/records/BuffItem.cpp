/*
 * Ties a buff's end time and remaining duration to their JSON keys.
 */
#include "economy/records/BuffItem.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(BuffItem, F("endTimeStamp", &BuffItem::endTimeStamp),
               F("duration", &BuffItem::duration))

}  // namespace SaveData
