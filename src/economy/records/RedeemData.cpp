#include "economy/records/RedeemData.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(RedeemData, F("records", &RedeemData::records))

}  // namespace SaveData
