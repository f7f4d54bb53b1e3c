#pragma once

#include <vector>

#include "platform/engine/RenderTypes.h"
#include "platform/toolkit/GButton.h"

namespace GameUi {

// The UFO that crosses the main screen: it fades in, flies four straight legs at a steady
// speed, hovers a moment, fades out and goes. A tap opens the UFO dialog. Either way it goes
// once: the element is disposed (which ends its tweens) and the presenter hears it is gone.
class Ufo : public Toolkit::GButton {
  public:
    static constexpr const char* kUrl = "ui://main/Ufo";
    static constexpr const char* Tag = "UFO";
    static constexpr float kSpeed = 300;
    static constexpr float kFadeIn = 1;
    static constexpr float kWait = 5;
    static constexpr float kFadeOut = 0.3f;
    static constexpr float kMargin = 20;

    ~Ufo() override;

    // P0..P3 of the flight for a screen of that size and a UFO of that width; the flight
    // runs P0 -> P1 -> P2 -> P3 -> P0.
    static std::vector<Platform::Vec2> FlightPoints(float screenW, float screenH, float ufoW);
    // The seconds of the four legs at kSpeed.
    static float FlyTime(const std::vector<Platform::Vec2>& points);

    // Reports the UFO gone and disposes it; later calls do nothing.
    void Destroy();
    bool hasDestroy() const { return _hasDestroy; }

  protected:
    void HandleAddedToStage() override;
    void HandleRemovedFromStage() override;

  private:
    void OnTap();

    void StartFlight();

    bool _hasShow = false;
    bool _hasDestroy = false;
};

}  // namespace GameUi
