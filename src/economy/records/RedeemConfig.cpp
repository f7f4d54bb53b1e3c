/*
 * Ties the cash-out table to JSON, with a separate field table for its nested entries.
 */
#include "economy/records/RedeemConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(RedeemConfig::ItemMeta, F("id", &RedeemConfig::ItemMeta::id),
               F("amount", &RedeemConfig::ItemMeta::amount))

MV_JSON_FIELDS(RedeemConfig, F("config", &RedeemConfig::config))

}  // namespace JsonData
