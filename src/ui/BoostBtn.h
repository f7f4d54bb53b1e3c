#pragma once

#include <string>

#include "platform/toolkit/GButton.h"

namespace GameUi {

// What the auto-merge and double-gold buttons share: greyed below their opening level, the
// boost's time left while it runs (no taps then), its dialog or the opening-level tip on tap.
// What differs between them is one row of the table in BoostBtn.cpp.
class BoostBtn : public Toolkit::GButton {
  public:
    static constexpr const char* STATE_NoBuff = "noBuff";
    static constexpr const char* STATE_HasBuff = "hasBuff";

    ~BoostBtn() override;

    void UpdateUi();
    void Advance(float dt) override;
    void Dispose() override;

    const std::string& state() const { return _state; }
    Toolkit::GObject* durationText() const { return _durationText; }

  protected:
    // The boosts, one row of the table each.
    enum class Boost {
        AutoMerge,
        RewardX2,
    };

    explicit BoostBtn(Boost boost);

    void OnConstruct() override;
    // The screen's own settings for this element come after OnConstruct; the look is
    // derived again once the button is shown.
    void HandleAddedToStage() override;

  private:
    struct Row;
    static const Row kRows[];

    void OnTap();
    void RemoveListeners();

    const Row& _row;
    float _second = 0;
    std::string _state = STATE_NoBuff;
    Toolkit::GObject* _durationText = nullptr;
};

}  // namespace GameUi
