/*
 * Ties one cash-out order to its JSON keys: its own key, time, payment method, account, and the
 * amounts taken and paid.
 */
#include "economy/records/RedeemRecordData.h"

#include "framework/JsonFields.h"

namespace SaveData {

MV_JSON_FIELDS(RedeemRecordData, F("orderKey", &RedeemRecordData::orderKey),
               F("createTime", &RedeemRecordData::createTime),
               F("rewardVal", &RedeemRecordData::rewardVal), F("method", &RedeemRecordData::method),
               F("amount", &RedeemRecordData::amount), F("account", &RedeemRecordData::account))

}  // namespace SaveData
