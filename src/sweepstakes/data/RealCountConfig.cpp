/*
 * Binds the list of chip amount weights to its JSON key.
 */
#include "sweepstakes/data/RealCountConfig.h"

#include "framework/JsonFields.h"

namespace Real::data {

MV_JSON_FIELDS(RealCountConfig, F("config", &RealCountConfig::config))

}  // namespace Real::data
