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
    using namespace ::Master::Json;
    SetObject(j);
    ordered_json& dict = Member(j, "dict");
    SetObject(dict);
    for (int32_t id : v.DisplayOrder())
        WriteValue(Member(dict, std::to_string(id)), v.dict.at(id));
}

void from_json(const nlohmann::ordered_json& j, AchievementConfig& v) {
    using namespace ::Master::Json;
    ReadFields(j, v, F("dict", &AchievementConfig::dict));
    v.order.clear();
    const ordered_json* dict = Find(j, "dict");
    if (dict == nullptr || !IsObject(*dict)) return;
    // The keys were read as ids above, so each one is a valid id here.
    for (size_t i = 0; i < Size(*dict); ++i)
        v.order.push_back(ReadIntKey<int32_t>(KeyAt(*dict, i)));
}

std::string ToJsonText(const AchievementConfig& v) {
    return ::Master::Json::ToText(v);
}

void FromJsonText(std::string_view text, AchievementConfig& v) {
    ::Master::Json::FromText(text, v);
}

}  // namespace JsonData
