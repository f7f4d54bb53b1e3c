#pragma once

#include <cstdint>
#include <string>

#include "economy/CdCatInfo.h"
#include "framework/SPresenter.h"
#include "framework/STimer.h"

namespace Master {
template <class T>
class SDataOption;
}
namespace SaveData {
struct GameData;
}

namespace Presenter {

// The general state of the game record: guide step, feature switches, the countdown cat
// button's pending delivery and catch-up, the merge-cash decision and the two buffs.
// Properties read as name() and, where writable, are set with name(value).
class GamePresenter : public Master::SPresenter {
  public:
    static constexpr const char* BUFF_AUTO_MERGE = "auto_merge";
    static constexpr const char* BUFF_GOLD_X2 = "X2";

    GamePresenter();
    ~GamePresenter() override;

    void OnInit() override;
    void OnEnter() override;
    void Update(float dt) override;
    void OnSecondTick() override;

    // Set once by the main scene when its start is done; gates the per-second economy work.
    bool isEnterMainScene = false;
    // A rewarded video was asked for less than 5 s of frame time ago.
    bool isClickVideoBtn = false;

    bool isShowRealMoney() const;
    int32_t cashOutVersion() const;
    // Chosen on first read when still 0.
    int32_t quickBuyCatId();
    int32_t guideId() const;
    void guideId(int32_t value);
    bool HasFinishGuide(int32_t guideID) const;
    bool IsShopOpen() const;
    bool IsRewardX2Open() const;
    bool IsAutoMergeOpen() const;
    bool AllowShowAchieveGuide() const;
    int32_t mergeCashRewardCount() const;
    int32_t enterCount() const;
    void enterCount(int32_t value);
    int32_t clickIdfaButton() const;
    void clickIdfaButton(int32_t value);

    void AddMergeCashRewardCount();
    // Stored cash units of one merge-cash reward.
    int64_t GetMergeCashCoin() const;
    bool AllowShowMergeCashDialog() const;
    void AddCdCatId();
    void CheckOfflineCdCat();
    void SaveCdCatTime();
    float GetCdCatRunTime() const;
    CdCatInfo GetCdCatInfo();
    void RefreshCdCatData();
    void OnClickVideoBtn();
    void IDFACallback();

    // Buffs: "X2" runs on the wall clock, "auto_merge" only while the board is shown.
    void RewardBuffDuration(const std::string& type, int32_t duration);
    int32_t GetBuffLeftDuration(const std::string& type) const;
    bool HasBuffDuration(const std::string& type) const;
    bool IsAutoMergeBuffValid() const;
    std::string GetBuffLeftDurationStr(const std::string& type) const;

  private:
    void OnForeground();

    Master::SDataOption<SaveData::GameData>* _option = nullptr;
    Master::STimer _timer;
};

}  // namespace Presenter
