/*
 * Runs the star prompt from the first tap until it closes. Entering switches the stars off and
 * gives each a handler; the first tap locks them, stores the answer through the rating presenter
 * and turns the page to the store or to feedback. Each of the three buttons reports its own event
 * and closes the dialog. _hasClickStar links the steps: it blocks a second rating and decides
 * which kind of close is reported.
 */
#include "features/rating/EvaluateDialog.h"

#include <string>

#include "features/rating/EvaluatePresenter.h"
#include "framework/SDialogManager.h"
#include "framework/SUIExtend.h"
#include "platform/toolkit/GComponent.h"
#include "sdk/AdPresenter.h"
#include "sdk/GameStatisticsHelper.h"
#include "sdk/GameTagHelper.h"
#include "shell/Player.h"

namespace Dialogs {

namespace {
constexpr int32_t kStore = 5;
// "ClickEvaluateClose": closed after rating or without a star.
constexpr int32_t kClosedRated = 1;
constexpr int32_t kClosedUnrated = 2;
}  // namespace

bool EvaluateDialog::IsOpen() {
    return Master::SDialogManager::instance().HasDialog<EvaluateDialog>();
}

void EvaluateDialog::InitData(const Args& args) {
    _enterType = TryGetArgs<int>(args, 0, 0);
}

void EvaluateDialog::OnInit() {
    // The advert layer asks the dialogs whether the prompt is open; a prompt that was never
    // made is not open, so telling it here is early enough.
    Player::ad().SetRatingPromptOpenQuery(&EvaluateDialog::IsOpen);
    SetContentWith(PkgName, kResName, FixMode::Center);
}

Toolkit::GComponent* EvaluateDialog::Star(int32_t index) const {
    // Children are named "node0" to "node4". A missing list or star gives null, which the loops
    // skip.
    Toolkit::GObject* star =
        _starNode ? _starNode->GetChild("node" + std::to_string(index)) : nullptr;
    return star ? star->asCom() : nullptr;
}

void EvaluateDialog::OnEnter() {
    GameStatisticsHelper::instance().ShowEvaluate(_enterType);
    Toolkit::GObject* list = contentPane()->GetChild("starList");
    _starNode = list ? list->asCom() : nullptr;
    for (int32_t i = 0; i < kStarCount; ++i) {
        Toolkit::GComponent* star = Star(i);
        if (!star) continue;
        Master::SUIExtend::ApplyControllerPage(star, "c1", "off");
        // Earlier click handlers go first, so entering again does not make one tap count twice.
        star->OffType(Toolkit::EventType::Click);
        // The index starts at 0 and the rating at 1, so "node4" rates 5.
        AddButtonClick(star, [this, i] { OnRate(i + 1); });
    }
}

void EvaluateDialog::OnRate(int32_t stars) {
    if (_hasClickStar || !isOpen()) return;
    // Raised before the steps below, so another tap cannot rate again.
    _hasClickStar = true;
    Player::evaluate().SetFinishEvaluate();
    _rateStartCount = stars;
    GameStatisticsHelper::instance().ClickEvaluateRate(_enterType, stars);
    for (int32_t i = 0; i < kStarCount; ++i) {
        Toolkit::GComponent* star = Star(i);
        if (!star) continue;
        // Lights every star up to the tapped one: a rating of 3 turns "node0" to "node2" on and
        // the other two off.
        Master::SUIExtend::ApplyControllerPage(star, "c1", i < stars ? "on" : "off");
        star->SetTouchable(false);
    }
    Master::SUIExtend::ApplyControllerPage(_starNode, "showFinger", "no");
    Master::SUIExtend::ApplyControllerPage(contentPane(), "state",
                                           stars == kStore ? "jumpGp" : "feedback");
}

void EvaluateDialog::InitTouchListener() {
    AddButtonClick("goGpBtn", [this] {
        if (!isOpen()) return;
        // After a rating this is a repeat, which the presenter answers by returning early.
        Player::evaluate().SetFinishEvaluate();
        GameStatisticsHelper::instance().ClickEvaluateUs(_enterType);
        GameTagHelper::instance().Jump2GpMark();
        Close();
    });
    AddButtonClick("feedbackBtn", [this] {
        if (!isOpen()) return;
        GameStatisticsHelper::instance().ClickEvaluateFeedback(_enterType);
        GameTagHelper::instance().Jump2Email();
        Close();
    });
    AddButtonClick("node.closeBtn", [this] {
        if (!isOpen()) return;
        GameStatisticsHelper::instance().ClickEvaluateClose(
            _enterType, _hasClickStar ? kClosedRated : kClosedUnrated);
        Close();
    });
}

}  // namespace Dialogs
