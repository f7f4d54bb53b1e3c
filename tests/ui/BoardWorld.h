#pragma once

#include "economy/NestPresenter.h"
#include "economy/records/NestDataItem.h"
#include "platform/toolkit/GObject.h"
#include "platform/toolkit/GRoot.h"
#include "shell/Player.h"
#include "ui/MergeLayer.h"
#include "ui/NestNode.h"

namespace Mewvale::Testing {

// What the board and the main-scene test worlds share over their own world: the board's nodes,
// the levels saved in the nests and a finger that drags a cat. What differs is the world, where
// its board is and how long a drag waits once the finger lifts (`dragSettle_`).
template <class World>
class BoardWorld : public World {
  protected:
    // The board of the scene on the stage.
    virtual GameUi::MergeLayer* board() const = 0;

    GameUi::NestNode& Node(int id) { return *board()->GetNestNode(id); }
    static int Level(int id) {
        const auto& n = Player::nest().GetNestSaveData(id);
        return n.type == "cat" ? n.catId : 0;
    }
    static Platform::Vec2 Centre(const Toolkit::GObject& o) {
        return o.LocalToGlobal({o.width() / 2, o.height() / 2});
    }
    // Presses the nest's centre, moves the finger to `to` (stage) and lifts it there.
    void Drag(int from, Platform::Vec2 to) {
        const Platform::Vec2 start = Centre(Node(from));
        auto& stage = *this->stage_;
        stage.TouchBegin(0, start);
        stage.TouchMove(0, {(start.x + to.x) / 2, (start.y + to.y) / 2});
        stage.TouchMove(0, to);
        stage.TouchEnd(0, to);
        if (dragSettle_ > 0) this->RunSeconds(dragSettle_);
    }
    void DragTo(int from, int to) { Drag(from, Centre(Node(to))); }

    // Game time run after a drag, so that its animations end.
    double dragSettle_ = 0;
};

}  // namespace Mewvale::Testing
