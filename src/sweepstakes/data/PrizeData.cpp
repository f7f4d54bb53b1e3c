#include "sweepstakes/data/PrizeData.h"

#include "framework/JsonFields.h"

namespace Real::data {

MV_JSON_FIELDS(PrizeData, F("prizeId", &PrizeData::prizeId), F("isClaimed", &PrizeData::isClaimed),
               F("type", &PrizeData::type))

}  // namespace Real::data
