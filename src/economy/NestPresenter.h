#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "economy/NestInfoBean.h"
#include "economy/NestResults.h"
#include "economy/records/NestType.h"
#include "framework/ResultCode.h"
#include "framework/SPresenter.h"

namespace Master {
template <class T>
class SDataOption;
}
namespace SaveData {
struct GameData;
struct NestDataItem;
}  // namespace SaveData

namespace Presenter {

// The board of 25 nests and every rule that changes a nest. Nest ids outside 0..24 are
// refused by the rules with InvalidNest and never create a record.
class NestPresenter : public Master::SPresenter {
  public:
    static constexpr const char* Nest_Type_empty = SaveData::NestType::Empty;
    static constexpr const char* Nest_Type_Cat = SaveData::NestType::Cat;
    static constexpr const char* Nest_Type_Box = SaveData::NestType::Box;
    static constexpr const char* Nest_Type_SwChip = SaveData::NestType::SwChip;
    // The board's size everywhere: the views, the configs and the UI packages follow it
    // (tools/game_facts.py reads it).
    static constexpr int32_t MAX_NEST_COUNT = 25;
    static constexpr const char* TAG = "Presenter.NestPresenter";
    // BuyCat ways.
    static constexpr int32_t BuyWayQuick = 1;
    static constexpr int32_t BuyWayShop = 2;

    NestPresenter();
    ~NestPresenter() override;

    void OnInit() override;
    void Update(float dt) override;

    // Unlock order of the nests.
    std::array<int32_t, MAX_NEST_COUNT> UnlockList{};

    // Throws std::out_of_range for an id outside 0..24.
    SaveData::NestDataItem& GetNestSaveData(int32_t nestId);
    NestInfoBean GetShowInfoById(int32_t nestId);
    std::vector<NestInfoBean> GetNestInfoList();
    int32_t GetNextUnlockNestId() const;
    int32_t GetUnlockedNestCount() const;
    int32_t GetUnlockNestCount() const;
    int32_t GetEmptyNestId() const;
    bool IsAllNestFull() const;
    bool IsAllNestUnlock() const;
    bool IsNestEmpty(int32_t nestId) const;
    int32_t GetCatId(int32_t nestId) const;
    std::string GetRandomCdBtnType() const;
    bool AllowShowSwChip() const;
    SameCatNests Get2SameCatNests();
    Master::ResultCode AllowMerge(int32_t from, int32_t to) const;
    Master::ResultCode AllowMoveToEmptyNest(int32_t from, int32_t to) const;
    Master::ResultCode AllowSwitch(int32_t from, int32_t to) const;
    bool IsInLockList(int32_t nestId) const;

    // Refuses (logged, nothing changed) an unknown type or a level the type cannot hold.
    void SetNestType(int32_t nestId, const std::string& type, int32_t id);
    void SetCatToNest(int32_t nestId, int32_t catId, bool isNewObtain);
    void SetNestEmpty(int32_t nestId);
    void UnlockNest(int32_t nestId, bool needLock);
    void Add2LockList(int32_t nestId);
    void RemoveFromLockList(int32_t nestId);
    void AddMergeTime();
    void CheckAutoUnlockNest();
    void CheckInitNestData();

    MergeResult OnMerge(int32_t from, int32_t to, bool isAutoMerge = false);
    MoveToEmptyNestResult OnMoveToEmptyNest(int32_t from, int32_t to);
    SwitchResult OnSwitch(int32_t from, int32_t to);
    RecycleResult OnRecycle(int32_t nestId);
    // way: BuyWayQuick or BuyWayShop.
    AddCatResult BuyCat(int32_t catId, int32_t way, bool isAdReward);
    // type "cat" needs a level of 1..50; a "box" takes -1 (its cat drawn when opened) or a
    // level. Anything else is refused with Error.
    AddCatResult RewardByCdCatBtn(const std::string& type, int32_t catId);
    void RewardOfflineCdCat(int32_t count);
    // catId -1: the level stored in the box, or a drawn one when the box has none.
    // InvalidNest unless the nest holds a box.
    Master::ResultCode OpenBox(int32_t nestId, int32_t catId);
    void RefreshQuickBuyCatId();
    void CheckAutoMerge();

    void UnlockAllNest_Test();
    void UnlockNextNest_Test();
    void AutoUnlockNext_Test();
    void FillAllNest_Test();
    void OpenAllBox_Test();
    void ClearAllNest_Test();

  private:
    const SaveData::NestDataItem* FindNest(int32_t nestId) const;
    void MarkDirty();

    std::vector<int32_t> _lockNestList;
    Master::SDataOption<SaveData::GameData>* _option = nullptr;
    float _autoMergeInterval = 0.2f;
    std::map<int32_t, std::vector<int32_t>> _sameCatDict;
};

}  // namespace Presenter
