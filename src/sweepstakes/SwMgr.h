#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/EventCallback.h"
#include "sweepstakes/com/SwEventMgr.h"
#include "sweepstakes/data/CountWeightItem.h"
#include "sweepstakes/data/PrizeInfoBean.h"
#include "sweepstakes/data/RealPrizeItem.h"
#include "sweepstakes/data/SwSaveData.h"

namespace Real::mgr {
class SwModuleMgr;
class SwSaveDataMgr;
class SwPrizeMgr;
class SwFuncController;
class SwBubbleMgr;
class SwSpinMgr;
}  // namespace Real::mgr

namespace Real {

// The root of the sweepstakes module: its record, event hub and sub-modules, rounds on
// network time and the per-second clock driven by "[SwObject]".
class SwMgr {
  public:
    static constexpr const char* Tag = "RealReward";
    static constexpr const char* UiPkgName = "fs_real";
    static constexpr const char* UiPkgName2 = "fs_real2";
    static constexpr int PrizeId_GamePrize = 11;
    static constexpr int PrizeId_Random = -1;
    static constexpr int RoundDays = 999;

    SwMgr();
    ~SwMgr();
    SwMgr(const SwMgr&) = delete;
    SwMgr& operator=(const SwMgr&) = delete;

    static SwMgr& instance();
    static bool HasInstance();

    // Start-up: record, configurations, UI packages, sub-modules. Runs once.
    void CheckInit();
    bool isInit() const { return _isInit; }
    // Every frame, after start-up.
    void Update();
    void OnSecondTick();
    void OnDestroy();
    void OnEnterMainScene();

    void AddListener(const void* owner, com::SwEventType type, com::RealCallBack callback);
    void AddListener(const void* owner, com::SwEventType type, com::RealCallBackArgs callback);
    void RemoveListener(const void* owner);
    void PushEvent(com::SwEventType type, const Master::EventArgs& args = {});

    const std::map<int, data::PrizeInfoBean>& GetPrizeInfos();
    // The refreshed display record; an empty one (id 0) for an unknown id.
    data::PrizeInfoBean GetPrizeInfoById(int id);
    static bool IsRandomPrize(int id) { return id == PrizeId_Random; }
    bool AllowRedeemPrize(int id) const;
    bool OnClickRedeem(int id);

    // Time left in the round, "Dd:Hh:Mm", or "time error" without network time.
    std::string GetActivityRunTimeStr() const;

    void SetAllProgress_test(float fraction);
    void SetGamePrize100_test();

    data::SwSaveData& saveData();
    mgr::SwSaveDataMgr& saveDataMgr() { return *_saveDataMgr; }
    const std::vector<data::RealPrizeItem>& prizeConfig() const { return _prizeConfig; }
    const std::vector<data::CountWeightItem>& countConfig() const { return _countConfig; }
    bool isEnterMainScene() const { return _enterMainScene; }
    bool isLoadPkgAssets() const { return _loadPkgAssets; }

  private:
    void CheckLoadResource();
    void ChekNewDay();
    void CheckActivityRoundCount();
    void CheckStartActivity();
    void ResetActivityData();

    mgr::SwSaveDataMgr* _saveDataMgr;
    std::unique_ptr<com::SwEventMgr> _eventMgr;
    std::vector<std::unique_ptr<mgr::SwModuleMgr>> _moduleMgrList;

  public:
    // Sub-modules, created with the root so they can be asked before start-up (a fresh record
    // then answers: no round, nothing owned).
    com::SwEventMgr* const EventMgr;
    mgr::SwPrizeMgr* const PrizeMgr;
    mgr::SwFuncController* const FuncController;
    mgr::SwBubbleMgr* const BubbleMgr;
    mgr::SwSpinMgr* const SpinMgr;

  private:
    std::map<int, data::PrizeInfoBean> _prizeInfos;
    bool _isInit = false;
    std::vector<data::RealPrizeItem> _prizeConfig;
    std::vector<data::CountWeightItem> _countConfig;
    float _dt = 0;
    bool _enterMainScene = false;
    float _enterMainSceneTime = 0;
    bool _loadPkgAssets = false;
};

}  // namespace Real
