/*
 * Drives a boost button from one table row, so the code below has no branch on which boost it is.
 * UpdateUi derives the look from the game state and runs at construction, on arrival on the stage,
 * on a buff or cat-level event and about once a second from Advance. OnTap opens the row's dialog
 * or, while the boost is closed, shows a tip with the level needed. Listeners are keyed by the
 * button and have to be dropped before it goes.
 */
#include "ui/BoostBtn.h"

#include <any>

#include "economy/GamePresenter.h"
#include "economy/records/NumConfig.h"
#include "framework/LanguageMgr.h"
#include "framework/ResultCode.h"
#include "framework/SDialogManager.h"
#include "framework/SUIExtend.h"
#include "shell/JsonMeta.h"
#include "shell/Player.h"
#include "ui/AutoMergeBtn.h"
#include "ui/BigTips.h"
#include "ui/MainSceneUi.h"
#include "ui/RewardX2Btn.h"
#include "ui/dialogs/AutoMergeDialog.h"
#include "ui/dialogs/RewardX2Dialog.h"

namespace GameUi {

using Presenter::GamePresenter;

// What one boost has of its own.
struct BoostBtn::Row {
    const char* buffKey;
    bool (*isOpen)();
    int (*openCatLv)();  // told by the tip while the button is greyed
    int clickIndex;
    void (*openDialog)();
};

// In the order of Boost.
const BoostBtn::Row BoostBtn::kRows[] = {
    {GamePresenter::BUFF_AUTO_MERGE, [] { return Player::game().IsAutoMergeOpen(); },
     [] { return JsonMeta::numConfig().autoMerge_open_catLv; }, AutoMergeBtn::kClickIndex,
     [] { Master::SDialogManager::instance().OpenDialog<Dialogs::AutoMergeDialog>(); }},
    {GamePresenter::BUFF_GOLD_X2, [] { return Player::game().IsRewardX2Open(); },
     [] { return JsonMeta::numConfig().rewardX2_open_catLv; }, RewardX2Btn::kClickIndex,
     [] { Master::SDialogManager::instance().OpenDialog<Dialogs::RewardX2Dialog>(); }},
};

// The enum value is the index, so a new boost needs its row at the same position.
BoostBtn::BoostBtn(Boost boost) : _row(kRows[static_cast<int>(boost)]) {}

BoostBtn::~BoostBtn() {
    RemoveListeners();
}

void BoostBtn::RemoveListeners() {
    // Called from both Dispose and the destructor; the check covers a player that is already gone.
    if (Player::HasInstance()) Player::RemoveAllGameListener(this);
}

void BoostBtn::Dispose() {
    RemoveListeners();
    GButton::Dispose();
}

void BoostBtn::OnConstruct() {
    GButton::OnConstruct();
    _durationText = GetChild("durationText");
    auto& events = Player::gameListener();
    events.OnBuffChanged(this, [this](const Master::EventArgs& args) {
        if (args.empty()) return;
        const auto* key = std::any_cast<std::string>(&args[0]);
        // The event carries the key of the buff that changed; the other boost's key is ignored.
        if (key && *key == _row.buffKey) UpdateUi();
    });
    events.OnCatLevelUp(this, [this] { UpdateUi(); });
    Master::SUIExtend::AddButtonClick(this, [this] { OnTap(); });
    UpdateUi();
}

void BoostBtn::HandleAddedToStage() {
    GButton::HandleAddedToStage();
    UpdateUi();
}

void BoostBtn::UpdateUi() {
    if (!_row.isOpen()) {
        // Returns before the page and the touch setting are handled, as a closed boost still
        // answers taps with its tip.
        SetGrayed(true);
        return;
    }
    SetGrayed(false);
    auto& game = Player::game();
    const char* state = game.HasBuffDuration(_row.buffKey) ? STATE_HasBuff : STATE_NoBuff;
    if (_state != state) {
        _state = state;
        Master::SUIExtend::ApplyControllerPage(this, "state", state);
    }
    SetTouchable(_state == STATE_NoBuff);
    if (_state == STATE_HasBuff && _durationText)
        _durationText->SetText(game.GetBuffLeftDurationStr(_row.buffKey));
}

void BoostBtn::Advance(float dt) {
    GButton::Advance(dt);
    _second += dt;
    if (_second > 1) {
        // Taking off 1 keeps the remainder: 1.02 becomes 0.02, so the refresh does not drift.
        _second -= 1;
        UpdateUi();
    }
}

void BoostBtn::OnTap() {
    if (auto* scene = MainSceneUi::instance()) scene->ReportClick(_row.clickIndex);
    if (_row.isOpen()) {
        _row.openDialog();
        return;
    }
    std::string text;
    if (!Master::LanguageMgr::Instance().GetTextByResultCode(Master::ResultCode::RewardX2UnlockTips,
                                                             text))
        return;
    const std::string key = "{lv}";
    // The search goes on from the inserted number, which has no brace, so the loop ends.
    for (auto pos = text.find(key); pos != std::string::npos; pos = text.find(key, pos))
        text.replace(pos, key.size(), std::to_string(_row.openCatLv()));
    BigTips::ShowTips(text);
}

}  // namespace GameUi
