/*
 * Ties the error code table to its one JSON key.
 */
#include "economy/records/GlobalConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(GlobalConfig, F("errorCodes", &GlobalConfig::errorCodes))

}  // namespace JsonData
