#pragma once

#include <string>
#include <vector>

#include "framework/Rect.h"
#include "platform/engine/RenderTypes.h"
#include "platform/toolkit/GComponent.h"

namespace GameUi {

class BoardScene;
class NestNode;

// The merge board ("ui://main/合成区"): one NestNode per nest slot, the layout by nest count,
// and the drop rules that turn a drag into a model request.
class MergeLayer : public Toolkit::GComponent {
  public:
    static constexpr const char* kUrl = "ui://main/合成区";
    static constexpr const char* logTag = "MergeLayer";

    // Makes the board's package items build as MergeLayer and NestNode.
    static void BindResources();

    ~MergeLayer() override;

    void Init(BoardScene* scene);
    void UpdateNestList(bool isInit);
    NestNode* GetNestNode(int nestId) const;
    const std::vector<NestNode*>& nestNodes() const { return nestNodeList; }
    BoardScene* scene() const { return _mainSceneUi; }

    void OnNestNodeDragBegin(NestNode& node);
    void OnNestNodeDragEnd(NestNode& fromNode, Toolkit::GObject& dragPhantom);
    void ShowMergeTips(NestNode& fromNode);
    int CheckHitTargetNestId(const Toolkit::GObject& dragIcon) const;
    bool IsDragToRecycle(const Toolkit::GObject& dragIcon) const;
    bool DragToMerge(int from, int to);
    bool DragToSwitch(int from, int to);
    bool DragToEmptyNest(int from, int to);
    bool DragToRecycle(int from);
    Master::Rect CreateLocalRect(const Toolkit::GObject& element) const;
    void ShowFlyText(Platform::Vec2 point, const std::string& text);

    void Dispose() override;

  private:
    static bool IsGuidingFirstMerge();
    void HideAllMergeTips();

    std::vector<NestNode*> nestNodeList;
    BoardScene* _mainSceneUi = nullptr;
};

}  // namespace GameUi
