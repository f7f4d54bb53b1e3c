#include "economy/records/AchievementConfig.h"

#include <algorithm>
#include <string>

#include "framework/JsonFields.h"

namespace JsonData {

std::vector<int32_t> AchievementConfig::DisplayOrder() const {
    std::vector<int32_t> ids;
    for (int32_t id : order) {
        if (dict.count(id) != 0 && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    for (const auto& [id, item] : dict) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

// Written by hand instead of from a field list: the order of the file's keys is kept.
void to_json(nlohmann::ordered_json& j, const AchievementConfig& v) {
    j = nlohmann::ordered_json::object();
    nlohmann::ordered_json& dict = j["dict"] = nlohmann::ordered_json::object();
    for (int32_t id : v.DisplayOrder())
        ::Master::Json::WriteValue(dict[std::to_string(id)], v.dict.at(id));
}

void from_json(const nlohmann::ordered_json& j, AchievementConfig& v) {
    using ::Master::Json::F;
    ::Master::Json::ReadFields(j, v, F("dict", &AchievementConfig::dict));
    v.order.clear();
    const auto dict = j.find("dict");
    if (dict == j.end() || !dict->is_object()) return;
    // The keys were read as ids above, so each one is a valid id here.
    for (auto it = dict->begin(); it != dict->end(); ++it)
        v.order.push_back(::Master::Json::ReadIntKey<int32_t>(it.key()));
}

std::string ToJsonText(const AchievementConfig& v) {
    nlohmann::ordered_json j;
    to_json(j, v);
    return ::Master::JsonText::Dump(j);
}

void FromJsonText(std::string_view text, AchievementConfig& v) {
    from_json(::Master::JsonText::Parse(text), v);
}

}  // namespace JsonData
