#pragma once

#include <vector>

#include "economy/NestPresenter.h"
#include "economy/records/NestDataItem.h"
#include "shell/Player.h"

namespace Mewvale::Testing {

// Straight into the save: nests 0..count-1 unlocked with the given levels (0 = empty), the
// rest locked and empty.
inline void SetBoardLevels(const std::vector<int>& levels) {
    auto& nest = Player::nest();
    for (int id = 0; id < Presenter::NestPresenter::MAX_NEST_COUNT; ++id) {
        auto& n = nest.GetNestSaveData(id);
        const bool used = id < static_cast<int>(levels.size());
        n.isUnlock = used;
        const int level = used ? levels[static_cast<size_t>(id)] : 0;
        n.type = level > 0 ? "cat" : "empty";
        n.catId = level > 0 ? level : -1;
    }
}

}  // namespace Mewvale::Testing
