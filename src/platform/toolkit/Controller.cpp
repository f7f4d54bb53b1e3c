/*
 * Holds which page of a fixed list is selected, by index, and passes each change on. Selection by
 * name is resolved to an index first, so both ways run the same steps: store the indices, let the
 * owner apply the page, then call the listeners.
 */
#include "platform/toolkit/Controller.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/toolkit/GComponent.h"

namespace Toolkit {

Controller::Controller(GComponent* owner, std::string name, std::vector<std::string> pages,
                       int selected)
    : owner_(owner), name_(std::move(name)), pages_(std::move(pages)) {
    // No pages gives -1, which also keeps clamp from getting an upper bound below its lower one;
    // with 3 pages, a start of 7 becomes 2.
    selected_ = pages_.empty() ? -1 : std::clamp(selected, 0, pageCount() - 1);
}

int Controller::GetPageIndex(std::string_view page) const {
    for (int i = 0; i < pageCount(); ++i) {
        if (pages_[i] == page) return i;
    }
    return -1;
}

std::string_view Controller::GetPageName(int index) const {
    if (index < 0 || index >= pageCount()) return {};
    return pages_[index];
}

void Controller::SetSelectedIndex(int index) {
    if (index == selected_) return;
    if (index < 0 || index >= pageCount()) {
        Platform::Log::Warning("ui controller '" + name_ + "': no page index " +
                               std::to_string(index));
        return;
    }
    // Stored before the calls below, so a handler that selects again sees the new page, and asking
    // for the same one returns early.
    previous_ = selected_;
    selected_ = index;
    if (owner_ != nullptr) owner_->ApplyController(*this);
    EventContext context;
    context.type = EventType::Changed;
    context.sender = owner_;
    context.initiator = owner_;
    listeners_.Dispatch(context);
}

bool Controller::SetSelectedPage(std::string_view page) {
    const int index = GetPageIndex(page);
    if (index < 0) {
        Platform::Log::Warning("ui controller '" + name_ + "': no page '" + std::string(page) +
                               "'");
        return false;
    }
    SetSelectedIndex(index);
    return true;
}

ListenerId Controller::OnChanged(EventCallback callback, const void* owner) {
    return listeners_.Add(EventType::Changed, std::move(callback), owner);
}

}  // namespace Toolkit
