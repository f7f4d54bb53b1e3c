#pragma once

#include <cstdint>

namespace Platform {

// The engine's notion of time. The frame loop calls BeginFrame once per frame; everything
// above the platform reads frame times and the wall clock from here, never from the OS,
// so headless runs and tests can drive a virtual clock.
class EngineClock {
  public:
    virtual ~EngineClock() = default;

    // Advances to the next frame.
    virtual void BeginFrame() = 0;
    // Unix seconds with fractions (UTC).
    virtual double WallClock() const = 0;

    float deltaTime() const { return static_cast<float>(unscaledDelta_ * timeScale_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    // Scaled seconds since start.
    double time() const { return scaledTime_; }
    // Real seconds since start, unaffected by the time scale.
    double unscaledTime() const { return unscaledTime_; }
    int64_t frameCount() const { return frameCount_; }

    float timeScale() const { return static_cast<float>(timeScale_); }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0 : scale; }

  protected:
    void Step(double unscaledDelta);

  private:
    double unscaledDelta_ = 0.0;
    double timeScale_ = 1.0;
    double scaledTime_ = 0.0;
    double unscaledTime_ = 0.0;
    int64_t frameCount_ = 0;
};

}  // namespace Platform
