#pragma once

#include "economy/UnlockItemShowEntry.h"
#include "platform/toolkit/GComponent.h"

namespace Dialogs {

// One milestone row: the cat level, its gift value and a claim button while it is claimable.
// Redraws itself whenever a milestone is claimed, until it is disposed.
class UnlockRedeemBtn : public Toolkit::GComponent {
  public:
    static constexpr const char* kUrl = "ui://unlockredeem/Com_UnlockRedeem";

    ~UnlockRedeemBtn() override;
    void Dispose() override;

    void Init(const Presenter::UnlockItemShowEntry& entry);
    const Presenter::UnlockItemShowEntry& entry() const { return _entry; }

  protected:
    void OnConstruct() override;

  private:
    void Refresh();
    void OnClaim();
    void RemoveListeners();

    Presenter::UnlockItemShowEntry _entry;
    Toolkit::GComponent* _node = nullptr;
    Toolkit::GObject* _claimBtn = nullptr;
    bool _listening = false;
};

}  // namespace Dialogs
