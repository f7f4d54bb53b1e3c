/*
 * Runs the board of nests: it lays out the nest nodes and turns a drop into a merge, switch, move
 * or recycle. A drag enters at OnNestNodeDragBegin and ends in OnNestNodeDragEnd, which finds the
 * target by overlap and calls one of the DragTo methods. Those ask the nest presenter to change
 * the data first and touch the nodes only if it succeeds; a false result lets the next choice be
 * tried or sends the cat back. Init must run first, as it fills nestNodeList, which the layout,
 * the lookups and the hit test all read.
 */
#include "ui/MergeLayer.h"

#include <any>
#include <memory>

#include "economy/BigIntUtil.h"
#include "economy/GamePresenter.h"
#include "economy/GuideSteps.h"
#include "economy/NestPresenter.h"
#include "features/rating/EvaluatePresenter.h"
#include "framework/ResultCode.h"
#include "framework/SAudioManager.h"
#include "framework/Util.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "shell/AudioConfig.h"
#include "shell/Player.h"
#include "ui/BoardScene.h"
#include "ui/FlyText.h"
#include "ui/NestNode.h"

namespace GameUi {

using Master::ResultCodes;
using Master::Util;
using Platform::Vec2;

namespace {
constexpr int kRecycleClickIndex = 8;
constexpr float kDesignBoardHeight = 1000.0f;

// Picks the layout page from the number of unlocked nests. The limits sit below the numbers in the
// page names: 8 gives s10, 9 already gives s16, and 16 gives s25.
const char* PageForCount(int count) {
    if (count <= 8) return "s10";
    if (count <= 15) return "s16";
    return "s25";
}
}  // namespace

// Has to run before the board is built from its resource, because Init casts the children to
// NestNode and skips those of another type.
void MergeLayer::BindResources() {
    Toolkit::UIObjectFactory::Bind<MergeLayer>(kUrl);
    Toolkit::UIObjectFactory::Bind<NestNode>(NestNode::kUrl);
}

// Also covers a layer destroyed without Dispose, since the listeners capture this. Player may
// already be gone at shutdown, hence the check.
MergeLayer::~MergeLayer() {
    if (Player::HasInstance()) Player::RemoveAllGameListener(this);
}

// Nodes are set up before the listeners and the first UpdateNestList, which rely on their NestId
// and on the filled list. The scene may be null; later code then skips the dialogs and the recycle
// area.
void MergeLayer::Init(BoardScene* scene) {
    _mainSceneUi = scene;
    nestNodeList.clear();
    for (int n = 0; n < Presenter::NestPresenter::MAX_NEST_COUNT; ++n) {
        auto* node = dynamic_cast<NestNode*>(GetChild("item" + std::to_string(n)));
        if (!node) continue;
        node->Init(n, this);
        nestNodeList.push_back(node);
    }
    auto& events = Player::gameListener();
    events.OnNestUnlock(this, [this](const Master::EventArgs& args) {
        // The exact type test keeps any_cast from throwing; an id sent as another integer type is
        // ignored.
        if (args.empty() || args[0].type() != typeid(int)) return;
        const int nestId = std::any_cast<int>(args[0]);
        // The dialog may close after this layer is gone, so the callback holds a weak reference
        // and checks it before touching any node.
        std::weak_ptr<GObject> weak = shared_from_this();
        auto afterDialog = [weak, nestId] {
            auto self = std::static_pointer_cast<MergeLayer>(weak.lock());
            if (!self || self->disposed()) return;
            self->UpdateNestList(false);
            if (auto* node = self->GetNestNode(nestId)) node->ShowUnlockEffect();
        };
        if (_mainSceneUi)
            _mainSceneUi->OpenObtainNestDialog(nestId, std::move(afterDialog));
        else
            afterDialog();
    });
    events.AutoMerge(this, [this](const Master::EventArgs& args) {
        if (args.size() < 2 || args[0].type() != typeid(int) || args[1].type() != typeid(int))
            return;
        const int from = std::any_cast<int>(args[0]);
        const int to = std::any_cast<int>(args[1]);
        auto* fromNode = GetNestNode(from);
        auto* toNode = GetNestNode(to);
        // A locked node is left alone, so an automatic merge does not cut into whatever holds the
        // lock.
        if (!fromNode || !toNode || fromNode->IsLockDrag || toNode->IsLockDrag) return;
        DragToMerge(from, to);
    });
    UpdateNestList(true);
    On(
        Toolkit::EventType::SizeChanged, [this](Toolkit::EventContext&) { UpdateNestList(false); },
        this);
}

// Copies presenter state onto the nodes. With isInit every node in range reloads its info; later
// calls reload only plus-sign nests, while visibility and position are updated for all of them.
void MergeLayer::UpdateNestList(bool isInit) {
    auto& nest = Player::nest();
    const auto infos = nest.GetNestInfoList();
    const int count = nest.GetUnlockNestCount();
    bool pageChanged = false;
    if (auto* pos = GetController("pos")) {
        const char* page = PageForCount(count);
        // Compared before the page is set, since afterwards the two would always match. The flag
        // limits the scaling below, which multiplies the current y: on a board 1200 high, 500
        // becomes 600, and a second pass over that value would give 720.
        pageChanged = pos->selectedPage() != page;
        pos->SetSelectedPage(page);
    }
    for (auto* node : nestNodeList) {
        if (node->NestId < 0 || node->NestId >= static_cast<int>(infos.size())) continue;
        const auto& info = infos[static_cast<size_t>(node->NestId)];
        node->SetVisible(info.isUnlock || info.isPlusSign);
        if (info.isPlusSign || isInit) node->RefreshInfo(false);
        // The slot positions are drawn for a board of the design height.
        if (pageChanged) node->SetY(node->y() * (height() / kDesignBoardHeight));
        node->RefreshPos();
    }
}

// Looks up by list position, which equals the nest id as long as Init found every earlier item. An
// id out of range gives null, as does any id after Dispose.
NestNode* MergeLayer::GetNestNode(int nestId) const {
    if (nestId < 0 || nestId >= static_cast<int>(nestNodeList.size())) return nullptr;
    return nestNodeList[static_cast<size_t>(nestId)];
}

bool MergeLayer::IsGuidingFirstMerge() {
    return Player::game().guideId() == GuideSteps::kFirstMerge;
}

void MergeLayer::OnNestNodeDragBegin(NestNode& node) {
    // During the first-merge guide the drag shows no tips or recycle area, and the drag-begin
    // event is not sent.
    if (IsGuidingFirstMerge()) return;
    ShowMergeTips(node);
    if (_mainSceneUi) {
        if (auto* area = _mainSceneUi->recycleArea()) area->SetVisible(true);
        if (auto* button = _mainSceneUi->quickBuyButton()) button->SetVisible(false);
    }
    Player::gameListener().EmitEvent(GameEventType::OnNestNodeDragBegin);
}

void MergeLayer::ShowMergeTips(NestNode& fromNode) {
    for (auto* node : nestNodeList)
        if (node != &fromNode && node->type() == Presenter::NestPresenter::Nest_Type_Cat &&
            node->CatId == fromNode.CatId)
            node->ShowMergeTips();
}

void MergeLayer::HideAllMergeTips() {
    for (auto* node : nestNodeList)
        node->HideMergeTips();
}

// Settles a drop. Another nest under the phantom wins over the recycle area, which is tried only
// when the target is none or the starting nest. On a nest the order is merge, switch, move; an
// action that is allowed but then fails falls through to the next, and FlyBack is the last resort.
void MergeLayer::OnNestNodeDragEnd(NestNode& fromNode, GObject& dragPhantom) {
    if (_mainSceneUi) {
        if (auto* area = _mainSceneUi->recycleArea()) area->SetVisible(false);
        if (auto* button = _mainSceneUi->quickBuyButton()) button->SetVisible(true);
    }
    const int from = fromNode.NestId;
    const int to = CheckHitTargetNestId(dragPhantom);
    Util::LogDebug(logTag, "OnNestNodeDragEnd", "fromNestId=" + std::to_string(from),
                   "toNestId=" + std::to_string(to));
    if (to == -1 || to == from) {
        // The area was hidden above, but this test looks only at its rectangle, so the drop still
        // counts.
        if (IsDragToRecycle(dragPhantom) && DragToRecycle(from)) {
            Master::SAudioManager::PlayUISound(AudioConfig::recycle());
            if (_mainSceneUi) _mainSceneUi->ReportClick(kRecycleClickIndex);
        } else {
            fromNode.FlyBack();
        }
    } else {
        auto& nest = Player::nest();
        if (ResultCodes::IsOk(nest.AllowMerge(from, to)) && DragToMerge(from, to)) {
            Master::SAudioManager::PlayUISound(AudioConfig::mergeSuccess());
        } else if (ResultCodes::IsOk(nest.AllowSwitch(from, to)) && DragToSwitch(from, to)) {
        } else if (ResultCodes::IsOk(nest.AllowMoveToEmptyNest(from, to)) &&
                   DragToEmptyNest(from, to)) {
        } else {
            fromNode.FlyBack();
        }
    }
    HideAllMergeTips();
}

// Both sides of an overlap test go through here, so they share this layer's coordinates.
Master::Rect MergeLayer::CreateLocalRect(const GObject& element) const {
    // The box as drawn: the local origin is already the top-left corner whatever the pivot,
    // and the transform carries any anchor and scale.
    const Platform::FRect box =
        element.TransformRect({0, 0, element.width(), element.height()}, this);
    return {box.x, box.y, box.w, box.h};
}

// Returns the visible, unlocked nest that the icon covers most, or -1 if it covers none. The
// starting nest competes too: with 3000 over it and 2500 over a neighbour, the result is the start
// and no merge is tried.
int MergeLayer::CheckHitTargetNestId(const GObject& dragIcon) const {
    const Master::Rect iconRect = CreateLocalRect(dragIcon);
    int best = -1;
    double bestArea = 0;
    for (auto* node : nestNodeList) {
        if (node == &dragIcon || !node->visible() || !node->IsUnlock()) continue;
        const double area = Util::CalRectOverlapArea(iconRect, CreateLocalRect(*node));
        // Strictly larger: on a tie the earlier nest keeps the drop.
        if (area > bestArea) {
            bestArea = area;
            best = node->NestId;
        }
    }
    return best;
}

// Any overlap above zero is enough; merely touching edges is not.
bool MergeLayer::IsDragToRecycle(const GObject& dragIcon) const {
    auto* area = _mainSceneUi ? _mainSceneUi->recycleArea() : nullptr;
    if (!area) return false;
    return Util::CalRectOverlapArea(CreateLocalRect(dragIcon), CreateLocalRect(*area)) > 0;
}

// Shared by drops and the AutoMerge event. On failure the nodes are left as they were, so the drop
// code can still try something else.
bool MergeLayer::DragToMerge(int from, int to) {
    auto* fromNode = GetNestNode(from);
    auto* toNode = GetNestNode(to);
    if (!fromNode || !toNode) return false;
    const auto result = Player::nest().OnMerge(from, to, false);
    if (ResultCodes::IsFailed(result.Code)) {
        Util::LogDebug(logTag, "DragToMerge Failed,", ResultCodes::Name(result.Code));
        return false;
    }
    fromNode->RefreshInfo(false);
    fromNode->HidePhantom();
    toNode->ShowMergeAnim(result.OldCatId);
    if (!_mainSceneUi) return true;
    // A newly unlocked cat takes priority: its dialog opens and the merge-cash dialog is not
    // considered for this merge.
    if (result.IsNewUnlock) {
        const int newCatId = result.NewCatId;
        BoardScene* scene = _mainSceneUi;
        std::weak_ptr<GObject> weak = shared_from_this();
        scene->OpenUnlockCatDialog(newCatId, [weak, scene, newCatId] {
            // Runs on close and opens at most one follow-up, with the achievements guide ahead of
            // the rating dialog.
            if (weak.expired()) return;
            if (Player::game().AllowShowAchieveGuide())
                scene->OpenGuideDialog(GuideSteps::kOpenAchievements);
            else if (Player::evaluate().AllShowEvaluate(1, newCatId))
                scene->OpenEvaluateDialog(1);
        });
    } else if (Player::game().AllowShowMergeCashDialog()) {
        _mainSceneUi->OpenMergeCashDialog(result.NewCatId);
    }
    return true;
}

// The data is already swapped when the animations start. Only the starting node's animation gets a
// callback, and that one refreshes both nodes, through weak references because either may be gone
// by then.
bool MergeLayer::DragToSwitch(int from, int to) {
    auto* fromNode = GetNestNode(from);
    auto* toNode = GetNestNode(to);
    if (!fromNode || !toNode) return false;
    const auto result = Player::nest().OnSwitch(from, to);
    if (ResultCodes::IsFailed(result.Code)) {
        Util::LogDebug(logTag, "DragToSwitch Failed,", ResultCodes::Name(result.Code));
        return false;
    }
    toNode->ShowSwitchAnim(*fromNode, {});
    std::weak_ptr<GObject> weakFrom = fromNode->shared_from_this();
    std::weak_ptr<GObject> weakTo = toNode->shared_from_this();
    fromNode->ShowSwitchAnim(*toNode, [weakFrom, weakTo] {
        for (const auto& weak : {weakFrom, weakTo})
            if (auto node = std::static_pointer_cast<NestNode>(weak.lock());
                node && !node->disposed())
                node->RefreshInfo(false);
    });
    return true;
}

bool MergeLayer::DragToEmptyNest(int from, int to) {
    auto* fromNode = GetNestNode(from);
    auto* toNode = GetNestNode(to);
    if (!fromNode || !toNode) return false;
    const auto result = Player::nest().OnMoveToEmptyNest(from, to);
    if (ResultCodes::IsFailed(result.Code)) {
        Util::LogDebug(logTag, "DragToEmptyNest Failed,", ResultCodes::Name(result.Code));
        return false;
    }
    fromNode->RefreshInfo(false);
    fromNode->HidePhantom();
    toNode->RefreshInfo(false);
    toNode->ShowMoveToEmptyAnim(*fromNode);
    return true;
}

bool MergeLayer::DragToRecycle(int from) {
    auto* fromNode = GetNestNode(from);
    if (!fromNode) return false;
    // Recycling is refused during the first-merge guide, so the cats needed for it stay on the
    // board; the caller then flies the cat back.
    if (IsGuidingFirstMerge()) {
        Util::LogDebug(logTag, "Recycle Failed, is guiding 1001");
        return false;
    }
    const auto result = Player::nest().OnRecycle(from);
    if (ResultCodes::IsFailed(result.Code)) {
        Util::LogDebug(logTag, "Recycle Failed", ResultCodes::Name(result.Code));
        return false;
    }
    fromNode->HidePhantom();
    fromNode->RefreshInfo(false);
    auto* area = _mainSceneUi ? _mainSceneUi->recycleArea() : nullptr;
    // A zero payout shows no text. Otherwise it starts at the middle of the area's top edge, so a
    // width of 120 gives x 60 before conversion to layer coordinates.
    if (!result.Gold.isZero() && area) {
        const Vec2 top = area->TransformPoint({area->width() / 2, 0}, this);
        ShowFlyText(top, "+" + BigIntUtil::ToShowStr(result.Gold));
    }
    return true;
}

void MergeLayer::ShowFlyText(Vec2 point, const std::string& text) {
    if (auto label = FlyText::Create(*this))
        FlyText::Play(*label, point, text, FlyText::End::Remove);
}

// A second call returns at once. Listeners go first so that no game event reaches a layer being
// torn down, and the list is cleared before the base class disposes, so no node pointers are left
// in it.
void MergeLayer::Dispose() {
    if (disposed()) return;
    if (Player::HasInstance()) Player::RemoveAllGameListener(this);
    nestNodeList.clear();
    Toolkit::GComponent::Dispose();
}

}  // namespace GameUi
