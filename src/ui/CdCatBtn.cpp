/*
 * Runs the countdown that fills a bar and then puts a cat or box into a nest. Init supplies the
 * board and the saved time, so it has to come before the first drop; the countdown itself waits
 * until the guide step is finished. Advance does the work per frame: it saves the time, checks the
 * bar, hands out the prize through Reward and loads the next one with RefreshInfo. With no free
 * nest it holds the full bar and shows the full state.
 */
#include "ui/CdCatBtn.h"

#include <algorithm>
#include <any>

#include "economy/CatPresenter.h"
#include "economy/GamePresenter.h"
#include "economy/NestPresenter.h"
#include "framework/ResultCode.h"
#include "framework/SAudioManager.h"
#include "framework/SUIExtend.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GProgressBar.h"
#include "shell/AudioConfig.h"
#include "shell/Player.h"
#include "ui/MainSceneUi.h"
#include "ui/MergeLayer.h"
#include "ui/NestNode.h"

namespace GameUi {

namespace {
void StopLoaderTransitions(Toolkit::GLoader* loader) {
    if (auto* com = loader ? loader->component() : nullptr)
        Master::SUIExtend::StopAllTransitions(*com);
}
}  // namespace

CdCatBtn::~CdCatBtn() {
    if (Player::HasInstance()) Player::RemoveAllGameListener(this);
}

void CdCatBtn::OnConstruct() {
    GButton::OnConstruct();
    if (auto* bar = GetChild("boxBar")) _boxBar = bar->asProgress();
    if (auto* bar = GetChildByPath("catBar")) _catBar = bar->asProgress();
    _runTimeText = GetChild("runTime");
    if (auto* loader = GetChildByPath("catBar.bg")) _catBgLoader = loader->asLoader();
    if (auto* loader = GetChildByPath("catBar.bar")) _catIconLoader = loader->asLoader();
}

void CdCatBtn::HandleRemovedFromStage() {
    GButton::HandleRemovedFromStage();
    if (Player::HasInstance()) Player::RemoveAllGameListener(this);
}

void CdCatBtn::Init(MergeLayer& mergeLayer) {
    _mergerLayer = &mergeLayer;
    _runTime = Player::game().GetCdCatRunTime();
    Master::SUIExtend::AddButtonClick(
        this, [this] { OnTap(); }, kClickInterval);
    // RefreshInfo sets the cat bar to 0, so it has to run before InitGuide puts its own value
    // there.
    RefreshInfo();
    if (Player::game().HasFinishGuide(kGuideFreeCatStep))
        StartRunTime();
    else
        InitGuide();
}

void CdCatBtn::StartRunTime() {
    _startRunTime = true;
}

void CdCatBtn::InitGuide() {
    if (Player::game().guideId() == kGuideFreeCatStep) {
        if (_catBar) _catBar->SetValue(0);
        if (_runTimeText) _runTimeText->SetText("10");
    } else {
        // A still picture of the countdown near its end: 90 percent with 1 second left.
        if (_catBar) _catBar->SetValue(90);
        if (_runTimeText) _runTimeText->SetText("1");
    }
    Player::gameListener().OnGuideFinish(this, [this](const Master::EventArgs& args) {
        if (args.empty()) return;
        const int* id = std::any_cast<int>(&args[0]);
        if (id && *id == kGuideFreeCatStep) StartRunTime();
    });
    // The guided free cat: the first tap before the countdown runs drops it at once.
    OnClick(
        [this](Toolkit::EventContext&) {
            // The handler stays attached after the tap, so the flag keeps it to one drop.
            if (_isRewardGuide) return;
            _isRewardGuide = true;
            Reward();
            if (_catBar) _catBar->SetValue(0);
            if (_runTimeText) _runTimeText->SetText("10");
        },
        this);
}

void CdCatBtn::RefreshInfo() {
    if (_catBar) _catBar->SetValue(0);
    const auto info = Player::game().GetCdCatInfo();
    _type = info.type;
    _catId = info.catId;
    Master::SUIExtend::ApplyControllerPage(this, "type", _type);
    if (_type == Presenter::NestPresenter::Nest_Type_Cat) {
        const std::string url = Player::cat().GetCatIconImgUrl(_catId);
        for (auto* loader : {_catBgLoader, _catIconLoader}) {
            if (!loader) continue;
            loader->SetURL(url);
            StopLoaderTransitions(loader);
        }
    }
}

void CdCatBtn::SetState(const char* state) {
    _state = state;
    Master::SUIExtend::ApplyControllerPage(this, "state", state);
}

void CdCatBtn::Advance(float dt) {
    GButton::Advance(dt);
    if (!_startRunTime || disposed()) return;
    _second += dt;
    if (_second >= 1) {
        _second -= 1;
        Player::game().SaveCdCatTime();
    }
    if (_runTime < kCountdown) _runTime += dt;
    // The bars still hold the value set by the call before, so a bar reaches 100 one call before
    // the reward empties it.
    const bool barFull =
        (_catBar && _catBar->value() >= 100) || (_boxBar && _boxBar->value() >= 100);
    if (barFull) {
        if (!Player::nest().IsAllNestFull()) {
            _runTime = 0;
            if (_catBar) _catBar->SetValue(0);
            if (_boxBar) _boxBar->SetValue(0);
            // Reward uses the current type and cat, so it comes before the refresh replaces them.
            Reward();
            Player::game().RefreshCdCatData();
            RefreshInfo();
        } else if (_state != CAT_BTN_FULL) {
            SetState(CAT_BTN_FULL);
        }
        // The bar stays full, and the drop follows in the first call that finds a nest free.
        return;
    }
    // Taps can push the time past 10: 2.5 seconds give 25, and 12 seconds still give 100.
    const float value = std::min(_runTime, kCountdown) / kCountdown * 100;
    if (_type == Presenter::NestPresenter::Nest_Type_Box) {
        if (_boxBar) _boxBar->SetValue(value);
    } else if (_catBar) {
        _catBar->SetValue(value);
    }
    // The extra 1 rounds the rest up: after 0.5 seconds 10.5 shows as 10, after 9.5 seconds 1.5
    // shows as 1.
    if (_runTimeText)
        _runTimeText->SetText(
            std::to_string(std::max(0, static_cast<int>(kCountdown - _runTime + 1))));
    if (_state == CAT_BTN_FULL) SetState(CAT_BTN_NORMAL);
}

void CdCatBtn::Reward() {
    const auto result = Player::nest().RewardByCdCatBtn(_type, _catId);
    // A refused reward ends here, with no sound and no nest refresh.
    if (!Master::ResultCodes::IsOk(result.Code)) return;
    Master::SAudioManager::PlayUISound(AudioConfig::showCatBox());
    if (_mergerLayer)
        if (auto* node = _mergerLayer->GetNestNode(result.NestId)) node->RefreshInfo(true);
}

void CdCatBtn::OnTap() {
    if (auto* scene = MainSceneUi::instance()) scene->ReportClick(kClickIndex);
    // A locked nest is the way out of a full board; with all of them unlocked the tap just adds
    // its second.
    if (_state == CAT_BTN_FULL && !Player::nest().IsAllNestUnlock()) {
        if (auto* scene = MainSceneUi::instance()) scene->OpenBuyNestDialog(kBuyNestFrom);
        return;
    }
    _runTime += 1;
}

}  // namespace GameUi
