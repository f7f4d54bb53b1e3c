#include "ui/BoostBtn.h"

#include <any>

#include "economy/GamePresenter.h"
#include "framework/LanguageMgr.h"
#include "framework/ResultCode.h"
#include "framework/SUIExtend.h"
#include "shell/Player.h"
#include "ui/BigTips.h"
#include "ui/MainSceneUi.h"

namespace GameUi {

BoostBtn::~BoostBtn() {
    RemoveListeners();
}

void BoostBtn::RemoveListeners() {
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
        if (key && *key == buffKey()) UpdateUi();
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
    if (!IsOpen()) {
        SetGrayed(true);
        return;
    }
    SetGrayed(false);
    auto& game = Player::game();
    const char* state = game.HasBuffDuration(buffKey()) ? STATE_HasBuff : STATE_NoBuff;
    if (_state != state) {
        _state = state;
        Master::SUIExtend::ApplyControllerPage(this, "state", state);
    }
    SetTouchable(_state == STATE_NoBuff);
    if (_state == STATE_HasBuff && _durationText)
        _durationText->SetText(game.GetBuffLeftDurationStr(buffKey()));
}

void BoostBtn::Advance(float dt) {
    GButton::Advance(dt);
    _second += dt;
    if (_second > 1) {
        _second -= 1;
        UpdateUi();
    }
}

void BoostBtn::OnTap() {
    if (auto* scene = MainSceneUi::instance()) scene->ReportClick(clickIndex());
    if (IsOpen()) {
        OpenDialog();
        return;
    }
    std::string text;
    if (!Master::LanguageMgr::Instance().GetTextByResultCode(Master::ResultCode::RewardX2UnlockTips,
                                                             text))
        return;
    const std::string key = "{lv}";
    for (auto pos = text.find(key); pos != std::string::npos; pos = text.find(key, pos))
        text.replace(pos, key.size(), std::to_string(openCatLv()));
    BigTips::ShowTips(text);
}

}  // namespace GameUi
