/*
 * Turns an award into chips and picks which prize an award is for. Both decisions depend on
 * progress, the share of needChip already collected: the chip amount looks at owned chips only,
 * while the prize draw also counts what bubbles and open wheel slots are expected to give.
 * RewardPrizeChip is the step that changes the chip totals; it saves them, may fix the special
 * prize and then announces the new progress. That special prize feeds back into later draws as a
 * heavy weight.
 */
#include "sweepstakes/mgr/SwPrizeMgr.h"

#include <string>
#include <vector>

#include "framework/LogValue.h"
#include "framework/Util.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwGameLink.h"
#include "sweepstakes/com/SwUtil.h"

namespace Real::mgr {

using com::SwUtil;

namespace {

std::string Text(float v) {
    return Master::LogValue(v).text();
}

}  // namespace

int SwPrizeMgr::prizeCount() const {
    return static_cast<int>(_presenter->prizeConfig().size());
}

const data::RealPrizeItem* SwPrizeMgr::GetPrizeConfigById(int id) const {
    const auto& config = _presenter->prizeConfig();
    // Ids are 1-based positions in the configuration, so id 1 is element 0. The random marker
    // fails this check too.
    if (id < 1 || id > static_cast<int>(config.size())) return nullptr;
    return &config[static_cast<size_t>(id - 1)];
}

float SwPrizeMgr::GetCurPrizeCount(int id) const {
    // A prize without an entry has 0 chips; find is used so that reading does not create one.
    auto it = _saveData->rewardDatas.find(id);
    return it == _saveData->rewardDatas.end() ? 0.0f : it->second;
}

int SwPrizeMgr::GetTargetPrizeCount(int id) const {
    const auto* config = GetPrizeConfigById(id);
    return config ? config->needChip : 0;
}

float SwPrizeMgr::CalcCurRewardProgress(int id) const {
    const int target = GetTargetPrizeCount(id);
    // A prize without a positive target cannot make progress (and must not divide by 0).
    if (target <= 0) return 0.0001f;
    // With 4 of 10 chips this gives 0.4001. The small addition keeps an exact ratio from falling
    // just short of a limit through float rounding.
    return GetCurPrizeCount(id) / static_cast<float>(target) + 0.0001f;
}

float SwPrizeMgr::CalcRewardProgressWithNotObtained(int id) const {
    const auto* config = GetPrizeConfigById(id);
    const int target = config ? config->needChip : 0;
    const float a = GetCurPrizeCount(id);
    int bubbleCount = 0;
    float bubbleSum = 0;
    // Bubbles and open slots store no amount, so each one for this prize adds the same estimate,
    // based on owned chips. With 5 of 10 chips, one bubble, one open slot and an estimate of 0.5,
    // the result is 6 / 10 + 0.0001 = 0.6001.
    for (const auto& [index, bubble] : _saveData->bubbleDatas) {
        if (bubble.prizeId != id) continue;
        ++bubbleCount;
        bubbleSum += CalcRewardChipCount(id, true);
    }
    int spinCount = 0;
    float spinSum = 0;
    for (const auto& slot : _saveData->spinList) {
        if (slot.isClaimed || slot.prizeId != id) continue;
        ++spinCount;
        spinSum += CalcRewardChipCount(id, true);
    }
    const float result =
        target <= 0 ? 0.0001f : (a + bubbleSum + spinSum) / static_cast<float>(target) + 0.0001f;
    SwUtil::Log(Tag,
                (config ? config->cnName : std::string("null")) + ",id=" + std::to_string(id) +
                    ",progress=" + Text(result),
                "cur=" + Text(a), "total=" + Text(bubbleSum + spinSum),
                "target=" + std::to_string(target),
                "bubble=[" + std::to_string(bubbleCount) + "-->" + Text(bubbleSum) + "]",
                "spin=[" + std::to_string(spinCount) + "-->" + Text(spinSum) + "]");
    return result;
}

float SwPrizeMgr::CalcRewardChipCount(int id, bool isNotObtained) const {
    // Audit mode comes before the other rules, so draws and estimates both give 0.1.
    if (com::SwGameLink::Current().IsAuditModeOpen()) {
        if (Master::Util::IsLog) SwUtil::Log("[AuditMode]", " **real 碎片值固定");
        return 0.1f;
    }
    // Prize 4 skips the weights while at most 7 chips are owned: at exactly 7 the next award still
    // gives a whole chip.
    if (id == 4 && GetCurPrizeCount(4) <= 7.0f) return 1.0f;

    const auto& counts = _presenter->countConfig();
    if (counts.empty()) return 0.0f;
    const float progress = CalcCurRewardProgress(id);
    const data::CountWeightItem* entry = &counts.front();
    for (size_t i = 1; i < counts.size(); ++i) {
        // The last entry in list order whose limit is reached wins, so the table has to be sorted
        // by ascending progress. With limits 0, 0.5 and 0.9, progress 0.6 uses the second entry.
        // The first entry also serves progress below its own limit.
        if (counts[i].progress <= progress) entry = &counts[i];
    }
    std::vector<int> weights(entry->weight.begin(), entry->weight.end());
    // Only as many amounts as there are: extra weights would point past the list.
    if (weights.size() > RewardCountList.size()) weights.resize(RewardCountList.size());

    // Stays -1 when no amount can be chosen, which makes the result 0 below.
    int k = -1;
    if (!isNotObtained) {
        k = SwUtil::GetRandomWeightIndex(weights, "calcRewardChipCount");
    } else {
        // An estimate takes the largest amount that can come up; it draws nothing.
        for (size_t i = 0; i < weights.size(); ++i) {
            if (weights[i] == 0) continue;
            if (k < 0 || RewardCountList[i] > RewardCountList[static_cast<size_t>(k)])
                k = static_cast<int>(i);
        }
    }
    const float amount = k < 0 ? 0.0f : RewardCountList[static_cast<size_t>(k)];

    std::string weightText = "[";
    for (int w : weights)
        weightText += std::to_string(w) + ",";
    weightText += "]";
    SwUtil::Log(Tag, "CalcRewardChipCount", "prizeId=" + std::to_string(id),
                "progress=" + Text(progress), "weights=" + weightText,
                "counList=[1, 0.5, 0.2, 0.1, 0.01]", "randomIndex=" + std::to_string(k),
                "Result Count=" + Text(amount),
                std::string("isNotObtained=") + (isNotObtained ? "True" : "False"));
    return amount;
}

float SwPrizeMgr::RewardPrizeChip(int id) {
    if (GetPrizeConfigById(id) == nullptr) {
        Master::Util::LogErrorLine(std::string(Tag) + ": RewardPrizeChip for unknown prize " +
                                   std::to_string(id) + ", nothing awarded");
        return 0.0f;
    }
    // The amount is drawn before the total changes, because the weights depend on the chips owned
    // so far.
    const float amount = CalcRewardChipCount(id, false);
    _saveData->rewardDatas[id] += amount;
    SetDirty(true);
    // Has to follow the addition, since it tests the progress including this award.
    SetSpecialPrizeId(id);
    _presenter->PushEvent(com::SwEventType::OnProgressChanged, {id});
    return amount;
}

void SwPrizeMgr::SetSpecialPrizeId(int id) {
    // The first prize to qualify keeps the role; -1 means none has yet.
    if (_saveData->specialPrizeId != -1) return;
    if (CalcCurRewardProgress(id) < TARGET_PROGRESS) return;
    _saveData->specialPrizeId = id;
    SetDirty(true);
}

int SwPrizeMgr::GetRandomPrizeId(bool isHighValue, bool isLowValue, bool isExceptDice) const {
    const int n = prizeCount();
    std::vector<float> progress(static_cast<size_t>(n));
    std::vector<int> weights(static_cast<size_t>(n), 0);
    std::vector<bool> eligible(static_cast<size_t>(n), false);
    bool anyWeight = false;
    for (int id = 1; id <= n; ++id) {
        const size_t i = static_cast<size_t>(id - 1);
        progress[i] = CalcRewardProgressWithNotObtained(id);
        // High value leaves ids 1 to 3, low value ids 4 to 10. Setting both flags excludes every
        // id and yields the random marker.
        const bool skip = (isHighValue && id >= 4) || (isLowValue && (id < 4 || id > 10)) ||
                          (isExceptDice && id == SwMgr::PrizeId_GamePrize);
        if (skip) continue;
        eligible[i] = true;
        const auto& w = GetPrizeConfigById(id)->weight;
        int weight = 0;
        // The special prize gets its fixed weight only below 0.89, pending chips included. From
        // there on it uses its configured weights like the others.
        if (id == _saveData->specialPrizeId && progress[i] < ProgressList[1]) {
            weight = SpecialPrizeWeight;
        } else {
            size_t band = 0;
            for (size_t k = 0; k < ProgressList.size(); ++k) {
                // Finds the highest limit reached: 0.95 passes 0.0, 0.89 and 0.93 but not 0.99, so
                // the band is 2 and the third weight applies. A prize with fewer weights than
                // bands gets 0 for the missing ones.
                if (progress[i] >= ProgressList[k]) band = k;
            }
            weight = band < w.size() ? w[band] : 0;
        }
        weights[i] = weight;
        if (weight != 0) anyWeight = true;
    }

    if (!anyWeight) {
        SwUtil::Log(Tag, "All Weights == 0，result prizeId = Random");
        return SwMgr::PrizeId_Random;
    }
    if (com::SwGameLink::Current().IsAuditModeOpen()) {
        std::string auditText;
        for (int id = 1; id <= n; ++id) {
            const size_t i = static_cast<size_t>(id - 1);
            // Audit weights replace the configured ones: 10 for the last prize, and 1 for the
            // others until they reach 0.99.
            weights[i] = id == n ? 10 : (progress[i] < 0.99f ? 1 : 0);
            auditText += "Audit PrizeId=" + std::to_string(id) + ", progress=" + Text(progress[i]) +
                         ", weight=" + std::to_string(weights[i]) + "\n";
        }
        SwUtil::Log(Tag, auditText);
        if (Master::Util::IsLog) SwUtil::Log("[AuditMode]", " **real 权重固定");
    }

    const int index = SwUtil::GetRandomWeightIndex(weights, "RealRewardWeight");
    // Turns the 0-based index back into an id; a failed draw gives the random marker.
    const int result = index < 0 ? SwMgr::PrizeId_Random : index + 1;

    std::string text = "GetRandomPrizeId：";
    if (isHighValue) text += "type = High\n";
    if (isLowValue) text += "type = Low\n";
    if (isExceptDice) text += "type = Random Except Dice\n";
    text += "Random Result PrizeId = " + std::to_string(result) + "\n";
    for (int id = 1; id <= n; ++id) {
        const size_t i = static_cast<size_t>(id - 1);
        if (!eligible[i]) continue;
        text += "PrizeId=" + std::to_string(id) + ",progress=" + Text(progress[i]) +
                ",weight=" + std::to_string(weights[i]) + "\n";
    }
    SwUtil::Log(Tag, text);
    return result;
}

}  // namespace Real::mgr
