#pragma once

#include <memory>

#include "framework/STimer.h"

namespace Toolkit {
class GObject;
}

namespace GameUi {

class MergeLayer;

// The idle hint: after a while without any touch, a finger glides from one cat to another
// of the same level, three times. It lives with the main scene, which drives Update.
class SoftGuideMgr {
  public:
    static constexpr const char* Tag = "SoftGuide";
    static constexpr const char* kFingerUrl = "ui://main/手指";
    static constexpr const char* kCheckTimer = "CheckSoftGuide";
    static constexpr float kIdleSeconds = 3.0f;
    static constexpr float kCheckInterval = 1.0f;
    static constexpr float kFingerSpeed = 1000.0f;
    static constexpr float kFingerScale = 1.5f;
    static constexpr float kPassPause = 0.2f;
    static constexpr float kPassFade = 0.5f;
    static constexpr int kPasses = 3;

    explicit SoftGuideMgr(MergeLayer& board);
    ~SoftGuideMgr();
    SoftGuideMgr(const SoftGuideMgr&) = delete;
    SoftGuideMgr& operator=(const SoftGuideMgr&) = delete;

    void Update(float dt);
    void ShowMergeGuide();
    void StopFingerGuide();
    // The idle wait starts again from now.
    void ClearLastHandleTime();
    // Ends the hint, the timer and every subscription; safe to call more than once.
    void OnDestroy();

    bool isShowingMergeGuide() const { return _isShowingMergeGuide; }
    Toolkit::GObject* finger() const { return _finger.get(); }

  private:
    static double Now();
    void OnCheck();
    void OnFingerPassesDone();

    double _lastHandleTime = 0;
    Master::STimer _timer;
    std::weak_ptr<Toolkit::GObject> _board;
    std::weak_ptr<Toolkit::GObject> _stage;
    bool _isShowingMergeGuide = false;
    std::shared_ptr<Toolkit::GObject> _finger;
    bool _destroyed = false;
};

}  // namespace GameUi
