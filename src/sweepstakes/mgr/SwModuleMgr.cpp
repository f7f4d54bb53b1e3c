/*
 * Gives the sub-modules their shared pointers to the root, its record and the store; these are not
 * owned, so the root must outlive the modules.
 */
#include "sweepstakes/mgr/SwModuleMgr.h"

#include "sweepstakes/SwMgr.h"
#include "sweepstakes/mgr/SwSaveDataMgr.h"

namespace Real::mgr {

SwModuleMgr::SwModuleMgr(SwMgr& presenter)
    : _presenter(&presenter),
      _saveDataMgr(&presenter.saveDataMgr()),
      _saveData(&presenter.saveData()) {}

void SwModuleMgr::Init(SwMgr& presenter) {
    _presenter = &presenter;
    _saveDataMgr = &presenter.saveDataMgr();
    _saveData = &presenter.saveData();
}

void SwModuleMgr::SetDirty(bool saveNow) {
    _saveDataMgr->SetDirty(saveNow);
}

}  // namespace Real::mgr
