/*
 * Builds a toast, puts it on the top layer and lets tweens carry it through its life. ShowTips
 * sets the title and adds the object; arriving on the stage then starts the animation in
 * HandleAddedToStage. A static list of raw pointers holds the toasts that still count, so a toast
 * has to take itself off through LeaveList before it is destroyed.
 */
#include "ui/BigTips.h"

#include <algorithm>
#include <memory>

#include "framework/LanguageMgr.h"
#include "framework/STopUILayer.h"
#include "framework/Util.h"
#include "framework/tw.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"

namespace GameUi {

namespace {
namespace tw = Master::tw;
using Platform::Ease;
}  // namespace

void BigTips::ShowTips(const std::string& msg) {
    if (!Toolkit::UIPackage::GetItemByURL(UI_URL)) return;
    Toolkit::UIObjectFactory::Bind<BigTips>(UI_URL);
    auto tips = std::dynamic_pointer_cast<BigTips>(Toolkit::UIPackage::CreateObjectFromURL(UI_URL));
    if (!tips) return;
    tips->SetTitle(msg);
    Master::STopUILayer::instance().AddChild(tips);
}

void BigTips::ShowTips(Master::ResultCode code) {
    std::string text;
    // A code without a text of its own shows an empty toast rather than its internal name.
    if (!Master::LanguageMgr::Instance().GetTextByResultCode(code, text)) text.clear();
    Master::Util::LogDebug("ShowTips", text);
    ShowTips(text);
}

BigTips::~BigTips() {
    LeaveList();
}

void BigTips::HandleAddedToStage() {
    Toolkit::GLabel::HandleAddedToStage();
    if (_hasShow) return;
    _hasShow = true;

    if (static_cast<int>(_bigTipsList.size()) >= kMaxListed) {
        BigTips* newest = _bigTipsList.back();
        newest->LeaveList();
        newest->_needToRemove = true;
        // Its own sequences would go on moving and fading it, so they are stopped before the short
        // fade starts.
        tw::StopAllTween(*newest);
        tw::RunTween(*newest, tw::AlphaTo(0.1f, 0));
        tw::RunTween(*newest, tw::RemoveSelf(0.1f));
    }
    // Counted before this toast joins, so n is 0 or 1 here.
    int n = static_cast<int>(_bigTipsList.size());
    _bigTipsList.push_back(this);

    auto& layer = Master::STopUILayer::instance();
    float screenWidth = layer.width();
    float screenHeight = layer.height();
    SetOpaque(false);
    SetTouchable(false);
    SetWidth(screenWidth);
    SetPivot(0.5f, 0.5f, true);
    SetAlpha(0);
    SetScale(1, 0.1f);
    SetXY(screenWidth / 2, 0.4f * screenHeight);

    // Negative means up. On a layer 1000 high the first toast goes from y 400 to 300, and a second
    // one stops 20 lower, at 320.
    float rise = 20.0f * static_cast<float>(std::min(n, 15)) - 0.1f * screenHeight;
    tw::RunTween(*this, tw::AlphaTo(0.1f, 1));
    tw::RunTween(*this, tw::ScaleTo(0.2f, 1, Ease::OutBack));
    tw::RunTween(*this, tw::Sequence(tw::Delay(0.3f), tw::MoveBy(1.2f, 0, rise, Ease::OutSine)));
    // The place on the list is given up after 1 second, though the toast fades out later, from 1.5
    // to 1.7 seconds.
    tw::RunTween(*this, tw::Sequence(tw::Delay(1.0f), tw::Callback([this] { LeaveList(); })));
    tw::RunTween(*this, tw::Sequence(tw::Delay(1.5f), tw::AlphaTo(0.2f, 0), tw::RemoveSelf()));
}

void BigTips::HandleRemovedFromStage() {
    LeaveList();
    Toolkit::GLabel::HandleRemovedFromStage();
}

void BigTips::LeaveList() {
    // Reached from the timer, the eviction, the removal and the destructor; the flag lets the
    // first call do the work.
    if (_isCostCount) return;
    _isCostCount = true;
    std::erase(_bigTipsList, this);
}

}  // namespace GameUi
