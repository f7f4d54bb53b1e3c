/*
 * Translates player actions into named statistics events with up to two key values. Most
 * operations call trackEvent512; UnlockNewCat alone sends type 513, with a snapshot of the
 * player's progress as extra parameters. The base class turns the values into text and calls back
 * DoSdkTrackEvent, which passes the event to GameTagHelper for logging and for the SDK. The single
 * instance is made on first use and destroyed with the world.
 */
#include "sdk/GameStatisticsHelper.h"

#include <memory>

#include "economy/CatPresenter.h"
#include "economy/NestPresenter.h"
#include "economy/RewardPresenter.h"
#include "framework/World.h"
#include "sdk/GameTagHelper.h"
#include "shell/GameConst.h"
#include "shell/Player.h"

namespace {
std::unique_ptr<GameStatisticsHelper> g_instance;
}  // namespace

GameStatisticsHelper& GameStatisticsHelper::instance() {
    if (!g_instance) {
        g_instance.reset(new GameStatisticsHelper());
        // Registered at creation, so the helper goes with the world; a later call to instance()
        // would make a new one.
        Master::World::AtDestroy([] { g_instance.reset(); });
    }
    return *g_instance;
}

void GameStatisticsHelper::DoSdkTrackEvent(int type, const std::string& eventName,
                                           const std::string& ebk1, const std::string& ebk2,
                                           const Sdk::StaticsParams& arg) {
    // Types other than 513 go out as 512, so a new type number needs its own branch here.
    if (type == kType513) {
        GameTagHelper::instance().Statics513(eventName, ebk1, ebk2, arg);
    } else {
        GameTagHelper::instance().Statics512(eventName, ebk1, ebk2, arg);
    }
}

void GameStatisticsHelper::ShowLoading() {
    trackEvent512("s_load");
}

void GameStatisticsHelper::ShowMain(const std::string& languageKey) {
    // Key 2 is the system's country code, asked from the SDK at this moment and not passed in by
    // the caller.
    trackEvent512("s_index", languageKey, GameTagHelper::instance().SysCountryCode());
}

// Reads nests, gold, cash and ad counts at the time of the call, so the caller decides whether the
// event shows the state before or after a reward for the new level.
void GameStatisticsHelper::UnlockNewCat(int catLv) {
    auto& tags = GameTagHelper::instance();
    EventArg arg;
    // Gold goes as text through ToString. Cash is divided by CashSaveRatio to leave the stored
    // scale; the quotient is an integer, so a fraction of a unit is dropped. The names must stay
    // distinct, as add throws on a repeated one.
    arg.add("g_level", catLv)
        .add("g_seat", Player::nest().GetUnlockedNestCount())
        .add("g_token", Player::reward().gold().ToString())
        .add("g_money", Player::reward().cash() / GameConst::CashSaveRatio)
        .add("g_ad_rewards_all", tags.GetRewardAdTimes())
        .add("g_full_rewards_all", tags.GetFullAdTimes());
    trackEvent513("g_level_up", {}, {}, arg);
}

void GameStatisticsHelper::ClickMainSceneButton(int index) {
    // The integer becomes decimal text through KeyValue: index 0 is sent as "0", which differs
    // from the empty text of a key not given.
    trackEvent512("c_index", index);
}
void GameStatisticsHelper::ClickSettingButton(int index) {
    trackEvent512("c_setting", index);
}
void GameStatisticsHelper::ShowEvaluate(int type) {
    trackEvent512("rate_show", type);
}

void GameStatisticsHelper::ClickEvaluateRate(int type, int rateIndex) {
    trackEvent512("rate_rate", type, rateIndex);
}

void GameStatisticsHelper::ClickEvaluateClose(int type, int t2) {
    trackEvent512("rate_close", type, t2);
}

void GameStatisticsHelper::ClickEvaluateFeedback(int type) {
    trackEvent512("rate_feedback", type);
}
void GameStatisticsHelper::ClickEvaluateUs(int type) {
    trackEvent512("rate_evaluation", type);
}
void GameStatisticsHelper::ShowGuide(int guideId) {
    trackEvent512("s_guide", guideId);
}
void GameStatisticsHelper::ShowRedeem() {
    trackEvent512("s_withdrawal");
}

void GameStatisticsHelper::ClickRedeemMethod(const std::string& method, const KeyValue& k2) {
    trackEvent512("c_withdrawal_method", method, k2);
}

void GameStatisticsHelper::ClickRedeemAmount(const KeyValue& amount, const KeyValue& k2) {
    trackEvent512("c_withdrawal_amount", amount, k2);
}

void GameStatisticsHelper::ShowRedeemMailInput(const std::string& from) {
    trackEvent512("s_enter_mail", from);
}

void GameStatisticsHelper::ShowRedeemSuccess(const std::string& from) {
    trackEvent512("s_withdrawal_sus", from);
}

void GameStatisticsHelper::ShowRedeemRecord() {
    trackEvent512("s_withdrawal_record");
}
void GameStatisticsHelper::ShowInstructions() {
    trackEvent512("s_instructions");
}

void GameStatisticsHelper::ClickUnlockItemClaim(int lv) {
    // Level 7 is sent as "LV.7", not as the bare number used by the other events.
    trackEvent512("win_amazon", "LV." + std::to_string(lv));
}

void GameStatisticsHelper::ClickUnlockRedeem(const KeyValue& state) {
    trackEvent512("win_amazon_withdrawal", state);
}

void GameStatisticsHelper::RewardCloseOnlineDialog(int count) {
    trackEvent512("online_bouns_close", count);
}

void GameStatisticsHelper::ClickTaskClaim(int taskId) {
    trackEvent512("task_done", taskId);
}

void GameStatisticsHelper::ClickAchieveClaim(int id, int starLv) {
    // Joins both numbers into key 1 and leaves key 2 empty: id 3 at star level 2 gives "3_2".
    trackEvent512("achievement_done", std::to_string(id) + "_" + std::to_string(starLv));
}

void GameStatisticsHelper::BuyCatSuccessByShop(int catId) {
    trackEvent512("shop_buy_cat", catId);
}

void GameStatisticsHelper::CloseOfflineDialog(int way, int closeType) {
    trackEvent512("offline_close", way, closeType);
}

void GameStatisticsHelper::CloseBoxFreeUpgradeDialog(int closeType) {
    trackEvent512("cat_box_close", closeType);
}

void GameStatisticsHelper::CloseMergeCashDialog() {
    // The key is the highest unlocked cat id when the dialog closes, not the cat that was merged.
    trackEvent512("merge_bouns_close", Player::cat().maxUnlockCatId());
}

void GameStatisticsHelper::CloseUnlockCatDialog(int catId, int closeType) {
    trackEvent512("new_kitten_bouns_close", catId, closeType);
}
