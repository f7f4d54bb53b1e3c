/*
 * Finds the UI object that a scope name and a child path stand for, and puts the reason into words
 * when there is none. Resolve gives the root, trying registered names before open dialogs;
 * FindChild walks down from a root one dotted part at a time. The table keeps resolvers, not
 * objects, and asks them anew on each call, so a screen may come and go while its name stays
 * registered.
 */
#include "app/ScopeTable.h"

#include <charconv>

#include "framework/SDialogManager.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GLoader.h"

namespace App {

namespace {

// The component whose children the next part names: the object itself or a loader's content.
Toolkit::GComponent* ChildrenOf(Toolkit::GObject& object) {
    // Null means that nothing can lie below the object: it is neither a component nor a loader
    // with a component in it.
    if (Toolkit::GComponent* com = object.asCom()) return com;
    Toolkit::GLoader* loader = object.asLoader();
    return loader != nullptr ? loader->component() : nullptr;
}

}  // namespace

void ScopeTable::Register(std::string name, Resolver resolver) {
    scopes_[std::move(name)] = std::move(resolver);
}

void ScopeTable::Unregister(std::string_view name) {
    // The map's transparent comparison lets find take a string_view without making a string. An
    // unknown name is ignored.
    if (auto it = scopes_.find(name); it != scopes_.end()) scopes_.erase(it);
}

Toolkit::GComponent* ScopeTable::Resolve(std::string_view scope, std::string& why) const {
    // A registered name settles the matter: if its resolver gives null, a dialog of the same name
    // is not tried.
    if (auto it = scopes_.find(scope); it != scopes_.end()) {
        if (Toolkit::GComponent* root = it->second()) return root;
        why = std::string(scope) + " is not shown";
        return nullptr;
    }
    // A closing dialog has left the manager: it takes no more taps.
    if (Master::SDialog* dialog = Master::SDialogManager::instance().GetDialog(scope)) {
        if (Toolkit::GComponent* content = dialog->contentPane()) return content;
    }
    std::string known;
    for (const auto& name : names())
        known += (known.empty() ? "" : ", ") + name;
    why = "no screen or open dialog '" + std::string(scope) + "' (screens: " + known + ")";
    return nullptr;
}

Toolkit::GObject* ScopeTable::FindChild(Toolkit::GComponent& root, std::string_view path,
                                        std::string& why) {
    Toolkit::GComponent* current = &root;
    Toolkit::GObject* found = nullptr;
    std::string_view rest = path;
    std::string_view done;
    while (true) {
        const size_t dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        const std::string where = done.empty() ? "" : " of '" + std::string(done) + "'";
        // Tested only when a further part follows, so a path may end at an object without children
        // but not go on below it.
        if (current == nullptr) {
            why = "'" + std::string(done) + "' has no children";
            return nullptr;
        }
        // A '#' at the start always means a number, so a child whose name begins with '#' can only
        // be reached by its position.
        if (!part.empty() && part[0] == '#') {
            int index = -1;
            const char* first = part.data() + 1;
            const char* last = part.data() + part.size();
            const auto res = std::from_chars(first, last, index);
            // Each test stops a different slip: a bare "#" has no digits, "#2a" leaves a rest, and
            // from_chars reads "#-1" as a valid negative number.
            if (first == last || res.ec != std::errc() || res.ptr != last || index < 0) {
                why = "'" + std::string(part) + "' is not a child number (#0, #1, ...)";
                return nullptr;
            }
            const int count = current->numChildren();
            if (index >= count) {
                why = "no child " + std::string(part) + where + " (it has " +
                      std::to_string(count) + (count == 1 ? " child)" : " children)");
                return nullptr;
            }
            found = current->GetChildAt(index);
        } else {
            // An empty part, as in "a..b" or after a final dot, is refused without asking the
            // component.
            found = part.empty() ? nullptr : current->GetChild(part);
            if (found == nullptr) {
                why = "no child '" + std::string(path) + "'";
                return nullptr;
            }
        }
        if (dot == std::string_view::npos) return found;
        // Extends the walked prefix by the part and, after the first, its dot. For "list.#2.icon"
        // the length is 4 for "list", then 4 + 1 + 2 = 7 for "list.#2".
        done = path.substr(0, done.size() + (done.empty() ? 0 : 1) + part.size());
        rest.remove_prefix(dot + 1);
        current = ChildrenOf(*found);
    }
}

std::vector<std::string> ScopeTable::names() const {
    std::vector<std::string> out;
    // The map is sorted, so the names come out in the same order whatever the order of
    // registration.
    for (const auto& [name, resolver] : scopes_)
        out.push_back(name);
    return out;
}

}  // namespace App
