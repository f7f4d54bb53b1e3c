/*
 * Maps the milestone claims and the optional redeem result to JSON; validation drops claims of
 * impossible levels and clamps reward amounts.
 */
#include "economy/records/UnlockRedeemData.h"

#include "framework/JsonFields.h"
#include "framework/RecordRules.h"
#include "shell/GameConst.h"

namespace SaveData {

MV_JSON_FIELDS(UnlockRedeemData, F("redeemResult", &UnlockRedeemData::redeemResult),
               F("claimRecord", &UnlockRedeemData::claimRecord))

void Validate(UnlockRedeemData& d, std::vector<std::string>& mended) {
    using Rules = Master::RecordRules;
    for (auto it = d.claimRecord.begin(); it != d.claimRecord.end();) {
        if (it->first < 1 || it->first > GameConst::max_catId) {
            mended.push_back("claim of level " + std::to_string(it->first) + " dropped");
            // erase returns the next claim, so the loop continues without stepping.
            it = d.claimRecord.erase(it);
            continue;
        }
        Rules::Clamp(it->second.rewardVal, int64_t{0}, Rules::kMaxCash, "claim rewardVal", mended);
        ++it;
    }
    // No stored result is a valid state, so there is nothing to clamp then.
    if (d.redeemResult)
        Rules::Clamp(d.redeemResult->rewardVal, int64_t{0}, Rules::kMaxCash,
                     "redeemResult rewardVal", mended);
}

}  // namespace SaveData
