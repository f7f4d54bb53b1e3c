#pragma once

// How a guide step looks on the stage: where its finger is and where its tip's tail points.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GMovieClip.h"
#include "ui/guide/GuideDialog.h"

namespace Mewvale::Testing::GuideLook {

inline Platform::FRect StageRect(const Toolkit::GObject& o) {
    return o.TransformRect({0, 0, o.width(), o.height()}, nullptr);
}

// The point the finger points with: its anchor, on the fingertip.
inline Platform::Vec2 FingerTip(const Toolkit::GMovieClip& finger) {
    return finger.LocalToGlobal(
        {finger.pivotX() * finger.width(), finger.pivotY() * finger.height()});
}

inline bool Inside(Platform::Vec2 p, const Platform::FRect& r, float slack = 0.5f) {
    return p.x >= r.x - slack && p.x <= r.x + r.w + slack && p.y >= r.y - slack &&
           p.y <= r.y + r.h + slack;
}

inline bool Inside(const Platform::FRect& inner, const Platform::FRect& outer, float slack = 0.5f) {
    return Inside(Platform::Vec2{inner.x, inner.y}, outer, slack) &&
           Inside(Platform::Vec2{inner.x + inner.w, inner.y + inner.h}, outer, slack);
}

inline std::string Describe(const Platform::FRect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) +
           " x " + std::to_string(r.h) + ")";
}

// The finger lies wholly on the stage.
inline void ExpectFingerInside(const Dialogs::GuideDialog& g, const Platform::FRect& stage) {
    ASSERT_TRUE(g.finger()->visible());
    const Platform::FRect hand = StageRect(*g.finger());
    EXPECT_TRUE(Inside(hand, stage)) << "finger " << Describe(hand) << " sticks out of the stage";
}

// The finger points at the target.
inline void ExpectFingerTipOn(const Dialogs::GuideDialog& g, const Platform::FRect& target) {
    const Platform::Vec2 tip = FingerTip(*g.finger());
    EXPECT_TRUE(Inside(tip, target))
        << "fingertip (" << tip.x << ", " << tip.y << ") is off the target " << Describe(target);
}

// The tip shows one tail, on the side facing the target, its point between the bubble and the
// target and within the target's width.
inline void ExpectTailAt(const Dialogs::GuideDialog& g, const Platform::FRect& target) {
    Toolkit::GComponent& tips = *g.tips();
    Toolkit::GObject* down = tips.GetChild("tailDown");
    Toolkit::GObject* up = tips.GetChild("tailUp");
    ASSERT_TRUE(down && up);
    ASSERT_NE(down->visible(), up->visible()) << "exactly one tail shows";
    const Platform::FRect bubble = StageRect(tips);
    const Toolkit::GObject& tail = down->visible() ? *down : *up;
    const Platform::Vec2 point =
        tail.LocalToGlobal({tail.width() / 2, down->visible() ? tail.height() : 0.0f});
    EXPECT_GE(point.x, target.x - 0.5f) << "the tail points left of " << Describe(target);
    EXPECT_LE(point.x, target.x + target.w + 0.5f)
        << "the tail points right of " << Describe(target);
    if (down->visible()) {
        EXPECT_LE(bubble.y + bubble.h, target.y) << "a tail below the bubble: tip above";
        EXPECT_GT(point.y, bubble.y + bubble.h);
        EXPECT_LE(point.y, target.y + 0.5f);
    } else {
        EXPECT_GE(bubble.y, target.y + target.h) << "a tail over the bubble: tip below";
        EXPECT_LT(point.y, bubble.y);
        EXPECT_GE(point.y, target.y + target.h - 0.5f);
    }
}

}  // namespace Mewvale::Testing::GuideLook
