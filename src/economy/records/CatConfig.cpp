/*
 * Ties the list of cat levels to its one JSON key.
 */
#include "economy/records/CatConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(CatConfig, R("list", &CatConfig::list))

}  // namespace JsonData
