/*
 * Binds the list of prizes to its JSON key.
 */
#include "sweepstakes/data/RealPrizeConfig.h"

#include "framework/JsonFields.h"

namespace Real::data {

MV_JSON_FIELDS(RealPrizeConfig, F("config", &RealPrizeConfig::config))

}  // namespace Real::data
