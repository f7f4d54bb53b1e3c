#include "economy/records/UnlockRedeemData.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(UnlockRedeemData, F("redeemResult", &UnlockRedeemData::redeemResult),
               F("claimRecord", &UnlockRedeemData::claimRecord))

}  // namespace SaveData
