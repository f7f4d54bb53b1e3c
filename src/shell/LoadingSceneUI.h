#pragma once

#include <memory>

#include "framework/STimer.h"
#include "framework/Settings.h"

namespace Toolkit {
class GButton;
class GComponent;
class GProgressBar;
class GRoot;
}  // namespace Toolkit

namespace Platform {
class SceneLoad;
}

namespace Dialogs {
class LoadingPrivacyDialog;
}

namespace GameUi {

// The first screen: app name, a progress bar and the privacy agreement while "MainScene"
// loads in the background. Starts the game logic, counts app starts, preloads and shows the
// app-open advert from the second start on, and lets the main scene activate once the
// minimum loading time has passed and the player has agreed.
class LoadingSceneUI {
  public:
    static constexpr const char* TAG = "LoadingScene";
    // Preferences, written at once: app starts, and 1 once the player has agreed.
    static constexpr const char* kEnterGameCountKey = Master::Settings::EnterGameCount.key();
    static constexpr const char* kEnterAgreeKey = Master::Settings::EnterAgree.key();
    // The scene loaded behind this screen.
    static constexpr const char* kMainSceneName = "MainScene";

    // Starts the player and puts "ui://loading/LoadingScene" on the stage (packages "common"
    // and "loading" are loaded before).
    explicit LoadingSceneUI(Toolkit::GRoot& stage);
    ~LoadingSceneUI();
    LoadingSceneUI(const LoadingSceneUI&) = delete;
    LoadingSceneUI& operator=(const LoadingSceneUI&) = delete;

    void Start();
    void Update(float dt);

    Toolkit::GComponent* view() const { return _view.get(); }
    int enterGameCount() const { return _enterGameCount; }
    int timeNeedForLoad() const { return _timeNeedForLoad; }
    int timeRunFromStart() const { return _timeRunFromStart; }
    bool agreeTicked() const { return _agreeTicked; }
    bool hasSwitchScene() const { return _hasSwitchScene; }
    bool switchSceneFinish() const { return _switchSceneFinish; }

  private:
    void StartLoadMainScene();
    void ShowBarAction(float time);
    void OnCheckTick();
    void CheckLoadingFinish();
    void OnClickAgree();
    void HideAgreeGroup();
    void StoreAgree();
    void OpenPrivacyDialog();
    void DropPrivacyDialogCallbacks();

    Master::STimer _timer;
    std::shared_ptr<Toolkit::GComponent> _view;
    Toolkit::GProgressBar* _progress = nullptr;
    Toolkit::GComponent* _agreeNode = nullptr;
    Toolkit::GButton* _agreeBtn = nullptr;
    bool _hasSwitchScene = false;
    bool _hasFinishProgress = false;
    bool _hasSDKLoadingReady = false;
    int _timeNeedForLoad = 1;
    int _enterGameCount = 0;
    int _timeRunFromStart = 0;
    bool _agreeTicked = true;
    int _checkInterval = 2;
    std::shared_ptr<Platform::SceneLoad> _load;
    bool _allowSwitchScene = false;
    bool _switchSceneFinish = false;
    double _startLoadTick = 0;
    bool _isLoadSceneFinish = false;
    std::weak_ptr<Dialogs::LoadingPrivacyDialog> _privacyDialog;
};

}  // namespace GameUi
