#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Toolkit {
class GComponent;
class GObject;
}  // namespace Toolkit

namespace App {

// The roots scenario targets start from: named screens ("Gallery"; the game adds "Main" and
// "Loading") and the class names of the dialogs SDialogManager has open (their content).
class ScopeTable {
  public:
    using Resolver = std::function<Toolkit::GComponent*()>;

    // A later registration of the same name replaces the earlier one.
    void Register(std::string name, Resolver resolver);
    void Unregister(std::string_view name);

    // The root of `scope`, or null with the reason in `why`.
    Toolkit::GComponent* Resolve(std::string_view scope, std::string& why) const;
    std::vector<std::string> names() const;

    // The element at `path` under `root`: dotted parts, each a child's name or `#N`, the N-th
    // child from 0 in the order the parent holds them (a list's rows, which have no names).
    // A loader's part steps into its content. Null with the reason in `why`.
    static Toolkit::GObject* FindChild(Toolkit::GComponent& root, std::string_view path,
                                       std::string& why);

  private:
    std::map<std::string, Resolver, std::less<>> scopes_;
};

}  // namespace App
