/*
 * Puts the icon into a holder and moves the holder, so position, fade and growth act on one object
 * around the icon's centre. Launch draws the burst point, builds the steps and hands them to the
 * tween runner in order: an optional wait, the burst, the flight to the target and the landing.
 * The landing calls the caller's hook and then removes the holder.
 */
#include "ui/FlyBurst.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "framework/RandomUtil.h"
#include "framework/tw.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GObject.h"

namespace GameUi {

namespace tw = Master::tw;

std::shared_ptr<Toolkit::GComponent> FlyBurst::Launch(
    Toolkit::GComponent& parent, std::shared_ptr<Toolkit::GObject> icon, const Flight& flight,
    std::function<void(Toolkit::GObject*)> landed) {
    auto holder = std::make_shared<Toolkit::GComponent>();
    holder->SetTouchable(false);
    icon->SetSize(flight.size.x, flight.size.y);
    icon->SetPivot(0.5f, 0.5f, true);
    icon->SetXY(0, 0);
    holder->AddChild(icon);
    parent.AddChild(holder);
    holder->SetXY(flight.start.x, flight.start.y);

    const int step = Master::RandomUtil::FromTo(0, 18);
    const int r1 = Master::RandomUtil::FromTo(8, 25);
    const int r2 = Master::RandomUtil::FromTo(8, 25);
    const int dx = Master::RandomUtil::FromTo(-10, 10);
    const int dy = Master::RandomUtil::FromTo(-2, 4);
    const double angle = step * 20.0 * std::numbers::pi / 180.0;
    // The burst point lies on an ellipse wider than high: step 9 is 180 degrees, so r1 10 and dx 3
    // give x = start - 100 + 3.
    const float burstX = flight.start.x + static_cast<float>(std::cos(angle) * r1 * 10 + dx);
    const float burstY = flight.start.y + static_cast<float>(std::sin(angle) * r2 * 6 + dy);

    // Strong pointers in the callback would keep both objects alive for as long as the tween holds
    // it.
    std::weak_ptr<Toolkit::GObject> weakIcon = icon;
    std::weak_ptr<Toolkit::GComponent> weakHolder = holder;
    auto land = tw::Callback([weakIcon, weakHolder, landed = std::move(landed)] {
        if (landed) landed(weakIcon.lock().get());
        auto h = weakHolder.lock();
        // The hook may have disposed of the holder.
        if (!h || h->disposed()) return;
        tw::RunTween(*h, tw::AlphaTo(0.2f, 0));
        tw::RunTween(*h, tw::ScaleTo(0.3f, 2));
        tw::RunTween(*h, tw::RemoveSelf(0.3f));
    });
    auto burst = tw::MoveTo(flight.burstTime, burstX, burstY, Platform::Ease::OutQuart);
    auto toTarget = tw::MoveTo(0.8f, flight.end, Platform::Ease::OutQuart);
    if (flight.delay > 0) {
        holder->SetVisible(false);
        Toolkit::GComponent* raw = holder.get();
        tw::RunTween(*holder, tw::Sequence(tw::Delay(flight.delay),
                                           tw::Callback([raw] { raw->SetVisible(true); }), burst,
                                           toTarget, land));
    } else {
        tw::RunTween(*holder, tw::Sequence(burst, toTarget, land));
    }
    return holder;
}

}  // namespace GameUi
