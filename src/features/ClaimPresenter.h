#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "framework/SDataOption.h"
#include "framework/SPresenter.h"

namespace Presenter {

// What the daily tasks and the achievements share: progress saved by id that counts actions
// and is "undo" until its target is reached, "complete" until its reward is claimed, then
// "done" (or, for an achievement, "undo" again for its next star). Every count marks the save
// and tells the listeners; reaching a target tells them too. What differs between the two is
// their row of the table in ClaimPresenter.cpp, the events they emit and how they claim.
template <class TData, class TItem>
class ClaimPresenter : public Master::SPresenter {
  public:
    static constexpr const char* STATE_UNDO = "undo";
    static constexpr const char* STATE_COMPLETE = "complete";
    static constexpr const char* STATE_DONE = "done";

    // Null for an id that is not saved.
    const TItem* GetSaveDataItem(int32_t id) const;
    int32_t GetCompleteCount() const;

  protected:
    ClaimPresenter();

    virtual void EmitChanged() = 0;
    virtual void EmitComplete() = 0;

    void BindSave(Master::SDataOption<TData>* option);
    // Adds fresh progress for an id that has none; true when it was added.
    bool AddIfMissing(int32_t id);
    TItem* FindItem(int32_t id) const;
    // The saved progress when it waits to be claimed, else null.
    TItem* FindClaimable(int32_t id) const;
    // One more action, whatever the state; without a target the progress never completes.
    void CountAction(int32_t id, TItem& item, std::optional<int32_t> target);
    // Marks the save dirty and emits the change.
    void MarkChanged();

    // The count shown against the target; a target of 0 or less shows a full bar.
    template <class TBean>
    static void SetProgress(TBean& bean, int32_t shown, int32_t target) {
        bean.progressValue =
            target > 0 ? static_cast<float>(shown) * 100.0f / static_cast<float>(target) : 100.0f;
        bean.progressStr = std::to_string(shown) + "/" + std::to_string(target);
    }

    Master::SDataOption<TData>* _option = nullptr;
    TData* _data = nullptr;

  private:
    struct Row;
    static const Row kRow;
};

}  // namespace Presenter
