#pragma once

#include <cstdint>

#include "framework/SDataOption.h"
#include "framework/SPresenter.h"

namespace SaveData {
struct GameData;
}

namespace Presenter {

// Decides when to ask for a rating; once the player has rated, never again.
class EvaluatePresenter : public Master::SPresenter {
  public:
    // After the unlock-cat dialog of a merge, with the new cat level.
    static constexpr int32_t kEnterNewCatLevel = 1;
    // When the merge-cash dialog closes.
    static constexpr int32_t kEnterMergeCash = 2;
    // The new cat level that asks for a rating.
    static constexpr int32_t kAskAtCatLevel = 6;

    EvaluatePresenter() : SPresenter("EvaluatePresenter") {}

    void OnInit() override;

    // Whether the prompt opens now for this occasion.
    bool AllShowEvaluate(int32_t enterType, int32_t catId) const;
    void SetFinishEvaluate();
    bool hadFinishEvaluate() const;

  private:
    Master::SDataOption<SaveData::GameData>* _option = nullptr;
    SaveData::GameData* _data = nullptr;
};

}  // namespace Presenter
