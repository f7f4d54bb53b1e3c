#pragma once

#include <cstdint>

#include "economy/BigInt.h"
#include "platform/toolkit/GComponent.h"
#include "ui/StageListener.h"

namespace Toolkit {
class GButton;
class GComponent;
class GProgressBar;
class GTextField;
}  // namespace Toolkit

namespace Dialogs {

// One entry of the achievement list ("ui://achievement/AchieveNode"): title, progress, stars
// and the claim button (gold, or the free-cat level for the video achievement). It follows
// the achievement while it is on the stage.
class AchievementNode : public Toolkit::GComponent {
  public:
    static constexpr const char* kUrl = "ui://achievement/AchieveNode";
    static constexpr float kDoneAlpha = 0.5f;

    // Makes the list's entries of that address this class.
    static void BindResources();

    AchievementNode();
    ~AchievementNode() override;

    void Init(int32_t achieveId);
    void UpdateUi();

    int32_t achieveId() const { return _achieveId; }
    // The gold the next claim pays.
    const BigInt& reward() const { return _reward; }
    Toolkit::GButton* claimBtn() const { return _claimBtn; }
    Toolkit::GButton* adClaimBtn() const { return _adClaimBtn; }
    bool isListening() const { return _follow.listening(); }

    void Dispose() override;

  protected:
    void OnConstruct() override;

  private:
    void OnClickClaim();
    void SetTitleVars(int32_t targetCount, int32_t targetLv);

    int32_t _achieveId = -1;
    BigInt _reward;
    GameUi::StageListener _follow;
    Toolkit::GButton* _claimBtn = nullptr;
    Toolkit::GButton* _adClaimBtn = nullptr;
    Toolkit::GTextField* _title = nullptr;
    Toolkit::GTextField* _progressText = nullptr;
    Toolkit::GProgressBar* _progressBar = nullptr;
    Toolkit::GComponent* _lvNode = nullptr;
    Toolkit::GComponent* _medal = nullptr;
};

}  // namespace Dialogs
