/*
 * Creates the single player on first use and gives static access to its presenters, its event
 * listener and the remote switch record. The installed PlayerModules object supplies the
 * presenters and reacts to start-up and switch changes, so this code does not depend on the
 * concrete modules. SetModules must come before any access. The player lasts until the world is
 * destroyed, when Teardown drops it together with the presenter pointers.
 */
#include "shell/Player.h"

#include <stdexcept>
#include <utility>

#include "framework/LanguageMgr.h"
#include "framework/SDialog.h"
#include "framework/World.h"
#include "shell/DataManager.h"
#include "shell/JsonMeta.h"
#include "shell/PlayerModules.h"

namespace {
// Teardown leaves this in place, so a new player can be built after the world is destroyed without
// installing the modules again.
std::unique_ptr<PlayerModules> g_modules;
}  // namespace

std::unique_ptr<Player> Player::s_instance;
bool Player::s_creating = false;
// Plain pointers to presenters registered with the base player; they are filled by the constructor
// and emptied by Teardown.
Player::Presenters Player::s_presenters;

void Player::SetModules(std::unique_ptr<PlayerModules> modules) {
    g_modules = std::move(modules);
}

PlayerModules& Player::Modules() {
    if (!g_modules) throw std::logic_error("Player used before the game's modules are installed");
    return *g_modules;
}

// The modules' order is the order of every presenter notification: gold is settled by the
// game and reward presenters before the side features see the same tick.
Player::Player() {
    const Presenters made = Modules().CreatePresenters();
    // The getters dereference these pointers unchecked, so a missing presenter has to stop
    // construction here. A field added to Presenters must be added to this list too. s_presenters
    // is assigned only after the check has passed.
    const void* const all[] = {made.game,        made.reward,  made.cat,         made.nest,
                               made.ad,          made.task,    made.achievement, made.ufo,
                               made.evaluate,    made.offline, made.online,      made.redeem,
                               made.unlockRedeem};
    for (const void* p : all)
        if (p == nullptr) throw std::logic_error("the game's modules left a presenter out");
    s_presenters = made;
}

Player::~Player() = default;

Player& Player::instance() {
    if (s_instance) return *s_instance;
    // A presenter constructor that reaches the player would otherwise build a second one.
    if (s_creating) throw std::logic_error("Player used while it is being created");
    // Called only for its exception: missing modules are reported before any creation state
    // changes.
    Modules();
    s_creating = true;
    try {
        s_instance.reset(new Player());
    } catch (...) {
        // Without this reset, one failed construction would make each later call report that the
        // player is still being created.
        s_creating = false;
        throw;
    }
    s_creating = false;
    // Registered only after success, so a failed attempt leaves no clean-up behind.
    Master::World::AtDestroy(&Player::Teardown);
    return *s_instance;
}

void Player::Teardown() {
    // The remover goes first, so a dialog closed during or after the teardown does not call back
    // into the player.
    Master::SDialog::SetGameListenerRemover({});
    s_instance.reset();
    s_presenters = Presenters{};
}

// This and the getters below call instance() for its side effect: the first use builds the player,
// and that fills s_presenters. Without the call the pointer could still be null.
Presenter::GamePresenter& Player::game() {
    instance();
    return *s_presenters.game;
}
Presenter::RewardPresenter& Player::reward() {
    instance();
    return *s_presenters.reward;
}
Presenter::CatPresenter& Player::cat() {
    instance();
    return *s_presenters.cat;
}
Presenter::NestPresenter& Player::nest() {
    instance();
    return *s_presenters.nest;
}
Presenter::AdPresenter& Player::ad() {
    instance();
    return *s_presenters.ad;
}
Presenter::TaskPresenter& Player::task() {
    instance();
    return *s_presenters.task;
}
Presenter::AchievementPresenter& Player::achievement() {
    instance();
    return *s_presenters.achievement;
}
Presenter::UfoPresenter& Player::ufo() {
    instance();
    return *s_presenters.ufo;
}
Presenter::EvaluatePresenter& Player::evaluate() {
    instance();
    return *s_presenters.evaluate;
}
Presenter::OfflinePresenter& Player::offline() {
    instance();
    return *s_presenters.offline;
}
Presenter::OnlinePresenter& Player::Online() {
    instance();
    return *s_presenters.online;
}
Presenter::RedeemPresenter& Player::redeem() {
    instance();
    return *s_presenters.redeem;
}
Presenter::UnlockRedeemPresenter& Player::unlockRedeem() {
    instance();
    return *s_presenters.unlockRedeem;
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
    // Until the first remote record arrives, callers get a default-constructed one.
    if (!player._gameSdkData) player._gameSdkData.emplace();
    return *player._gameSdkData;
}

void Player::UpdateGameSDKData(const Sdk::GameSdkData& data) {
    auto& player = instance();
    // A record that arrives before the player is initialised is dropped, not kept for later.
    if (!player.isInitValid()) return;
    // A copy, not a reference: the next line overwrites the stored record, and a reference would
    // compare the new values with themselves.
    const Sdk::GameSdkData old = gameSdkData();
    // Stored before anyone is notified, so listeners that read gameSdkData() see the new switches.
    // The money event goes out first, then the modules are told, then the audit mode event
    // follows.
    player._gameSdkData = data;
    if (old.openMoney != data.openMoney)
        SPlayer::listener().EmitEvent(SPlayer::EventType::OnMoneySwitchChange);
    Modules().OnSwitchChange(old, data);
    if (old.openAuditMode != data.openAuditMode)
        player._gameListener.EmitEvent(GameEventType::OnAuditModeStateChange);
}

void Player::OnInit() {
    // The hooks are in place before the modules start, so a dialog or text used during their
    // start-up already finds them.
    ConnectFrameworkUi();
    Modules().OnInit();
}

// Dialogs drop their game-wide subscriptions too when they close, and the language manager
// reads the table the game already has.
void Player::ConnectFrameworkUi() {
    Master::SDialog::SetGameListenerRemover([](const void* objKey) {
        if (HasInstance()) RemoveAllGameListener(objKey);
    });
    // The table is looked up at each call, so connecting here does not need the configuration;
    // calling the provider before LoadConfig throws.
    Master::LanguageMgr::SetConfigProvider([] { return &JsonMeta::languageConfig(); });
}

std::unique_ptr<Master::SDataManager> Player::CreateDataManager() {
    return DataManager::TakeInstance();
}

// Only ownership moves to the base player. JsonMeta keeps its own pointer to the registry, so its
// static getters go on working while the player holds it.
std::unique_ptr<Master::SJsonMeta> Player::CreateJsonMeta() {
    return JsonMeta::TakeInstance();
}
