#include "features/ufo/Ufo.h"

#include <cmath>
#include <memory>

#include "features/ufo/UfoDialog.h"
#include "features/ufo/UfoPresenter.h"
#include "framework/SDialogManager.h"
#include "framework/Util.h"
#include "framework/tw.h"
#include "platform/toolkit/GRoot.h"
#include "shell/Player.h"

namespace GameUi {

namespace {
namespace tw = Master::tw;

}  // namespace

Ufo::~Ufo() {
    // A UFO that went with its screen still frees the presenter for the next one.
    if (!_hasDestroy && _hasShow) Player::ufo().OnUfoDisappear();
}

std::vector<Platform::Vec2> Ufo::FlightPoints(float screenW, float screenH, float ufoW) {
    const float right = screenW - ufoW / 2;
    const float left = ufoW / 2 + kMargin;
    return {{right, 0.65f * screenH},
            {left, 0.85f * screenH},
            {right, 0.10f * screenH},
            {left, 0.30f * screenH}};
}

float Ufo::FlyTime(const std::vector<Platform::Vec2>& points) {
    float total = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % points.size()];
        total += std::hypot(b.x - a.x, b.y - a.y) / kSpeed;
    }
    return total;
}

void Ufo::HandleAddedToStage() {
    Toolkit::GButton::HandleAddedToStage();
    if (_hasShow) return;
    _hasShow = true;
    Player::ufo().OnUfoAppear();
    SetPivot(0.5f, 0.5f, true);
    OnClick([this](Toolkit::EventContext&) { OnTap(); }, this);
    StartFlight();
}

void Ufo::HandleRemovedFromStage() {
    Toolkit::GButton::HandleRemovedFromStage();
    // Taken off by anything else (the scene going away): it is gone all the same.
    if (_hasShow) Destroy();
}

void Ufo::StartFlight() {
    auto* root = Toolkit::GRoot::instance();
    const float screenW = root ? root->width() : Toolkit::GRoot::kDesignWidth;
    const float screenH = root ? root->height() : Toolkit::GRoot::kDesignHeight;
    const auto points = FlightPoints(screenW, screenH, width());
    SetXY(points[0].x, points[0].y);
    SetAlpha(0);

    std::vector<tw::TWActionPtr> steps{tw::AlphaTo(kFadeIn, 1)};
    float flyTime = 0;
    for (size_t i = 1; i <= points.size(); ++i) {
        const auto& from = points[i - 1];
        const auto& to = points[i % points.size()];
        const float leg = std::hypot(to.x - from.x, to.y - from.y) / kSpeed;
        // The log reports the legs out, the way back to the start is not counted.
        if (i < points.size()) flyTime += leg;
        steps.push_back(tw::MoveTo(leg, to));
    }
    steps.push_back(tw::Delay(kWait));
    steps.push_back(tw::AlphaTo(kFadeOut, 0));
    steps.push_back(tw::Callback([this] {
        Master::Util::LogDebug(Tag, "time out, auto destroy");
        Destroy();
    }));
    Master::Util::LogDebug(Tag, "on ufo Show. fly time = ", flyTime);
    tw::RunTween(*this, tw::Sequence(std::move(steps)));
}

void Ufo::OnTap() {
    if (_hasDestroy) return;
    // The element may be the last owner of itself: keep it until the tap is handled.
    auto self = shared_from_this();
    Master::SDialogManager::instance().OpenDialog<Dialogs::UfoDialog>();
    Destroy();
    Master::Util::LogDebug(Tag, "on Click, destroy");
}

void Ufo::Destroy() {
    if (_hasDestroy) return;
    _hasDestroy = true;
    auto self = weak_from_this().lock();
    tw::StopAllTween(*this);
    Dispose();
    Player::ufo().OnUfoDisappear();
}

}  // namespace GameUi
