/*
 * Stateless helpers for UI objects: centre and point conversion, controller pages, children made
 * from addresses, transitions and button clicks. Only the click helper keeps state, a table of
 * last accepted clicks keyed by button address. It is created on demand and deleted with the
 * world, so handlers look it up again on each event instead of holding a reference.
 */
#include "framework/SUIExtend.h"

#include <map>

#include "framework/LanguageMgr.h"
#include "framework/Util.h"
#include "framework/World.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/Transition.h"
#include "platform/toolkit/UIPackage.h"

namespace Master {

namespace {

// Last accepted click per debounced button, shared by every caller; lives with the world.
std::map<const Toolkit::GObject*, double>* s_clickTimes = nullptr;

std::map<const Toolkit::GObject*, double>& ClickTimes() {
    if (!s_clickTimes) {
        s_clickTimes = new std::map<const Toolkit::GObject*, double>();
        // Registered once per table; the null left behind lets a later call build a new one.
        World::AtDestroy([] {
            delete s_clickTimes;
            s_clickTimes = nullptr;
        });
    }
    return *s_clickTimes;
}

// Where the pivot point lies, from the position: the anchor is the position itself.
Platform::Vec2 PivotOffset(const Toolkit::GObject& t) {
    if (t.pivotAsAnchor()) return {0, 0};
    return {t.pivotX() * t.width(), t.pivotY() * t.height()};
}

}  // namespace

double SUIExtend::ClickClock() {
    // Without a running engine the time stands at 0.
    return Platform::Engine::IsRunning() ? Platform::Engine::Clock().unscaledTime() : 0.0;
}

Platform::Vec2 SUIExtend::GetLocalCenterXY(const Toolkit::GObject& t) {
    Platform::Vec2 pivot = PivotOffset(t);
    // Scaling happens around the pivot, so only the distance from pivot to centre is scaled. With
    // x 100, width 200, scale 0.5 and pivot 0, the centre is 100 + 0 + 0.5 * 200 * 0.5 = 150.
    // Rotation is not taken into account.
    return {t.x() + pivot.x + (0.5f - t.pivotX()) * t.width() * t.scaleX(),
            t.y() + pivot.y + (0.5f - t.pivotY()) * t.height() * t.scaleY()};
}

void SUIExtend::SetLocalCenterXY(Toolkit::GObject& t, Platform::Vec2 c) {
    Platform::Vec2 pivot = PivotOffset(t);
    // Inverse of GetLocalCenterXY, with the same terms subtracted: centre 150 in that example
    // gives x 100 again. Size, scale and pivot must be final before the call, as later changes
    // move the centre.
    t.SetXY(c.x - pivot.x - (0.5f - t.pivotX()) * t.width() * t.scaleX(),
            c.y - pivot.y - (0.5f - t.pivotY()) * t.height() * t.scaleY());
}

Toolkit::GComponent* SUIExtend::ApplyControllerPage(Toolkit::GComponent* target,
                                                    std::string_view controllerName,
                                                    std::string_view pageName) {
    if (!target) return nullptr;
    if (auto* controller = target->GetController(controllerName)) {
        // An unknown page leaves the current selection as it is.
        if (controller->HasPage(pageName)) controller->SetSelectedPage(pageName);
    }
    return target;
}

Toolkit::GObject* SUIExtend::AddChildWithURL(Toolkit::GComponent& target, std::string_view url) {
    auto obj = Toolkit::UIPackage::CreateObjectFromURL(url);
    if (!obj) return nullptr;
    return &target.AddChild(std::move(obj));
}

Toolkit::GObject* SUIExtend::AddChildWithURL_RegisterLanguage(Toolkit::GComponent& target,
                                                              std::string_view url) {
    auto* child = AddChildWithURL(target, url);
    // The target is registered, not the new child, and also when no child could be made.
    LanguageMgr::AddObserver(&target);
    return child;
}

Platform::Vec2 SUIExtend::ConvertToTargetXY(const Toolkit::GObject& self,
                                            const Toolkit::GObject& target, float pivotX,
                                            float pivotY) {
    Platform::Vec2 local{pivotX * self.width(), pivotY * self.height()};
    // With the pivot as anchor, fractions count from the pivot: width 100, pivot 0.5 and pivotX 0
    // give local x 50.
    if (self.pivotAsAnchor()) {
        local.x += self.pivotX() * self.width();
        local.y += self.pivotY() * self.height();
    }
    Platform::Vec2 p = self.TransformPoint(local, &target);
    // The result is measured from the target's anchor in the same way: 120 in a target 200 wide
    // with pivot 0.5 becomes 20.
    if (target.pivotAsAnchor()) {
        p.x -= target.pivotX() * target.width();
        p.y -= target.pivotY() * target.height();
    }
    return p;
}

void SUIExtend::StopAllTransitions(Toolkit::GComponent& self) {
    for (int i = 0; i < self.numTransitions(); ++i)
        self.GetTransitionAt(i)->Stop();
    for (const auto& child : self.children()) {
        // Children that are not components give null here and are passed over.
        if (auto* com = child->asCom()) StopAllTransitions(*com);
    }
}

void SUIExtend::PlayAllTransitions(Toolkit::GComponent& self) {
    for (int i = 0; i < self.numTransitions(); ++i)
        self.GetTransitionAt(i)->Play();
    for (const auto& child : self.children()) {
        if (auto* com = child->asCom()) PlayAllTransitions(*com);
    }
}

Toolkit::GObject* SUIExtend::AddButtonClick(Toolkit::GObject* btn, std::function<void()> callback,
                                            float clickInterval) {
    if (!btn) {
        Util::LogErrorLine("SUIExtend:AddButtonClick could not found button");
        return nullptr;
    }
    auto& times = ClickTimes();
    // The table's address serves as the owner tag for the listeners, so the table is created even
    // for a button without an interval.
    const void* owner = &times;
    if (clickInterval > 0) {
        // Clears a time left under this address, so the first click after registration is
        // accepted.
        times.erase(btn);
        btn->OnClick(
            [btn, cb = std::move(callback), clickInterval](Toolkit::EventContext&) {
                auto& t = ClickTimes();
                double now = ClickClock();
                auto it = t.find(btn);
                // A rejected click does not move the stored time. With interval 0.5 and a click
                // accepted at 10.0, one at 10.3 is dropped and one at 10.5 passes.
                if (it != t.end() && now - it->second < clickInterval) return;
                // Stored before the callback, which may take the button off the stage and so erase
                // the entry; storing afterwards would bring it back.
                t[btn] = now;
                if (cb) cb();
            },
            owner);
        btn->On(
            Toolkit::EventType::RemovedFromStage,
            [btn](Toolkit::EventContext&) {
                // Reads the pointer directly, since ClickTimes() would build a new table if this
                // event came after the world's teardown.
                if (s_clickTimes) s_clickTimes->erase(btn);
            },
            owner);
    } else {
        btn->OnClick(
            [cb = std::move(callback)](Toolkit::EventContext&) {
                if (cb) cb();
            },
            owner);
    }
    return btn;
}

}  // namespace Master
