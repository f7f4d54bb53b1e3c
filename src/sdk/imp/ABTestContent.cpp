/*
 * Ties the members of ABTestContent to their JSON names. RemoteValues writes a default record with
 * these names and replaces members by name, so a renamed field would no longer be overridden.
 */
#include "sdk/imp/ABTestContent.h"

#include "framework/JsonFields.h"

namespace Sdk::imp {

MV_JSON_FIELDS(ABTestContent, F("lucky_gold_state", &ABTestContent::lucky_gold_state),
               F("fun_rate_state", &ABTestContent::fun_rate_state),
               F("lucky_gift_state", &ABTestContent::lucky_gift_state),
               F("lucky_gift_open", &ABTestContent::lucky_gift_open),
               F("merge_amazon", &ABTestContent::merge_amazon),
               F("online_bouns", &ABTestContent::online_bouns),
               F("audit_mode_switch", &ABTestContent::audit_mode_switch))

}  // namespace Sdk::imp
