#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/Listeners.h"

namespace Toolkit {

class GComponent;

// Named pages of a component. Selecting a page makes the component's children follow it
// through their gears and then tells the controller's listeners (a Changed event whose sender
// is the component).
class Controller {
  public:
    Controller(GComponent* owner, std::string name, std::vector<std::string> pages, int selected);

    const std::string& name() const { return name_; }
    GComponent* owner() const { return owner_; }
    const std::vector<std::string>& pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    bool HasPage(std::string_view page) const { return GetPageIndex(page) >= 0; }
    int GetPageIndex(std::string_view page) const;
    std::string_view GetPageName(int index) const;

    int selectedIndex() const { return selected_; }
    std::string_view selectedPage() const { return GetPageName(selected_); }
    int previousIndex() const { return previous_; }
    std::string_view previousPage() const { return GetPageName(previous_); }
    // An index out of range or an unknown page is logged and changes nothing.
    void SetSelectedIndex(int index);
    bool SetSelectedPage(std::string_view page);

    ListenerId OnChanged(EventCallback callback, const void* owner = nullptr);
    void Off(ListenerId id) { listeners_.Remove(id); }
    void OffOwner(const void* owner) { listeners_.RemoveOwner(owner); }
    void ClearListeners() { listeners_.Clear(); }

  private:
    GComponent* owner_;
    std::string name_;
    std::vector<std::string> pages_;
    int selected_ = 0;
    int previous_ = -1;
    Listeners listeners_;
};

}  // namespace Toolkit
