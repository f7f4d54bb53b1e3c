/*
 * Connects the player and the economy code to the concrete modules above them. Install has to run
 * before the first Player::instance(), which throws when no modules are set. From then on the
 * player drives this class: its constructor calls CreatePresenters, its OnInit calls OnInit, and a
 * new remote record reaches OnSwitchChange.
 */
#include "shell/GameModules.h"

#include <memory>
#include <string>

#include "economy/CatPresenter.h"
#include "economy/EconomyLinks.h"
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
#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"
#include "sdk/AdPresenter.h"
#include "sdk/GameSdkData.h"
#include "sdk/GameTagHelper.h"
#include "shell/GameEconomyLinks.h"
#include "sweepstakes/SwStartObject.h"

void GameModules::Install() {
    // The flag is set before the handlers go in, so a repeated call returns without replacing
    // modules or links already in use.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Player::SetModules(std::make_unique<GameModules>());
    EconomyLinks::SetHandler(std::make_unique<GameEconomyLinks>());
}

Player::Presenters GameModules::CreatePresenters() {
    using namespace Presenter;
    using Master::SPlayer;
    // The order of these statements is the order of registration; the field order in Presenters
    // plays no part. A new presenter also needs a field there and an entry in the null check of
    // Player's constructor. No presenter constructor may call Player::instance() or its getters,
    // which throw until the player is complete.
    Player::Presenters p;
    p.game = SPlayer::AddPresenter(std::make_unique<GamePresenter>());
    p.reward = SPlayer::AddPresenter(std::make_unique<RewardPresenter>());
    p.cat = SPlayer::AddPresenter(std::make_unique<CatPresenter>());
    p.nest = SPlayer::AddPresenter(std::make_unique<NestPresenter>());
    p.ad = SPlayer::AddPresenter(std::make_unique<AdPresenter>());
    p.task = SPlayer::AddPresenter(std::make_unique<TaskPresenter>());
    p.achievement = SPlayer::AddPresenter(std::make_unique<AchievementPresenter>());
    p.ufo = SPlayer::AddPresenter(std::make_unique<UfoPresenter>());
    p.evaluate = SPlayer::AddPresenter(std::make_unique<EvaluatePresenter>());
    p.offline = SPlayer::AddPresenter(std::make_unique<OfflinePresenter>());
    p.online = SPlayer::AddPresenter(std::make_unique<OnlinePresenter>());
    p.redeem = SPlayer::AddPresenter(std::make_unique<RedeemPresenter>());
    p.unlockRedeem = SPlayer::AddPresenter(std::make_unique<UnlockRedeemPresenter>());
    return p;
}

// The SDK starts first: it sets the log switches and delivers the first remote switches.
// The sweepstakes module runs from its own persistent object; creating it starts the module.
void GameModules::OnInit() {
    GameTagHelper::instance().CheckInit();
    // The helper is asked at each call, not once here, so the provider gives an empty string until
    // the SDK is initialised and the real code afterwards.
    Master::LanguageMgr::SetSysLanguageProvider([]() -> std::string {
        auto& helper = GameTagHelper::instance();
        return helper.isInit() ? helper.SysLanguageCode() : std::string();
    });
    auto& loop = Platform::Engine::Loop();
    // A second player in the same process finds the object and does not create another. The return
    // leaves the whole method, so any new start-up step belongs above it.
    if (loop.Find(Real::SwStartObject::ObjectName)) return;
    loop.CreatePersistentObject(Real::SwStartObject::ObjectName)
        .AddComponent<Real::SwStartObject>();
}

// The player has stored the new record before this call, so a presenter that reads
// Player::gameSdkData() here already sees the values of now.
void GameModules::OnSwitchChange(const Sdk::GameSdkData& old, const Sdk::GameSdkData& now) {
    if (old.openAmazon != now.openAmazon) Player::unlockRedeem().OnSwitchChange();
    if (old.openOnline != now.openOnline) Player::Online().OnSwitchChange();
}
