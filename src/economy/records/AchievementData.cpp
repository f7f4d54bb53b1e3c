/*
 * Maps the achievements record to JSON and mends bad values in place, one achievement at a time,
 * noting dropped gold in mended under the achievement's id.
 */
#include "economy/records/AchievementData.h"

#include "framework/JsonFields.h"
#include "framework/RecordRules.h"

namespace SaveData {

MV_JSON_FIELDS(AchievementData, F("achieveDict", &AchievementData::achieveDict))

void Validate(AchievementData& d, std::vector<std::string>& mended) {
    using Rules = Master::RecordRules;
    for (auto& [id, a] : d.achieveDict) {
        const std::string what = "achievement " + std::to_string(id);
        Rules::Clamp(a.index, 0, Rules::kMaxCount, what + " index", mended);
        Rules::Clamp(a.finishCount, 0, Rules::kMaxCount, what + " finishCount", mended);
        Rules::Clamp(a.targetCount, 0, Rules::kMaxCount, what + " targetCount", mended);
        Rules::Clamp(a.starLv, 0, Rules::kMaxCount, what + " starLv", mended);
        Rules::OneOf(a.state, {"undo", "complete", "done"}, "undo", what + " state", mended);
        // An absent receiveGold is valid and left alone. The message must be built before the
        // reset, which destroys the text it quotes.
        if (a.receiveGold && !Rules::IsDecimal(*a.receiveGold)) {
            mended.push_back(what + " receiveGold '" + Rules::Shown(*a.receiveGold) + "' dropped");
            a.receiveGold.reset();
        }
    }
}

}  // namespace SaveData
