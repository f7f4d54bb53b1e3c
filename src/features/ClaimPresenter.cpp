/*
 * Keeps claim progress in a saved map and moves it from "undo" to "complete" as actions are
 * counted. BindSave must run first: it sets the option and data that the other methods share, and
 * AddIfMissing and MarkChanged use them unchecked. Lookups reach the right map through the member
 * pointer in kRow, so one set of bodies serves both record types. A count changes its item in
 * place, emits completion if the target was just reached, then marks the save dirty and emits the
 * change.
 */
#include "features/ClaimPresenter.h"

#include <algorithm>

#include "economy/records/AchievementData.h"
#include "economy/records/TaskData.h"
#include "framework/Util.h"

namespace Presenter {

// What one kind of progress has of its own.
template <class TData, class TItem>
struct ClaimPresenter<TData, TItem>::Row {
    const char* name;                       // the presenter's class name, its log tag
    std::map<int32_t, TItem> TData::*dict;  // id -> progress, in the saved record
    const char* completeLog;                // logged with the id when a target is reached
    const char* countLog;                   // logged with the id after every count
    bool logProgress;                       // the count's log adds the count and the target
};

using Tasks = ClaimPresenter<SaveData::TaskData, SaveData::TaskDataItem>;
using Achievements = ClaimPresenter<SaveData::AchievementData, SaveData::AchievementDataItem>;

// Both specializations must stand before the code that uses kRow, such as the constructor, which
// hands the name to the base class.
template <>
const Tasks::Row Tasks::kRow = {
    "TaskPresenter", &SaveData::TaskData::taskDict,
    "OnTaskAction task complete, taskId=", "OnTaskAction, taskId=", true};
template <>
const Achievements::Row Achievements::kRow = {
    "AchievementPresenter", &SaveData::AchievementData::achieveDict,
    "OnAchieveAction 成就完成, achieveId=", "OnAchieveAction, achieveId=", false};

template <class TData, class TItem>
ClaimPresenter<TData, TItem>::ClaimPresenter() : SPresenter(kRow.name) {}

template <class TData, class TItem>
const TItem* ClaimPresenter<TData, TItem>::GetSaveDataItem(int32_t id) const {
    return FindItem(id);
}

template <class TData, class TItem>
int32_t ClaimPresenter<TData, TItem>::GetCompleteCount() const {
    if (_data == nullptr) return 0;
    const auto& dict = _data->*kRow.dict;
    return static_cast<int32_t>(std::count_if(dict.begin(), dict.end(), [](const auto& entry) {
        return entry.second.state == STATE_COMPLETE;
    }));
}

template <class TData, class TItem>
void ClaimPresenter<TData, TItem>::BindSave(Master::SDataOption<TData>* option) {
    _option = option;
    _data = option->data();
}

template <class TData, class TItem>
bool ClaimPresenter<TData, TItem>::AddIfMissing(int32_t id) {
    // emplace leaves an existing entry as it is, so saved progress is not reset.
    return (_data->*kRow.dict).emplace(id, TItem{}).second;
}

template <class TData, class TItem>
TItem* ClaimPresenter<TData, TItem>::FindItem(int32_t id) const {
    if (_data == nullptr) return nullptr;
    auto& dict = _data->*kRow.dict;
    auto it = dict.find(id);
    // The pointer leads into the map itself, so writes through it change the saved record; adding
    // other ids does not invalidate it.
    return it == dict.end() ? nullptr : &it->second;
}

template <class TData, class TItem>
TItem* ClaimPresenter<TData, TItem>::FindClaimable(int32_t id) const {
    TItem* item = FindItem(id);
    return item != nullptr && item->state == STATE_COMPLETE ? item : nullptr;
}

template <class TData, class TItem>
void ClaimPresenter<TData, TItem>::CountAction(int32_t id, TItem& item,
                                               std::optional<int32_t> target) {
    item.finishCount += 1;
    // The check for "undo" limits completion to one event per star: with a target of 10, the tenth
    // count completes it and the eleventh only raises finishCount.
    if (target && item.finishCount >= *target && item.state == STATE_UNDO) {
        item.state = STATE_COMPLETE;
        if (Master::Util::IsLog) LogDebug(kRow.completeLog, id);
        EmitComplete();
    }
    if (Master::Util::IsLog) {
        if (kRow.logProgress)
            LogDebug(kRow.countLog, id, "finishCount=", item.finishCount, "/", target.value_or(-1));
        else
            LogDebug(kRow.countLog, id);
    }
    MarkChanged();
}

template <class TData, class TItem>
void ClaimPresenter<TData, TItem>::MarkChanged() {
    _option->SetDirty();
    EmitChanged();
}

// The bodies are visible only here, so a further record type needs its own instantiation and its
// own row.
template class ClaimPresenter<SaveData::TaskData, SaveData::TaskDataItem>;
template class ClaimPresenter<SaveData::AchievementData, SaveData::AchievementDataItem>;

}  // namespace Presenter
