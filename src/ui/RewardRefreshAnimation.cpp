/*
 * Drives the gold and cash counters from the player's events. A plain balance change writes the
 * new number at once, while a reward event starts a flight of kFlyCount coins and, if asked, a
 * burst. Each flight raises a per-currency count of coins under way, and while that count is above
 * zero balance events leave the text alone. Every arrival lowers the count and rolls the counter
 * towards the current balance, which Update turns into text frame by frame. Update must therefore
 * run each frame, as it also drives the timer that releases the coins.
 */
#include "ui/RewardRefreshAnimation.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <numbers>

#include "economy/BigIntUtil.h"
#include "economy/RewardPresenter.h"
#include "framework/RandomUtil.h"
#include "framework/SAudioManager.h"
#include "framework/STopUILayer.h"
#include "framework/SVibrationManager.h"
#include "framework/tw.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GMovieClip.h"
#include "platform/toolkit/GObject.h"
#include "platform/toolkit/UIPackage.h"
#include "shell/AudioConfig.h"
#include "shell/Player.h"
#include "ui/FlyBurst.h"

namespace GameUi {

namespace {

using Platform::Ease;
namespace tw = Master::tw;

constexpr float kVibrateInterval = 0.3f;
constexpr float kFinishSoundInterval = 0.2f;
constexpr float kBombLifetime = 1.5f;
constexpr float kBombDrop = 100.0f;

// The pointer form of any_cast yields null for another type instead of throwing, so a burst needs
// a first argument that holds exactly a bool set to true. No arguments, or an int 1, mean no
// burst.
bool BigBombWanted(const Master::EventArgs& args) {
    if (args.empty()) return false;
    const bool* value = std::any_cast<bool>(&args[0]);
    return value && *value;
}

const char* TypeName(AnimationType type) {
    return type == AnimationType::Gold ? "Gold" : "Cash";
}

Platform::Vec2 ScreenCentre(const Toolkit::GObject& layer) {
    return {layer.width() / 2, layer.height() / 2};
}

}  // namespace

RewardRefreshAnimation::RewardRefreshAnimation(const Counters& counters) : _counters(counters) {
    auto& listener = Player::gameListener();
    // While coins fly the change is skipped, not lost: each arrival reads the balance afresh, so
    // the last one rolls to whatever it is by then. Writing it here would show the total before
    // the coins land.
    listener.OnGoldChanged(this, [this] {
        if (_flyGoldCount <= 0) ShowGoldNow();
    });
    listener.OnCashChanged(this, [this] {
        if (_flyCashCount <= 0) ShowCashNow();
    });
    listener.ShowGoldRewardEffect(this, [this](const Master::EventArgs& args) {
        if (BigBombWanted(args)) ShowBombEffect(AnimationType::Gold);
        ShowGoldFlyEffect();
    });
    listener.ShowCashRewardEffect(this, [this](const Master::EventArgs& args) {
        if (BigBombWanted(args)) ShowBombEffect(AnimationType::Cash);
        ShowCashFlyEffect();
    });
    // No event has fired yet, so the texts are filled from the balances here.
    ShowCashNow();
    ShowGoldNow();
}

RewardRefreshAnimation::~RewardRefreshAnimation() {
    OnDestroy();
}

void RewardRefreshAnimation::OnDestroy() {
    if (_destroyed) return;
    // Set before the cleanup, so an arrival callback that runs while effects are torn down returns
    // at once and a nested call does nothing.
    _destroyed = true;
    Player::RemoveAllGameListener(this);
    _timer.Clear();
    for (auto& effect : _effects) {
        if (effect->disposed()) continue;
        // Tweens end before their object is disposed, so none keeps running on it.
        tw::StopAllTween(*effect);
        effect->Dispose();
    }
    _effects.clear();
}

void RewardRefreshAnimation::Update(float dt) {
    if (_destroyed) return;
    _goldAnimation.Update(dt);
    _cashAnimation.Update(dt);
    _timer.Update(dt);
    // The flags are read after the animations have advanced, so the text shows this frame's value
    // and is rebuilt only when it changed.
    if (_goldAnimation.isValueChange) RefreshGoldText();
    if (_cashAnimation.isValueChange) RefreshCashText();
    PruneEffects();
}

void RewardRefreshAnimation::ShowGoldFlyEffect(Platform::Vec2 start) {
    ShowFlyEffect(AnimationType::Gold, start);
}

void RewardRefreshAnimation::ShowCashFlyEffect() {
    ShowFlyEffect(AnimationType::Cash, {});
}

// Adds all 20 coins to the count up front, before the first exists, so a balance event during the
// staggered start cannot jump the counter. Overlapping rewards add up: a second one started before
// any landing makes 40, and the counter follows events again only after all 40 have arrived.
void RewardRefreshAnimation::ShowFlyEffect(AnimationType type, Platform::Vec2 start) {
    if (_destroyed) return;
    Master::SVibrationManager::ShortVibrate();
    bool gold = type == AnimationType::Gold;
    Master::SAudioManager::PlayUISound(gold ? AudioConfig::rewardGold()
                                            : AudioConfig::rewardCash());
    (gold ? _flyGoldCount : _flyCashCount) += kFlyCount;
    // Only the exact point (0, 0) is replaced; (0, 300) is used as it stands.
    if (start.x == 0 && start.y == 0) start = ScreenCentre(Master::STopUILayer::instance());
    std::string vibrateKey = std::string("show_fly_ani_") + TypeName(type);
    for (int i = 0; i < kFlyCount; ++i) {
        // Coin 0 leaves after 0.05 s with a scatter time of 0.1 s, coin 19 after 0.05 + 0.38 =
        // 0.43 s with 0.29 s, so the burst spreads out instead of moving as one block.
        float delay = 0.05f + 0.02f * static_cast<float>(i);
        float scatterTime = 0.1f + 0.01f * static_cast<float>(i);
        _timer.SetTimer(
            delay,
            [this, type, start, scatterTime, vibrateKey] {
                // The key differs per currency, so gold and cash flights are limited apart from
                // each other.
                Master::SVibrationManager::ShortVibrateLimit(vibrateKey, kVibrateInterval, 1);
                CreateFlyCoin(type, start, scatterTime);
            },
            {}, 1);
    }
}

void RewardRefreshAnimation::CreateFlyCoin(AnimationType type, Platform::Vec2 start,
                                           float scatterTime) {
    bool gold = type == AnimationType::Gold;
    Toolkit::GObject* target = gold ? _counters.goldIcon : _counters.cashIcon;
    Toolkit::GComponent* parent = &Master::STopUILayer::instance();
    const char* url = gold ? goldAnimationUrl : cashAnimationUrl;
    // A coin that cannot be made still counts as landed, or the counter would wait for it
    // and stop following the balance.
    if (!target || !Toolkit::UIPackage::GetItemByURL(url)) {
        OnFlyCoinArrived(type);
        return;
    }
    auto sprite = Toolkit::UIPackage::CreateObjectFromURL(url);
    if (!sprite) {
        OnFlyCoinArrived(type);
        return;
    }

    FlyBurst::Flight flight;
    flight.start = parent->GlobalToLocal(start);
    // The icon sits in the top bar but the coin flies on the top layer, so the icon's centre is
    // mapped into that layer's space. For an 80 by 60 icon the mapped point is (40, 30).
    flight.end = target->TransformPoint({target->width() / 2, target->height() / 2}, parent);
    flight.size = {target->width(), target->height()};
    // Gives 0.3 s for the first coin and 0.49 s for the last.
    flight.burstTime = scatterTime + 0.2f;
    auto holder =
        FlyBurst::Launch(*parent, sprite, flight, [this, type, gold](Toolkit::GObject* s) {
            // Stops the clip on a fixed frame, 14 for gold and 0 for cash, and tilts the cash
            // sprite. The arrival is counted even when there is no sprite, since the count must
            // come back to zero.
            if (auto* clip = s ? s->asMovieClip() : nullptr) {
                clip->SetPlaying(false);
                clip->SetFrame(0);
                if (gold) clip->SetFrame(14);
            }
            if (s && !gold) s->SetRotation(45);
            OnFlyCoinArrived(type);
        });
    _effects.push_back(holder);
}

// Called once for each coin, landed or not creatable. With one coin left the count goes from 1 to
// 0 and balance events write the text directly again; the clamp keeps it from going negative.
void RewardRefreshAnimation::OnFlyCoinArrived(AnimationType type) {
    if (_destroyed) return;
    auto& reward = Player::reward();
    if (type == AnimationType::Gold) {
        _goldAnimation.RollGoldTo(reward.gold());
        _flyGoldCount = std::max(0, _flyGoldCount - 1);
        Master::SVibrationManager::ShortVibrateLimit("show_fly_ani_finish_gold", kVibrateInterval,
                                                     1);
        Master::SAudioManager::PlayUISoundLimit(AudioConfig::flyGoldFinishSound(),
                                                kFinishSoundInterval, 1);
    } else {
        _cashAnimation.RollCashTo(reward.cash());
        _flyCashCount = std::max(0, _flyCashCount - 1);
        Master::SVibrationManager::ShortVibrateLimit("show_fly_ani_finish_cash", kVibrateInterval,
                                                     1);
        Master::SAudioManager::PlayUISoundLimit(AudioConfig::flyCashFinishSound(),
                                                kFinishSoundInterval, 1);
    }
}

// A burst is decoration only: if it cannot be created the coins still fly, as no count depends on
// it. On a layer 640 high its y is 320 + 100 = 420.
void RewardRefreshAnimation::ShowBombEffect(AnimationType type) {
    auto& layer = Master::STopUILayer::instance();
    auto bomb = Toolkit::UIPackage::CreateObjectFromURL(
        type == AnimationType::Gold ? "ui://effect/金币爆开" : "ui://effect/纸币爆开");
    if (!bomb) return;
    // Keeps the burst from taking taps meant for the interface below it.
    bomb->SetTouchable(false);
    bomb->SetPivot(0.5f, 0.5f, true);
    layer.AddChild(bomb);
    Platform::Vec2 centre = ScreenCentre(layer);
    bomb->SetXY(centre.x, centre.y + kBombDrop);
    tw::RunTween(*bomb, tw::RemoveSelf(kBombLifetime));
    _effects.push_back(bomb);
}

// Writes the text itself rather than waiting for the next Update to see a changed value.
void RewardRefreshAnimation::ShowGoldNow() {
    _goldAnimation.SetGold(Player::reward().gold());
    RefreshGoldText();
}

void RewardRefreshAnimation::ShowCashNow() {
    _cashAnimation.SetCash(Player::reward().cash());
    RefreshCashText();
}

void RewardRefreshAnimation::RefreshGoldText() {
    if (_counters.goldText)
        _counters.goldText->SetText(BigIntUtil::ToShowStr(_goldAnimation.curGold));
}

void RewardRefreshAnimation::RefreshCashText() {
    if (_counters.cashText)
        _counters.cashText->SetText(Player::reward().ToCashString(_cashAnimation.curValue, true));
}

// Finished effects have left their parent, so their handles are dropped here; otherwise the list
// would grow with every reward until OnDestroy.
void RewardRefreshAnimation::PruneEffects() {
    std::erase_if(_effects, [](const auto& effect) {
        return effect->disposed() || effect->parent() == nullptr;
    });
}

}  // namespace GameUi
