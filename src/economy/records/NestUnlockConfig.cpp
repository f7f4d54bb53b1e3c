/*
 * Ties a nest and the merges that unlock it to JSON keys.
 */
#include "economy/records/NestUnlockConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(NestUnlockConfig, F("nestId", &NestUnlockConfig::nestId),
               F("mergeCount", &NestUnlockConfig::mergeCount))

}  // namespace JsonData
