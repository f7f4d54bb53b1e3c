#include "shell/Player.h"

#include <stdexcept>

#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RedeemPresenter.h"
#include "economy/RewardPresenter.h"
#include "economy/UnlockRedeemPresenter.h"
#include "features/achievements/AchievementPresenter.h"
#include "features/offline/OfflinePresenter.h"
#include "features/online/OnlinePresenter.h"
#include "features/rating/EvaluatePresenter.h"
#include "features/tasks/TaskPresenter.h"
#include "features/ufo/UfoPresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/SDialog.h"
#include "framework/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"
#include "sdk/AdPresenter.h"
#include "sdk/GameTagHelper.h"
#include "shell/DataManager.h"
#include "shell/JsonMeta.h"
#include "sweepstakes/SwStartObject.h"

std::unique_ptr<Player> Player::s_instance;
bool Player::s_creating = false;
Presenter::GamePresenter* Player::s_game = nullptr;
Presenter::RewardPresenter* Player::s_reward = nullptr;
Presenter::CatPresenter* Player::s_cat = nullptr;
Presenter::NestPresenter* Player::s_nest = nullptr;
Presenter::AdPresenter* Player::s_ad = nullptr;
Presenter::TaskPresenter* Player::s_task = nullptr;
Presenter::AchievementPresenter* Player::s_achievement = nullptr;
Presenter::UfoPresenter* Player::s_ufo = nullptr;
Presenter::EvaluatePresenter* Player::s_evaluate = nullptr;
Presenter::OfflinePresenter* Player::s_offline = nullptr;
Presenter::OnlinePresenter* Player::s_online = nullptr;
Presenter::RedeemPresenter* Player::s_redeem = nullptr;
Presenter::UnlockRedeemPresenter* Player::s_unlockRedeem = nullptr;

Player::Player() {
    using namespace Presenter;
    // This order is the order of every presenter notification: gold is settled by the game
    // and reward presenters before the side features see the same tick.
    s_game = AddPresenter(std::make_unique<GamePresenter>());
    s_reward = AddPresenter(std::make_unique<RewardPresenter>());
    s_cat = AddPresenter(std::make_unique<CatPresenter>());
    s_nest = AddPresenter(std::make_unique<NestPresenter>());
    s_ad = AddPresenter(std::make_unique<AdPresenter>());
    s_task = AddPresenter(std::make_unique<TaskPresenter>());
    s_achievement = AddPresenter(std::make_unique<AchievementPresenter>());
    s_ufo = AddPresenter(std::make_unique<UfoPresenter>());
    s_evaluate = AddPresenter(std::make_unique<EvaluatePresenter>());
    s_offline = AddPresenter(std::make_unique<OfflinePresenter>());
    s_online = AddPresenter(std::make_unique<OnlinePresenter>());
    s_redeem = AddPresenter(std::make_unique<RedeemPresenter>());
    s_unlockRedeem = AddPresenter(std::make_unique<UnlockRedeemPresenter>());
}

Player::~Player() = default;

Player& Player::instance() {
    if (s_instance) return *s_instance;
    // A presenter constructor that reaches the player would otherwise build a second one.
    if (s_creating) throw std::logic_error("Player used while it is being created");
    s_creating = true;
    try {
        s_instance.reset(new Player());
    } catch (...) {
        s_creating = false;
        throw;
    }
    s_creating = false;
    Master::World::AtDestroy(&Player::Teardown);
    return *s_instance;
}

void Player::Teardown() {
    Master::SDialog::SetGameListenerRemover({});
    s_instance.reset();
    s_game = nullptr;
    s_reward = nullptr;
    s_cat = nullptr;
    s_nest = nullptr;
    s_ad = nullptr;
    s_task = nullptr;
    s_achievement = nullptr;
    s_ufo = nullptr;
    s_evaluate = nullptr;
    s_offline = nullptr;
    s_online = nullptr;
    s_redeem = nullptr;
    s_unlockRedeem = nullptr;
}

Presenter::GamePresenter& Player::game() {
    instance();
    return *s_game;
}
Presenter::RewardPresenter& Player::reward() {
    instance();
    return *s_reward;
}
Presenter::CatPresenter& Player::cat() {
    instance();
    return *s_cat;
}
Presenter::NestPresenter& Player::nest() {
    instance();
    return *s_nest;
}
Presenter::AdPresenter& Player::ad() {
    instance();
    return *s_ad;
}
Presenter::TaskPresenter& Player::task() {
    instance();
    return *s_task;
}
Presenter::AchievementPresenter& Player::achievement() {
    instance();
    return *s_achievement;
}
Presenter::UfoPresenter& Player::ufo() {
    instance();
    return *s_ufo;
}
Presenter::EvaluatePresenter& Player::evaluate() {
    instance();
    return *s_evaluate;
}
Presenter::OfflinePresenter& Player::offline() {
    instance();
    return *s_offline;
}
Presenter::OnlinePresenter& Player::Online() {
    instance();
    return *s_online;
}
Presenter::RedeemPresenter& Player::redeem() {
    instance();
    return *s_redeem;
}
Presenter::UnlockRedeemPresenter& Player::unlockRedeem() {
    instance();
    return *s_unlockRedeem;
}

Player::GameListener& Player::gameListener() {
    return instance()._gameListener;
}

void Player::RemoveAllGameListener(const void* objKey) {
    // Views may be disposed after the world is gone; that must not create a new player.
    if (s_instance) s_instance->_gameListener.Remove(objKey);
    SPlayer::RemoveAllListener(objKey);
}

const Sdk::GameSdkData& Player::gameSdkData() {
    auto& player = instance();
    if (!player._gameSdkData) player._gameSdkData.emplace();
    return *player._gameSdkData;
}

void Player::UpdateGameSDKData(const Sdk::GameSdkData& data) {
    auto& player = instance();
    if (!player.isInitValid()) return;
    const Sdk::GameSdkData old = gameSdkData();
    player._gameSdkData = data;
    if (old.openMoney != data.openMoney)
        SPlayer::listener().EmitEvent(SPlayer::EventType::OnMoneySwitchChange);
    if (old.openAmazon != data.openAmazon) unlockRedeem().OnSwitchChange();
    if (old.openOnline != data.openOnline) Online().OnSwitchChange();
    if (old.openAuditMode != data.openAuditMode)
        player._gameListener.EmitEvent(GameEventType::OnAuditModeStateChange);
}

void Player::OnInit() {
    StartSdkAndRemoteSwitches();
    ConnectFrameworkUi();
    CreateSweepstakesObject();
}

// Dialogs drop their game-wide subscriptions too when they close, and the language manager
// reads the table and the device language the game already has.
void Player::ConnectFrameworkUi() {
    Master::SDialog::SetGameListenerRemover([](const void* objKey) {
        if (HasInstance()) RemoveAllGameListener(objKey);
    });
    Master::LanguageMgr::SetConfigProvider([] { return &JsonMeta::languageConfig(); });
    Master::LanguageMgr::SetSysLanguageProvider([]() -> std::string {
        auto& helper = GameTagHelper::instance();
        return helper.isInit() ? helper.SysLanguageCode() : std::string();
    });
}

// Starts the SDK, sets the log switches and delivers the first remote switches.
void Player::StartSdkAndRemoteSwitches() {
    GameTagHelper::instance().CheckInit();
}

// The sweepstakes module runs from its own persistent object; creating it starts the module.
void Player::CreateSweepstakesObject() {
    auto& loop = Platform::Engine::Loop();
    if (loop.Find(Real::SwStartObject::ObjectName)) return;
    loop.CreatePersistentObject(Real::SwStartObject::ObjectName)
        .AddComponent<Real::SwStartObject>();
}

std::unique_ptr<Master::SDataManager> Player::CreateDataManager() {
    return DataManager::TakeInstance();
}

std::unique_ptr<Master::SJsonMeta> Player::CreateJsonMeta() {
    return JsonMeta::TakeInstance();
}
