#pragma once

#include <string>

#include "sdk/BaseStatisticsHelper.h"

// One operation per reported player action; events go to the SDK through GameTagHelper.
class GameStatisticsHelper : public BaseStatisticsHelper {
  public:
    static GameStatisticsHelper& instance();

    void ShowLoading();
    // The main scene starts; key 1 is the current language key.
    void ShowMain(const std::string& languageKey);
    // A new highest cat level (also once with level 1 at the first main-scene entry).
    void UnlockNewCat(int catLv);
    void ClickMainSceneButton(int index);
    void ClickSettingButton(int index);
    void ShowEvaluate(int type);
    void ClickEvaluateRate(int type, int rateIndex);
    // t2: 1 when a star had been chosen, otherwise 2.
    void ClickEvaluateClose(int type, int t2);
    void ClickEvaluateFeedback(int type);
    void ClickEvaluateUs(int type);
    void ShowGuide(int guideId);
    void ShowRedeem();
    void ClickRedeemMethod(const std::string& method, const KeyValue& k2);
    void ClickRedeemAmount(const KeyValue& amount, const KeyValue& k2);
    void ShowRedeemMailInput(const std::string& from);
    void ShowRedeemSuccess(const std::string& from);
    void ShowRedeemRecord();
    void ShowInstructions();
    void ClickUnlockItemClaim(int lv);
    void ClickUnlockRedeem(const KeyValue& state);
    void RewardCloseOnlineDialog(int count);
    void ClickTaskClaim(int taskId);
    void ClickAchieveClaim(int id, int starLv);
    void BuyCatSuccessByShop(int catId);
    // way: 1 for an absence under 10800 s, else 2.
    void CloseOfflineDialog(int way, int closeType);
    void CloseBoxFreeUpgradeDialog(int closeType);
    void CloseMergeCashDialog();
    void CloseUnlockCatDialog(int catId, int closeType);

  protected:
    void DoSdkTrackEvent(int type, const std::string& eventName, const std::string& ebk1,
                         const std::string& ebk2, const Sdk::StaticsParams& arg) override;

  private:
    GameStatisticsHelper() = default;
};
