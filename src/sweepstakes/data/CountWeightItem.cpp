/*
 * Binds the members of a chip weight row to their JSON keys.
 */
#include "sweepstakes/data/CountWeightItem.h"

#include "framework/JsonFields.h"

namespace Real::data {

MV_JSON_FIELDS(CountWeightItem, F("progress", &CountWeightItem::progress),
               F("weight", &CountWeightItem::weight))

}  // namespace Real::data
