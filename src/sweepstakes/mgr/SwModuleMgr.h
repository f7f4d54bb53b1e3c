#pragma once

#include "sweepstakes/data/SwSaveData.h"

namespace Real {
class SwMgr;
}

namespace Real::mgr {

class SwSaveDataMgr;

// Base of the sweepstakes sub-modules: they share the root, its record and the record's store.
class SwModuleMgr {
  public:
    static constexpr const char* Tag = "RealReward";

    explicit SwModuleMgr(SwMgr& presenter);
    virtual ~SwModuleMgr() = default;
    SwModuleMgr(const SwModuleMgr&) = delete;
    SwModuleMgr& operator=(const SwModuleMgr&) = delete;

    virtual void Init(SwMgr& presenter);
    virtual void OnSecondTick() {}
    virtual void OnNewDay() {}
    void SetDirty(bool saveNow);

  protected:
    SwMgr* _presenter;
    SwSaveDataMgr* _saveDataMgr;
    data::SwSaveData* _saveData;
};

}  // namespace Real::mgr
