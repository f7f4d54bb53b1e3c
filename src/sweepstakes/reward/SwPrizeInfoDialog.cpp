/*
 * Fills a prize popup from the prize's record and lets the player page through its pictures.
 * OnEnter looks the prize up by the id InitData stored, settles the picture count, draws the first
 * page and only then installs the swipe handler. OnSwipe keeps the 1-based _flingCount between 1
 * and _iconCount, and ShowPage turns both numbers into controller pages. OnExit drops the gesture,
 * whose callback points back at this dialog.
 */
#include "sweepstakes/reward/SwPrizeInfoDialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/SNameTree.h"
#include "framework/SUIExtend.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/SwipeGesture.h"
#include "sweepstakes/SwMgr.h"
#include "sweepstakes/com/SwUtil.h"

namespace Real::reward {

namespace {
using Master::SUIExtend;
constexpr int kMaxIcons = 3;
}  // namespace

SwPrizeInfoDialog::SwPrizeInfoDialog() = default;
// Defined here because the header only forward-declares SwipeGesture, and destroying the
// unique_ptr needs the complete type.
SwPrizeInfoDialog::~SwPrizeInfoDialog() = default;

void SwPrizeInfoDialog::InitData(const Args& args) {
    _prizeId = TryGetArgs<int>(args, 0, 1);
}

void SwPrizeInfoDialog::OnInit() {
    SetContentWith(SwMgr::UiPkgName, ResName, FixMode::Center);
}

void SwPrizeInfoDialog::OnEnter() {
    _manager = &SwMgr::instance();
    const data::PrizeInfoBean info = _manager->GetPrizeInfoById(_prizeId);
    auto& ui = names();
    ui["title"].SetText(info.name);
    if (auto* bar = ui["bar"].asProgress()) {
        bar->SetValue(info.curProgress);
        if (auto* title = bar->GetChild("title")) title->SetText(info.curProgressStr);
    }
    // The package holds three picture places.
    _iconCount = std::clamp(info.iconCount, 1, kMaxIcons);
    for (int i = 1; i <= _iconCount; ++i) {
        // The first picture has a URL of its own; later ones append their number to iconUrl2, so
        // picture 3 uses iconUrl2 followed by "3".
        const std::string url = i == 1 ? info.iconUrl : info.iconUrl2 + std::to_string(i);
        if (auto* icon = ui["icon" + std::to_string(i)].asObject()) icon->SetIcon(url);
    }
    _tabNode = (_iconCount == 2 ? ui["tabNode2"] : ui["tabNode3"]).asCom();
    SUIExtend::ApplyControllerPage(contentPane(), "tabCount", "tab" + std::to_string(_iconCount));
    _flingCount = 1;
    ShowPage();

    _swipe = std::make_unique<Toolkit::SwipeGesture>(*this);
    _swipe->SetActionLength(kActionLength);
    _swipe->OnAction([this](Toolkit::SwipeGesture& g) { OnSwipe(g.velocity().x); });
}

void SwPrizeInfoDialog::OnSwipe(float velocityX) {
    // Only the horizontal speed counts: a release at exactly 100 either way is still ignored.
    if (!isOpen() || std::fabs(velocityX) <= kMinSpeed) return;
    if (velocityX > 0) {
        // Finger to the right: the picture before.
        if (_flingCount < 2) return;
        --_flingCount;
    } else {
        // No wrap-around: at either end the method returns before ShowPage, so nothing is redrawn.
        if (_flingCount >= _iconCount) return;
        ++_flingCount;
    }
    ShowPage();
    com::SwUtil::Log(SwipeTag, "m_flingCount=" + std::to_string(_flingCount));
}

void SwPrizeInfoDialog::ShowPage() {
    auto* pane = contentPane();
    SUIExtend::ApplyControllerPage(pane, "icon", "icon" + std::to_string(_flingCount));
    // The arrow names the ways still open: with three pictures the pages give right, mid, left;
    // with two, right then left.
    const char* arrow = _iconCount <= 1             ? "hide"
                        : _flingCount <= 1          ? "right"
                        : _flingCount >= _iconCount ? "left"
                                                    : "mid";
    SUIExtend::ApplyControllerPage(pane, "arrow", arrow);
    SUIExtend::ApplyControllerPage(_tabNode, "tab", "tab" + std::to_string(_flingCount));
}

void SwPrizeInfoDialog::InitTouchListener() {
    AddButtonClick("m_btnClose", [this] { Close(); });
}

Toolkit::GObject* SwPrizeInfoDialog::closeButton() const {
    return contentPane() ? contentPane()->GetChild("m_btnClose") : nullptr;
}

void SwPrizeInfoDialog::OnExit() {
    if (_swipe) _swipe->Dispose();
    _swipe.reset();
}

}  // namespace Real::reward
