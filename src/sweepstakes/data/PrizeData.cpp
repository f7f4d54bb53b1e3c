#include "sweepstakes/data/PrizeData.h"

#include "framework/JsonFields.h"

namespace Real::data {

// Written by hand: a bubble has no slot type, and then the member is left out rather than
// written as null.
void to_json(nlohmann::ordered_json& j, const PrizeData& v) {
    j = nlohmann::ordered_json::object();
    j["prizeId"] = v.prizeId;
    j["isClaimed"] = v.isClaimed;
    if (v.type) j["type"] = *v.type;
}

void from_json(const nlohmann::ordered_json& j, PrizeData& v) {
    using ::Master::Json::F;
    ::Master::Json::ReadFields(j, v, F("prizeId", &PrizeData::prizeId),
                               F("isClaimed", &PrizeData::isClaimed), F("type", &PrizeData::type));
}

std::string ToJsonText(const PrizeData& v) {
    nlohmann::ordered_json j;
    to_json(j, v);
    return ::Master::JsonText::Dump(j);
}

void FromJsonText(std::string_view text, PrizeData& v) {
    from_json(::Master::JsonText::Parse(text), v);
}

}  // namespace Real::data
