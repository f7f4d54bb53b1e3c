/*
 * Checks that the merge board keeps the saved nests and the nodes on screen in step while cats are
 * dragged, merged, sold, bought and paid for. Each test opens a board with chosen levels, then
 * acts through touches, game events or direct calls. Levels are checked right after the action,
 * while the look of a node is often checked twice: during its animation, and again once RunSeconds
 * has carried the clock past the end. Tests that open several boards dispose the root after each
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BoardTestWorld.h"
#include "economy/BigIntUtil.h"
#include "economy/GamePresenter.h"
#include "economy/GuideSteps.h"
#include "economy/NestPresenter.h"
#include "framework/tw.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GLoader.h"
#include "sweepstakes/SwMgr.h"

namespace {

using Mewvale::Testing::BoardTestWorld;

// Fixture for drags, payouts and the life of the board; it adds a way to find the gold labels
// among the children of the layer.
class BoardViewTest : public BoardTestWorld {
  protected:
    // The gold fly texts on the board, in the order they were added.
    std::vector<Toolkit::GLabel*> FlyTexts() const {
        std::vector<Toolkit::GLabel*> labels;
        for (const auto& child : layer_->children()) {
            // The layer also holds nests and flying cat images, so children are picked by resource
            // URL first and by type second.
            if (child->resourceURL() != GameUi::NestNode::kFlyTextUrl) continue;
            if (auto* label = dynamic_cast<Toolkit::GLabel*>(child.get())) labels.push_back(label);
        }
        return labels;
    }
};

// Two cats of level 3 give one of level 4 in the nest dropped on, and the dragged cat's nest
// becomes empty. The levels change at the drop; the target stays locked with its icon hidden until
// the two flying images are gone.
TEST_F(BoardViewTest, DraggingACatOntoAnEqualCatMergesAndAnimates) {
    Open({3, 3, 0, 0, 0, 0});
    DragTo(0, 1);
    EXPECT_EQ(Level(0), 0);
    EXPECT_EQ(Level(1), 4);
    EXPECT_TRUE(Node(1).IsLockDrag);
    EXPECT_EQ(Node(1).transientCount(), 2) << "two images of the old level play the merge";
    EXPECT_FALSE(Node(1).iconLoader()->visible());
    RunSeconds(1.0);
    EXPECT_EQ(Node(1).CatId, 4);
    EXPECT_EQ(Node(0).type(), "empty");
    EXPECT_TRUE(Node(1).iconLoader()->visible());
    EXPECT_EQ(Node(1).transientCount(), 0);
    EXPECT_FALSE(Node(0).phantom()->visible());
    EXPECT_FALSE(Node(1).IsLockDrag);
}

TEST_F(BoardViewTest, DroppingOnADifferentCatSwapsThem) {
    Open({3, 5, 0, 0, 0, 0});
    // Levels 3 and 5 differ, so nothing merges: the nests trade contents and end as 5 and 3. The
    // levels have changed places before the animation runs.
    DragTo(0, 1);
    EXPECT_EQ(Level(0), 5);
    EXPECT_EQ(Level(1), 3);
    EXPECT_TRUE(Node(0).IsLockDrag);
    RunSeconds(1.0);
    EXPECT_EQ(Node(0).CatId, 5);
    EXPECT_EQ(Node(1).CatId, 3);
    EXPECT_FLOAT_EQ(Node(0).iconLoader()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Node(1).iconLoader()->alpha(), 1.0f);
    EXPECT_EQ(Node(0).transientCount() + Node(1).transientCount(), 0);
}

TEST_F(BoardViewTest, DroppingOnAnEmptyNestMovesTheCat) {
    Open({3, 0, 0, 0, 0, 0});
    DragTo(0, 1);
    EXPECT_EQ(Level(0), 0);
    EXPECT_EQ(Level(1), 3);
    // The phantom that moves belongs to the target nest, not to the nest the cat left.
    EXPECT_TRUE(Node(1).phantom()->visible()) << "the cat glides into its new nest";
    RunSeconds(1.0);
    EXPECT_EQ(Node(1).type(), "cat");
    EXPECT_EQ(Node(1).CatId, 3);
    EXPECT_EQ(Node(0).type(), "empty");
    EXPECT_FALSE(Node(1).phantom()->visible());
    EXPECT_FLOAT_EQ(Node(1).iconLoader()->alpha(), 1.0f);
}

TEST_F(BoardViewTest, DroppingOnTheRecycleAreaSellsTheCat) {
    Open({3, 0, 0, 0, 0, 0});
    auto* area = scene_->recycleArea();
    ASSERT_NE(area, nullptr);
    // Taken before the touch, so that the later comparison sees the gold from the sale.
    const auto goldBefore = Player::reward().gold();
    const Platform::Vec2 start = Centre(Node(0));
    // The touch alone brings up the recycle area and hides the quick-buy button; no movement is
    // needed. Releasing it puts both back.
    stage_->TouchBegin(0, start);
    EXPECT_TRUE(area->visible());
    EXPECT_FALSE(scene_->quickBuyButton()->visible());
    stage_->TouchMove(0, Centre(*area));
    stage_->TouchEnd(0, Centre(*area));
    EXPECT_FALSE(area->visible());
    EXPECT_TRUE(scene_->quickBuyButton()->visible());
    EXPECT_EQ(Level(0), 0);
    EXPECT_EQ(Node(0).type(), "empty");
    EXPECT_TRUE(goldBefore < Player::reward().gold());
    // Comparing the whole list also proves that the sale reported one click and no more.
    EXPECT_EQ(scene_->clicks, std::vector<int>{8});
}

// In each case the drop is refused: the levels stay as they were, and the cat's image flies home.
// After the flight the icon is opaque again and nest 0 is not in the lock list, so it can be used
// as before.
TEST_F(BoardViewTest, RefusedDropsFlyBackAndLeaveTheBoardAlone) {
    struct Case {
        const char* name;
        std::vector<int> levels;
        int to;  // nest to drop on, or -1 for a point off the board
        int guideId;
    };
    const Case cases[] = {
        {"own nest", {3, 3, 0}, 0, 0},
        {"nothing", {3, 3, 0}, -1, 0},
        {"two top cats", {50, 50, 0}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.levels);
        if (c.to >= 0)
            DragTo(0, c.to);
        else
            Drag(0, {360, 60});
        // Checks all the nests of the case, since a refused drop must not alter the target or a
        // bystander either.
        for (int id = 0; id < static_cast<int>(c.levels.size()); ++id)
            EXPECT_EQ(Level(id), c.levels[static_cast<size_t>(id)]) << id;
        EXPECT_TRUE(Node(0).phantom()->visible()) << "the cat flies back";
        RunSeconds(1.0);
        EXPECT_FALSE(Node(0).phantom()->visible());
        EXPECT_FLOAT_EQ(Node(0).iconLoader()->alpha(), 1.0f);
        EXPECT_FALSE(Player::nest().IsInLockList(0));
        // The next pass replaces the fake scene this board points to, so the board has to go
        // first.
        root_->Dispose();
    }
}

TEST_F(BoardViewTest, DuringTheFirstMergeGuideNoTipsShowAndRecyclingIsRefused) {
    Open({3, 3, 0});
    // Set after Open and before the touch, so the guide step is in force when the drag begins.
    Player::game().guideId(GuideSteps::kFirstMerge);
    auto* area = scene_->recycleArea();
    const Platform::Vec2 start = Centre(Node(0));
    stage_->TouchBegin(0, start);
    EXPECT_TRUE(Node(0).isDragging());
    EXPECT_FALSE(area->visible());
    EXPECT_EQ(Node(1).content()->GetController("mergeTips")->selectedPage(), "hide");
    // The area is hidden during this step, so the refusal is tested by a direct call. It must
    // return false and leave the cat of level 3 in its nest.
    EXPECT_FALSE(layer_->DragToRecycle(0));
    stage_->TouchEnd(0, start);
    EXPECT_EQ(Level(0), 3);
}

TEST_F(BoardViewTest, MergeTipsShowOnEqualCatsWhileDraggingOnly) {
    // With the cat of nest 0 in hand, nests 1 and 3 match its level 3 and show the tip. Nest 2
    // holds level 5 and stays hidden, and so does nest 0, although its own level matches.
    Open({3, 3, 5, 3});
    stage_->TouchBegin(0, Centre(Node(0)));
    auto page = [this](int id) {
        return std::string(Node(id).content()->GetController("mergeTips")->selectedPage());
    };
    EXPECT_EQ(page(0), "hide");
    EXPECT_EQ(page(1), "show");
    EXPECT_EQ(page(2), "hide");
    EXPECT_EQ(page(3), "show");
    stage_->TouchEnd(0, Centre(Node(0)));
    for (int id = 0; id < 4; ++id)
        EXPECT_EQ(page(id), "hide") << id;
}

TEST_F(BoardViewTest, ALockedCatCannotBeDraggedUntilItsLockRunsOut) {
    Open({3, 3, 3, 0});
    DragTo(0, 1);  // merge locks nest 1 for 0.3 s
    ASSERT_EQ(Level(1), 4);
    stage_->TouchBegin(0, Centre(Node(1)));
    EXPECT_FALSE(Node(1).isDragging());
    stage_->TouchEnd(0, Centre(Node(1)));
    // Longer than the 0.3 s lock, so the same touch that was refused above now starts a drag.
    RunSeconds(0.5);
    stage_->TouchBegin(0, Centre(Node(1)));
    EXPECT_TRUE(Node(1).isDragging());
    stage_->TouchEnd(0, Centre(Node(1)));
}

TEST_F(BoardViewTest, AShorterLockNeverShortensARunningOne) {
    Open({3, 0});
    auto& node = Node(0);
    const struct {
        float lock;
        float expected;
    } steps[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.0f, 0.5f}, {-1.0f, 0.5f}, {0.8f, 0.8f}};
    // The steps build on each other, as no time passes between them. The lock starts at 0.5,
    // ignores 0.2, 0 and -1 because they are not longer, and rises to 0.8 with the last step.
    for (const auto& s : steps) {
        node.SetLockDrag(s.lock);
        EXPECT_FLOAT_EQ(node.lockDragTime, s.expected) << s.lock;
        EXPECT_TRUE(node.IsLockDrag);
    }
    // After 0.6 s, 0.2 s of the 0.8 s lock is left. The 0.4 s below brings the total to 1.0 s,
    // past its end.
    RunSeconds(0.6);
    EXPECT_TRUE(node.IsLockDrag) << "the 0.8 s lock still runs";
    RunSeconds(0.4);
    EXPECT_FALSE(node.IsLockDrag);
}

TEST_F(BoardViewTest, TheAutoMergeEventAnimatesAndEndsWithTheBoardUpdated) {
    Open({2, 2, 0});
    // The first id is the nest that gives its cat, the second the nest that receives it: nest 1
    // rises from 2 to 3 and nest 0 empties.
    Player::gameListener().EmitEvent(GameEventType::AutoMerge, {std::any(0), std::any(1)});
    EXPECT_EQ(Level(1), 3);
    EXPECT_EQ(Node(1).transientCount(), 2);
    RunSeconds(1.0);
    EXPECT_EQ(Node(1).CatId, 3);
    EXPECT_EQ(Node(0).type(), "empty");
    EXPECT_EQ(Node(1).transientCount(), 0);
}

// The locked case sends a full request for two equal cats, which would merge in an unlocked pair.
// The other two send fewer than the two ids a merge needs. Both levels must stay 2 throughout.
TEST_F(BoardViewTest, AutoMergeSkipsADragLockedNestAndShortRequests) {
    Open({2, 2, 0});
    const struct {
        const char* name;
        Master::EventArgs args;
        bool lockFrom;
    } cases[] = {
        {"locked", {std::any(0), std::any(1)}, true},
        {"one id", {std::any(0)}, false},
        {"none", {}, false},
    };
    for (const auto& c : cases) {
        if (c.lockFrom) Node(0).SetLockDrag(0.5f);
        Player::gameListener().EmitEvent(GameEventType::AutoMerge, c.args);
        EXPECT_EQ(Level(0), 2) << c.name;
        EXPECT_EQ(Level(1), 2) << c.name;
    }
}

TEST_F(BoardViewTest, ANodeDisposedMidAnimationLeavesNoTween) {
    Open({3, 3, 0});
    DragTo(0, 1);
    // Weak pointers let the test watch the images without keeping them alive, so disposing the
    // node can really free them.
    std::vector<std::weak_ptr<Toolkit::GObject>> animated;
    for (const auto& child : layer_->children())
        if (child->visible() && child->resourceURL() == GameUi::NestNode::kPhantomUrl)
            animated.push_back(child);
    ASSERT_EQ(animated.size(), 2u);
    // Locking without a check works here because the layer still holds both images as children.
    // The tweens must exist now, or their absence later would prove nothing.
    for (const auto& weak : animated)
        EXPECT_GT(Master::tw::RegisteredTweenCount(*weak.lock()), 0);
    Node(1).Dispose();
    // An image may be gone altogether or still be held somewhere. If it is held, it must be
    // disposed and have no tween left.
    for (const auto& weak : animated)
        if (auto object = weak.lock()) {
            EXPECT_TRUE(object->disposed());
            EXPECT_EQ(Master::tw::RegisteredTweenCount(*object), 0);
        }
    RunSeconds(1.0);  // no callback of the merge may run on the disposed node
    // Sends a refresh to a board that has lost one of its nodes; the test passes if this and the
    // second before it run through without trouble.
    Player::gameListener().EmitEvent(GameEventType::RefreshAllNestNow);
}

TEST_F(BoardViewTest, OnEqualOverlapTheEarlierNestTakesTheDrop) {
    Open({3, 3, 3, 3, 3, 3});
    const auto r0 = layer_->CreateLocalRect(Node(0));
    const auto r1 = layer_->CreateLocalRect(Node(1));
    // The probe's height on the board is worked out from nest 0 alone, so both nests have to lie
    // in one row.
    ASSERT_FLOAT_EQ(r0.y, r1.y);
    // A probe spanning the gap between the two rectangles and 20 into each.
    const float gap = r1.x - (r0.x + r0.width);
    const float probeWidth = gap + 40;
    Toolkit::GComponent probe;
    probe.SetSize(probeWidth, 40);
    // The probe lives on the stack, so the shared pointer gets a deleter that does nothing.
    // RemoveChild at the end takes it off the layer before it goes out of scope.
    layer_->AddChild(std::shared_ptr<Toolkit::GComponent>(&probe, [](auto*) {}));
    const float middle = (r0.x + r0.width + r1.x) / 2;
    // In the middle the probe covers 20 of each nest and the tie goes to nest 0. Moved 5 to the
    // right, it covers 15 of nest 0 and 25 of nest 1, so nest 1 wins; moved 5 to the left, the
    // reverse holds. The last case centres it on nest 1.
    const struct {
        float centreX;
        int expected;
    } cases[] = {{middle, 0}, {middle + 5, 1}, {middle - 5, 0}, {r1.x + r1.width / 2, 1}};
    for (const auto& c : cases) {
        probe.SetXY(c.centreX - probeWidth / 2, r0.y + r0.height / 2 - 20);
        EXPECT_EQ(layer_->CheckHitTargetNestId(probe), c.expected) << c.centreX;
    }
    // Far from every nest there is no overlap, and the answer is -1 instead of the nearest nest.
    probe.SetXY(-500, -500);
    EXPECT_EQ(layer_->CheckHitTargetNestId(probe), -1);
    layer_->RemoveChild(&probe);
}

TEST_F(BoardViewTest, TheLayoutPageFollowsTheUnlockedNestCount) {
    // The counts sit on both sides of each change of page: 8 and 9 for s10 to s16, 15 and 16 for
    // s16 to s25.
    const struct {
        int count;
        const char* page;
    } cases[] = {{6, "s10"}, {8, "s10"}, {9, "s16"}, {15, "s16"}, {16, "s25"}, {25, "s25"}};
    for (const auto& c : cases) {
        Open(std::vector<int>(static_cast<size_t>(c.count), 0));
        EXPECT_EQ(layer_->GetController("pos")->selectedPage(), c.page) << c.count;
        EXPECT_TRUE(Node(c.count - 1).visible());
        // A full board has no next nest, so the plus sign is looked for only below the maximum.
        // The inner check needs one more nest after that, which must stay hidden.
        if (c.count < Presenter::NestPresenter::MAX_NEST_COUNT) {
            EXPECT_TRUE(Node(c.count).visible()) << "the plus sign of the next nest";
            if (c.count + 1 < Presenter::NestPresenter::MAX_NEST_COUNT) {
                EXPECT_FALSE(Node(c.count + 1).visible());
            }
        }
        root_->Dispose();
    }
}

TEST_F(BoardViewTest, ACatPaysItsGoldWhenItsIntervalEnds) {
    Open({5, 0});
    auto& node = Node(0);
    const float interval = Player::cat().GetCatInfoById(5).autoGoldInterval;
    ASSERT_GT(interval, 0);
    const auto goldBefore = Player::reward().gold();
    // With an interval of 10 s, this stops at 5 s, before any payout. The next run adds 6.1 s and
    // stops at 11.1 s, after the first payout but before the second, so the gold must have grown
    // by exactly one amount.
    RunSeconds(interval * 0.5);
    EXPECT_TRUE(Player::reward().gold() == goldBefore);
    RunSeconds(interval * 0.6 + 0.1);
    EXPECT_TRUE(goldBefore + Player::cat().GetAutoGold(5) == Player::reward().gold());
    EXPECT_TRUE(node.isStartReward());
}

TEST_F(BoardViewTest, GoldFlyTextsRiseAndTheNestKeepsItsLabelWhileTheBoardDropsItsOwn) {
    Open({5, 0});
    const float interval = Player::cat().GetCatInfoById(5).autoGoldInterval;
    ASSERT_GT(interval, 1.0f) << "a fly text ends before the next payout";
    // With an interval of 5 s, the checks fall at 5.1 s, just after the first payout, at 5.8 s,
    // when its text has ended, and at 10.1 s, just after the second.
    RunSeconds(interval + 0.1);
    auto texts = FlyTexts();
    ASSERT_EQ(texts.size(), 1u);
    Toolkit::GLabel* nestText = texts[0];
    EXPECT_EQ(nestText->title(), "+" + BigIntUtil::ToUnitStr(Player::cat().GetAutoGold(5)));
    EXPECT_TRUE(nestText->visible());
    const float risingFrom = nestText->y();
    RunSeconds(0.7);
    EXPECT_FALSE(nestText->visible());
    // A smaller y is higher on the screen, so the label has risen.
    EXPECT_LT(nestText->y(), risingFrom);

    RunSeconds(interval - 0.7);
    EXPECT_EQ(FlyTexts(), std::vector<Toolkit::GLabel*>{nestText}) << "the nest reuses its label";
    EXPECT_TRUE(nestText->visible());

    // Selling the cat: a label of the board's own, removed once it has risen.
    ASSERT_TRUE(layer_->DragToRecycle(0));
    // Read again because the sale added a label. The list keeps the order of adding, so the nest's
    // label is still first and the board's own comes second.
    texts = FlyTexts();
    ASSERT_EQ(texts.size(), 2u);
    // Searching backwards from position 0 can only match there, so this asks whether the title
    // starts with a plus sign.
    EXPECT_EQ(texts[1]->title().rfind('+', 0), 0u) << texts[1]->title();
    EXPECT_TRUE(texts[1]->visible());
    RunSeconds(0.7);
    // The two kinds end differently: the board's label leaves the layer, while the nest's label
    // stays as a hidden child for the next payout.
    EXPECT_EQ(FlyTexts(), std::vector<Toolkit::GLabel*>{nestText});
    EXPECT_FALSE(nestText->visible());
}

TEST_F(BoardViewTest, RemovingTheBoardEndsItsSubscriptions) {
    Open({2, 2, 0});
    root_->Dispose();
    // Two equal, unlocked cats would merge on this event if the board still listened; the
    // unchanged levels show that it does not.
    Player::gameListener().EmitEvent(GameEventType::AutoMerge, {std::any(0), std::any(1)});
    Player::gameListener().EmitEvent(GameEventType::RefreshAllNestNow);
    EXPECT_EQ(Level(0), 2);
    EXPECT_EQ(Level(1), 2);
}

}  // namespace

namespace {

using Mewvale::Testing::BoardTestWorld;

// Fixture for single nests in states that Open cannot set up, such as a gift box or a chip.
class BoardNodeTest : public BoardTestWorld {
  protected:
    // Writes to the save only. A node that is already built takes up the change when an event
    // tells it to, so tests emit one afterwards.
    static void SetNest(int id, const char* type, int catId) {
        auto& n = Player::nest().GetNestSaveData(id);
        n.isUnlock = true;
        n.type = type;
        n.catId = catId;
    }
};

TEST_F(BoardNodeTest, TapsOpenTheDialogOfWhatTheNestHolds) {
    const struct {
        const char* name;
        int nest;
        std::vector<std::string> dialogs;
    } cases[] = {
        {"plus sign", 3, {"BuyNest1"}},
        {"gift box", 1, {"FreeUpgrade1"}},
        {"cat", 0, {}},
        {"empty", 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Three nests are unlocked, so nest 3 is the first locked one and carries the plus sign.
        // The box has to be set after Open, which knows only cats and empty nests.
        Open({4, 0, 0});
        SetNest(1, "box", 2);
        Player::gameListener().EmitEvent(GameEventType::RefreshNestNow, {std::any(1)});
        ASSERT_EQ(Node(1).type(), "box");
        Tap(Node(c.nest));
        EXPECT_EQ(scene_->dialogs, c.dialogs);
        root_->Dispose();
    }
}

TEST_F(BoardNodeTest, AChipShowsItsPrizesChipAndGoesToTheChipScreenOnlyWhenItOpens) {
    const std::string chipUrl = Real::SwMgr::instance().GetPrizeInfoById(2).chipIconUrl;
    ASSERT_EQ(chipUrl, "ui://fs_real/chip_2");
    auto swIcon = [this]() -> std::string {
        // The chip's icon is inside the component shown by the nest's loader, so it is looked up
        // afresh on each call, after the nest has been refreshed.
        auto* loader = Node(1).GetChild("loader")->asLoader();
        return loader->component()->GetChild("swIcon")->icon();
    };
    // The tap asks for the chip screen in both passes. Only when the request returns true does the
    // nest become empty; otherwise the chip stays and can be tapped again.
    for (bool opens : {false, true}) {
        SCOPED_TRACE(opens ? "the screen opens" : "the screen cannot open");
        Open({4, 0, 0});
        scene_->swChipOpens = opens;
        Player::nest().SetNestType(1, "swChip", 2);
        Player::gameListener().EmitEvent(GameEventType::RefreshNestNow, {std::any(1)});
        ASSERT_EQ(Node(1).type(), "swChip");
        // Until the prize pictures are loaded the plain chip stands in.
        EXPECT_EQ(swIcon(), GameUi::NestNode::kPlainChipUrl);
        Tap(Node(1));
        EXPECT_EQ(scene_->dialogs, std::vector<std::string>{"SwChip2"});
        EXPECT_EQ(Player::nest().GetNestSaveData(1).type, opens ? "empty" : "swChip");
        root_->Dispose();
        scene_->dialogs.clear();
    }
    // Loaded only now, because the passes above need the prize picture to be missing. A board
    // opened after this shows the prize's own chip.
    LoadPackage(R"({"name": "fs_real", "items": [
        {"type": "image", "name": "chip_2", "file": "art/sw_chip.png", "width": 120, "height": 120}]})",
                "fs_real");
    Open({4, 0, 0});
    Player::nest().SetNestType(1, "swChip", 2);
    Player::gameListener().EmitEvent(GameEventType::RefreshNestNow, {std::any(1)});
    EXPECT_EQ(swIcon(), chipUrl);
    root_->Dispose();
}

TEST_F(BoardNodeTest, AQuickBoughtCatFliesInFromTheButton) {
    Open({0, 0});
    SetNest(1, "cat", 6);
    // The ids are the nest and the cat. The save already holds the cat, but its icon stays hidden
    // and the nest locked while a single image flies in.
    Player::gameListener().EmitEvent(GameEventType::ShowQuickBuyEffect, {std::any(1), std::any(6)});
    EXPECT_TRUE(Node(1).IsLockDrag);
    EXPECT_FALSE(Node(1).iconLoader()->visible());
    ASSERT_EQ(Node(1).transientCount(), 1);
    EXPECT_EQ(Node(0).transientCount(), 0) << "only the matching nest reacts";
    RunSeconds(0.7);
    EXPECT_EQ(Node(1).transientCount(), 0);
    EXPECT_TRUE(Node(1).iconLoader()->visible());
    EXPECT_EQ(Node(1).CatId, 6);
    EXPECT_EQ(Node(1).type(), "cat");
}

TEST_F(BoardNodeTest, AnUnlockedNestOpensItsDialogThenPlaysTheUnlockEffect) {
    Open({3, 0});
    ASSERT_TRUE(Node(2).visible());
    // Nest 2 showed the plus sign until here. The save is unlocked and the nest put in the lock
    // list before the event, and the end of the effect must take it off that list.
    SetNest(2, "empty", -1);
    Player::nest().Add2LockList(2);
    Player::gameListener().EmitEvent(GameEventType::OnNestUnlock, {std::any(2)});
    // The fake closes this dialog at once, so the effect can be checked without running the clock.
    EXPECT_EQ(scene_->dialogs, std::vector<std::string>{"ObtainNest2"});
    EXPECT_EQ(Node(2).content()->GetController("unlockTips")->selectedPage(), "show");
    EXPECT_EQ(Node(2).content()->GetController("type")->selectedPage(), "empty");
    EXPECT_TRUE(Node(3).visible()) << "the next nest shows its plus sign";
    RunSeconds(2.0);
    EXPECT_EQ(Node(2).content()->GetController("unlockTips")->selectedPage(), "hide");
    EXPECT_FALSE(Player::nest().IsInLockList(2));
}

TEST_F(BoardNodeTest, TheAppearEffectLocksTheCatAndGrowsItsImage) {
    Open({3});
    // Passing true asks for the appear effect: the icon starts at scale 0 with a lock of 0.5 s.
    // After 0.6 s it has reached full size and the lock has run out.
    Node(0).RefreshInfo(true);
    EXPECT_TRUE(Node(0).IsLockDrag);
    EXPECT_FLOAT_EQ(Node(0).lockDragTime, 0.5f);
    EXPECT_FLOAT_EQ(Node(0).iconLoader()->scaleX(), 0.0f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(Node(0).iconLoader()->scaleX(), 1.0f);
    EXPECT_FALSE(Node(0).IsLockDrag);
}

}  // namespace

namespace {

using Mewvale::Testing::BoardTestWorld;

// Covers what follows a merge: the dialog for a cat level reached for the first time.
class BoardMergeFollowUpTest : public BoardTestWorld {};

TEST_F(BoardMergeFollowUpTest, AMergeThatReachesANewLevelOpensItsUnlockDialog) {
    const struct {
        const char* name;
        int maxUnlocked;
        std::vector<std::string> dialogs;
    } cases[] = {
        {"new level", 3, {"UnlockCat4"}},
        {"known level", 9, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open({3, 3});
        // Set after Open and before the drop. The merge gives level 4, which is new when the
        // highest known level is 3 and already known when it is 9.
        Player::cat().SetMaxUnlockCatId(c.maxUnlocked);
        DragTo(0, 1);
        ASSERT_EQ(Level(1), 4);
        // A merge may also unlock a nest; only the cat dialogs matter here.
        std::vector<std::string> catDialogs;
        // Finding the prefix at position 0 marks a nest dialog, which is left out of the
        // comparison.
        for (const auto& d : scene_->dialogs)
            if (d.rfind("ObtainNest", 0) != 0) catDialogs.push_back(d);
        EXPECT_EQ(catDialogs, c.dialogs);
        // Lets the merge animation finish before the board is disposed.
        RunSeconds(1.0);
        root_->Dispose();
    }
}

}  // namespace
