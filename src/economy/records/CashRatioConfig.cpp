/*
 * Ties a cash progress threshold and its scale factor to their JSON keys.
 */
#include "economy/records/CashRatioConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(CashRatioConfig, F("progress", &CashRatioConfig::progress),
               F("ratio", &CashRatioConfig::ratio))

}  // namespace JsonData
