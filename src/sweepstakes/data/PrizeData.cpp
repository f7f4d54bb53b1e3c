#include "sweepstakes/data/PrizeData.h"

#include "framework/JsonFields.h"

namespace Real::data {

// Written by hand: a bubble has no slot type, and then the member is left out rather than
// written as null.
void to_json(nlohmann::ordered_json& j, const PrizeData& v) {
    using namespace ::Master::Json;
    SetObject(j);
    WriteValue(Member(j, "prizeId"), v.prizeId);
    WriteValue(Member(j, "isClaimed"), v.isClaimed);
    if (v.type) WriteValue(Member(j, "type"), *v.type);
}

void from_json(const nlohmann::ordered_json& j, PrizeData& v) {
    using ::Master::Json::F;
    ::Master::Json::ReadFields(j, v, F("prizeId", &PrizeData::prizeId),
                               F("isClaimed", &PrizeData::isClaimed), F("type", &PrizeData::type));
}

std::string ToJsonText(const PrizeData& v) {
    return ::Master::Json::ToText(v);
}

void FromJsonText(std::string_view text, PrizeData& v) {
    ::Master::Json::FromText(text, v);
}

}  // namespace Real::data
