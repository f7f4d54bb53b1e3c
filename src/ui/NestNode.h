#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/records/NestType.h"
#include "framework/STimer.h"
#include "platform/engine/RenderTypes.h"
#include "platform/toolkit/GButton.h"

namespace Toolkit {
class GComponent;
class GLabel;
class GLoader;
class GObject;
class GTextField;
struct EventContext;
}  // namespace Toolkit

namespace GameUi {

class MergeLayer;

// One nest slot of the board ("ui://cat/猫窝"): shows what the nest holds, pays the cat's idle
// gold on its own clock, lets the player drag the cat and plays the board's animations.
class NestNode : public Toolkit::GButton {
  public:
    static constexpr const char* kUrl = "ui://cat/猫窝";
    static constexpr const char* kPhantomUrl = "ui://cat/猫";
    static constexpr const char* kFlyTextUrl = "ui://cat/飘字-获得金币";
    static constexpr const char* kBombUrl = "ui://effect/bomb";
    static constexpr const char* kPlainChipUrl = "ui://cat/sw_chip";
    static constexpr const char* kLockDragKey = "LockDrag";

    NestNode();
    ~NestNode() override;

    void Init(int nestId, MergeLayer* mergeLayer);
    void RefreshInfo(bool showAppearEffect);
    void RefreshPos();

    bool IsFillWithCat() const;
    bool IsUnlock() const;

    void ShowPhantom();
    void HidePhantom();
    void UpdateIconAlpha();
    void FlyBack();

    void ShowMergeAnim(int catId);
    void ShowSwitchAnim(NestNode& targetNode, std::function<void()> finishListener);
    void ShowMoveToEmptyAnim(NestNode& fromNode);
    void ShowBombEffect();
    void ShowQuickBuyEffect(int catId);
    void ShowUnlockEffect();
    void ShowMergeTips();
    void HideMergeTips();
    void ShowFlyText(Platform::Vec2 point, const std::string& text);
    void ShowIconBreatheEffect();

    void SetLockDrag(float delayTime);

    void Advance(float dt) override;
    void Dispose() override;

    Toolkit::GComponent* content() const { return _node; }
    Toolkit::GComponent* phantom() const { return _phantom.get(); }
    Toolkit::GLoader* iconLoader() const { return _iconLoader; }
    const std::string& type() const { return _type; }
    Platform::Vec2 iconPos() const { return _iconPos; }
    bool isDragging() const { return _isDragging; }
    bool isStartReward() const { return _isStartReward; }
    float runAutoGoldInterval() const { return _runAutoGoldInterval; }
    // Objects the node is animating outside itself (temporary phantoms, effects).
    int transientCount() const;

    int NestId = -1;
    int CatId = -1;
    bool IsLockDrag = false;
    float lockDragTime = 0;

  private:
    // The prize's chip picture, or the plain chip while that picture is not loaded.
    void ShowSwChip(int prizeId);
    void OnTouchBegin(Toolkit::EventContext& context);
    void OnTouchMove(Toolkit::EventContext& context);
    void OnTouchEnd(Toolkit::EventContext& context);
    void OnTap();
    void CreatePhantomOnce();
    // A hidden drag image of the level in the board at the image position; owned by the node
    // until it removes itself.
    std::shared_ptr<Toolkit::GComponent> CreatePhantom(int catId);
    void ReleaseTransient(Toolkit::GObject* object);
    Platform::Vec2 ToBoard(Platform::Vec2 stagePoint) const;
    Platform::Vec2 SizeInBoard(Platform::Vec2 contentSize) const;

    Toolkit::GLoader* _iconLoader = nullptr;
    Toolkit::GTextField* _catIdText = nullptr;
    MergeLayer* _mergeLayer = nullptr;
    float _runAutoGoldInterval = 0;
    float _initAutoGoldInterval = 0;
    bool _isStartReward = false;
    std::shared_ptr<Toolkit::GComponent> _phantom;
    bool _allowDrag = false;
    bool _isDragging = false;
    int __touchId = -1;
    std::string _type = SaveData::NestType::Empty;
    Toolkit::GLoader* _swIcon = nullptr;
    Toolkit::GComponent* _node = nullptr;
    Platform::Vec2 _iconPos{};
    Platform::Vec2 _flyTextPos{};
    Platform::Vec2 _lastTouchPoint{};
    std::shared_ptr<Toolkit::GLabel> _flyText;
    Master::STimer _timer;
    bool _startScheduled = false;
    std::vector<std::shared_ptr<Toolkit::GObject>> _transients;
};

}  // namespace GameUi
