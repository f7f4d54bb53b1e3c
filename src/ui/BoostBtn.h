#pragma once

#include <string>

#include "platform/toolkit/GButton.h"

namespace GameUi {

// What the auto-merge and double-gold buttons share: greyed below their opening level, the
// boost's time left while it runs (no taps then), its dialog or the opening-level tip on tap.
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
    void OnConstruct() override;
    // The screen's own settings for this element come after OnConstruct; the look is
    // derived again once the button is shown.
    void HandleAddedToStage() override;

    virtual const char* buffKey() const = 0;
    virtual bool IsOpen() const = 0;
    virtual int openCatLv() const = 0;
    virtual int clickIndex() const = 0;
    virtual void OpenDialog() = 0;

  private:
    void OnTap();
    void RemoveListeners();

    float _second = 0;
    std::string _state = STATE_NoBuff;
    Toolkit::GObject* _durationText = nullptr;
};

}  // namespace GameUi
