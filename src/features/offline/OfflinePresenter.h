#pragma once

#include <cstdint>

#include "economy/BigInt.h"
#include "framework/SPresenter.h"

namespace Presenter {

// Offline earnings: the cats' gold of the time away, paid silently after a short absence and
// through the offline dialog after a long one.
class OfflinePresenter : public Master::SPresenter {
  public:
    // Absences above this many seconds are paid through the dialog.
    static constexpr int64_t kDialogAbove = 600;
    // Absences above this many seconds (and up to kDialogAbove) are paid silently.
    static constexpr int64_t kSilentAbove = 60;
    // From this many seconds away the dialog offers to double the reward.
    static constexpr int64_t kDoubleOfferFrom = 10800;

    OfflinePresenter() : SPresenter("OfflinePresenter") {}

    void OnInit() override;
    void OnOfflineTimeTick(int64_t offlineTime) override;
    void OnSecondTick() override;

    // The gold of `offlineTime` seconds of the current board, the time capped at one day.
    BigInt GetOfflineReward(int64_t offlineTime) const;
    void ClearOfflineTime() { _offlineTime = 0; }
    // Seconds of the absence waiting to be paid; 0 when none.
    int64_t offlineTime() const { return _offlineTime; }

    // The dialog's offer for an absence: 2 (the reward can be doubled) from kDoubleOfferFrom
    // on, else 1.
    static int32_t GetOfferType(int64_t offlineTime);
    // Pays the dialog's reward `mul` times (1 claim, 2 video) with the big reward effect.
    // A multiplier other than 1 or 2, or a negative reward, is refused (false, nothing paid).
    bool PayDialogReward(const BigInt& rewardGold, int32_t mul);

  private:
    int64_t _offlineTime = 0;
};

}  // namespace Presenter
