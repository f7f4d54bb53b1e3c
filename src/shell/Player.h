#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/SEventDispatch.h"
#include "framework/SPlayer.h"
#include "sdk/GameSdkData.h"
#include "shell/GameEventType.h"

namespace Presenter {
class GamePresenter;
class RewardPresenter;
class CatPresenter;
class NestPresenter;
class AdPresenter;
class TaskPresenter;
class AchievementPresenter;
class UfoPresenter;
class EvaluatePresenter;
class OfflinePresenter;
class OnlinePresenter;
class RedeemPresenter;
class UnlockRedeemPresenter;
}  // namespace Presenter

class PlayerModules;

// The game's root object: the thirteen presenters in notification order, the save and config
// registries, the game-wide events and the remote switches. Created on first use; the world's
// teardown destroys it, so every test and every run starts from a fresh player. What it holds
// above the economy (the presenters, the SDK, the sweepstakes module) comes from the game's
// modules, installed once per process before the first player (GameModules::Install).
class Player : public Master::SPlayer {
  public:
    // The game-wide dispatcher. Each event has a subscribe operation taking the owner key and
    // either a plain callback or one that receives the argument array.
    class GameListener : public Master::SEventDispatch<GameEventType> {
      public:
        using Plain = std::function<void()>;
        using WithArgs = std::function<void(const Master::EventArgs&)>;

#define MV_GAME_EVENT(Name)                              \
    void Name(const void* objKey, Plain cb) {            \
        Add(objKey, GameEventType::Name, std::move(cb)); \
    }                                                    \
    void Name(const void* objKey, WithArgs cb) {         \
        Add(objKey, GameEventType::Name, std::move(cb)); \
    }
        MV_GAME_EVENT(RefreshNestNow)
        MV_GAME_EVENT(RefreshAllNestNow)
        MV_GAME_EVENT(OnNestChanged)
        MV_GAME_EVENT(OnNestUnlock)
        MV_GAME_EVENT(AutoMerge)
        MV_GAME_EVENT(OnMergeFinish)
        MV_GAME_EVENT(OnNestNodeDragBegin)
        MV_GAME_EVENT(OnCatLevelUp)
        MV_GAME_EVENT(ShowQuickBuyEffect)
        MV_GAME_EVENT(OnCatBuyCountChange)
        MV_GAME_EVENT(OnBuffChanged)
        MV_GAME_EVENT(ShowOfflineDialog)
        MV_GAME_EVENT(OnGoldChanged)
        MV_GAME_EVENT(OnCashChanged)
        MV_GAME_EVENT(ShowGoldRewardEffect)
        MV_GAME_EVENT(ShowCashRewardEffect)
        MV_GAME_EVENT(OnGuideFinish)
        MV_GAME_EVENT(OnIDFAStateChange)
        MV_GAME_EVENT(OnAuditModeStateChange)
#undef MV_GAME_EVENT
    };

    // The thirteen presenters as the modules create them.
    struct Presenters {
        Presenter::GamePresenter* game = nullptr;
        Presenter::RewardPresenter* reward = nullptr;
        Presenter::CatPresenter* cat = nullptr;
        Presenter::NestPresenter* nest = nullptr;
        Presenter::AdPresenter* ad = nullptr;
        Presenter::TaskPresenter* task = nullptr;
        Presenter::AchievementPresenter* achievement = nullptr;
        Presenter::UfoPresenter* ufo = nullptr;
        Presenter::EvaluatePresenter* evaluate = nullptr;
        Presenter::OfflinePresenter* offline = nullptr;
        Presenter::OnlinePresenter* online = nullptr;
        Presenter::RedeemPresenter* redeem = nullptr;
        Presenter::UnlockRedeemPresenter* unlockRedeem = nullptr;
    };

    ~Player() override;

    // Kept for the process; the players made afterwards take their presenters from them.
    static void SetModules(std::unique_ptr<PlayerModules> modules);

    // The player; the first call creates it with its presenters and dispatcher. Without
    // modules there is no player (std::logic_error).
    static Player& instance();
    static bool HasInstance() {
        return s_instance != nullptr;
    }

    static Presenter::GamePresenter& game();
    static Presenter::RewardPresenter& reward();
    static Presenter::CatPresenter& cat();
    static Presenter::NestPresenter& nest();
    static Presenter::AdPresenter& ad();
    static Presenter::TaskPresenter& task();
    static Presenter::AchievementPresenter& achievement();
    static Presenter::UfoPresenter& ufo();
    static Presenter::EvaluatePresenter& evaluate();
    static Presenter::OfflinePresenter& offline();
    static Presenter::OnlinePresenter& Online();
    static Presenter::RedeemPresenter& redeem();
    static Presenter::UnlockRedeemPresenter& unlockRedeem();

    static GameListener& gameListener();
    // Drops every subscription of objKey: game-wide, every presenter's and the framework's.
    static void RemoveAllGameListener(const void* objKey);

    // The current remote switches; a default record until the first update.
    static const Sdk::GameSdkData& gameSdkData();
    // Replaces the remote switches and announces the switches that changed. Ignored before
    // start-up (CheckInit), so early switches wait for the next update.
    static void UpdateGameSDKData(const Sdk::GameSdkData& data);

  protected:
    void OnInit() override;
    std::unique_ptr<Master::SDataManager> CreateDataManager() override;
    std::unique_ptr<Master::SJsonMeta> CreateJsonMeta() override;

  private:
    Player();
    static void Teardown();
    static PlayerModules& Modules();

    void ConnectFrameworkUi();

    GameListener _gameListener;
    std::optional<Sdk::GameSdkData> _gameSdkData;

    static std::unique_ptr<Player> s_instance;
    static bool s_creating;
    static Presenters s_presenters;
};
