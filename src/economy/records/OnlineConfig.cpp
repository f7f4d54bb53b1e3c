/*
 * Ties the online reward settings to JSON: one control block for all rounds, and a table of
 * rounds, with a field table for each nested type.
 */
#include "economy/records/OnlineConfig.h"

#include "framework/JsonFields.h"

namespace JsonData {

MV_JSON_FIELDS(OnlineConfig::Control, F("rewardRate", &OnlineConfig::Control::rewardRate),
               F("closeBy", &OnlineConfig::Control::closeBy))

MV_JSON_FIELDS(OnlineConfig::TimeItem, F("index", &OnlineConfig::TimeItem::index),
               F("needSecond", &OnlineConfig::TimeItem::needSecond))

MV_JSON_FIELDS(OnlineConfig, F("control", &OnlineConfig::control), F("time", &OnlineConfig::time))

}  // namespace JsonData
