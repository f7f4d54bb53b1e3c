#pragma once

#include <cstdint>
#include <string>

#include "economy/BigInt.h"
#include "platform/toolkit/GComponent.h"
#include "ui/StageListener.h"

namespace Presenter {
struct TaskInfoBean;
}

namespace Toolkit {
class GButton;
class GObject;
class GProgressBar;
class GTextField;
}  // namespace Toolkit

namespace Dialogs {

// One row of the task list ("ui://task/TaskNode"): icon, title, progress and the claim
// button. It follows its task while it is on the stage.
class TaskNode : public Toolkit::GComponent {
  public:
    static constexpr const char* kUrl = "ui://task/TaskNode";

    // Makes the list's rows of that address this class.
    static void BindResources();

    TaskNode();
    ~TaskNode() override;

    void Init(const Presenter::TaskInfoBean& bean);
    void UpdateUi();

    int32_t taskId() const { return _taskId; }
    // The gold the row shows: what a claim pays, or what the claim paid.
    const BigInt& rewardGold() const { return _rewardGold; }
    Toolkit::GButton* claimBtn() const { return _claimBtn; }
    bool isListening() const { return _follow.listening(); }

    void Dispose() override;

  protected:
    void OnConstruct() override;

  private:
    void OnClickClaim();
    void ShowRewardGold();

    int32_t _taskId = -1;
    std::string _state;  // the state shown
    BigInt _rewardGold;
    GameUi::StageListener _follow;
    Toolkit::GButton* _claimBtn = nullptr;
    Toolkit::GObject* _icon = nullptr;
    Toolkit::GTextField* _title = nullptr;
    Toolkit::GTextField* _progressText = nullptr;
    Toolkit::GProgressBar* _progressBar = nullptr;
};

}  // namespace Dialogs
