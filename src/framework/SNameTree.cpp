/*
 * Resolves UI children by name and caches a node per name, so lookups can be chained without null
 * checks. A node holds its object weakly and locks it again on each access. Once the object is
 * gone, views are null, getters give an empty string or false, and setters do nothing.
 */
#include "framework/SNameTree.h"

#include "framework/Util.h"
#include "platform/toolkit/GComponent.h"

namespace Master {

// The weak pointer locks only if a shared_ptr already owns the object; otherwise the tree acts as
// one without an owner.
SNameTree::SNameTree(Toolkit::GObject* owner) {
    if (owner) _owner = owner->weak_from_this();
}

// One shared node stands for all failed lookups. Indexing it logs an error and returns it again:
// with "a" missing, names["a"]["b"] logs once, for the second step, and asObject() is null.
SNameTree& SNameTree::None() {
    static SNameTree none;
    return none;
}

SNameTree& SNameTree::operator[](std::string_view name) {
    // The lock is held for the whole lookup, so com cannot die while its children are searched.
    auto owner = _owner.lock();
    auto* com = owner ? owner->asCom() : nullptr;
    if (!com) {
        Util::LogErrorLine("GTreeNode: not a component:" + (owner ? owner->name() : std::string()));
        return None();
    }
    if (!_children) _children = std::make_unique<decltype(_children)::element_type>();
    auto it = _children->find(name);
    if (it != _children->end()) {
        // A cached child still in place is reused; one that left or died is looked up again.
        auto child = it->second->_owner.lock();
        if (child && child->parent() == com && child->name() == name) return *it->second;
        // This destroys the cached node and everything below it. A reference kept from an earlier
        // lookup of the name is then dead, so look names up again instead of storing the result.
        _children->erase(it);
    }
    Toolkit::GObject* child = com->GetChild(name);
    // A miss is not cached, so a child added later is found by the next lookup.
    if (!child) return None();
    auto& tree = (*_children)[std::string(name)];
    tree = std::make_unique<SNameTree>(child);
    return *tree;
}

// The lock ends with this call, so the raw pointer lasts only as long as another owner keeps the
// object. Use it at once and do not store it.
Toolkit::GObject* SNameTree::asObject() const {
    return _owner.lock().get();
}
Toolkit::GImage* SNameTree::asImage() const {
    auto* o = asObject();
    return o ? o->asImage() : nullptr;
}
Toolkit::GComponent* SNameTree::asCom() const {
    auto* o = asObject();
    return o ? o->asCom() : nullptr;
}
Toolkit::GButton* SNameTree::asButton() const {
    auto* o = asObject();
    return o ? o->asButton() : nullptr;
}
Toolkit::GLabel* SNameTree::asLabel() const {
    auto* o = asObject();
    return o ? o->asLabel() : nullptr;
}
Toolkit::GProgressBar* SNameTree::asProgress() const {
    auto* o = asObject();
    return o ? o->asProgress() : nullptr;
}
Toolkit::GSlider* SNameTree::asSlider() const {
    auto* o = asObject();
    return o ? o->asSlider() : nullptr;
}
Toolkit::GTextField* SNameTree::asTextField() const {
    auto* o = asObject();
    return o ? o->asTextField() : nullptr;
}
Toolkit::GRichTextField* SNameTree::asRichTextField() const {
    auto* o = asObject();
    return o ? o->asRichTextField() : nullptr;
}
Toolkit::GTextInput* SNameTree::asTextInput() const {
    auto* o = asObject();
    return o ? o->asTextInput() : nullptr;
}
Toolkit::GLoader* SNameTree::asLoader() const {
    auto* o = asObject();
    return o ? o->asLoader() : nullptr;
}
Toolkit::GList* SNameTree::asList() const {
    auto* o = asObject();
    return o ? o->asList() : nullptr;
}
Toolkit::GGraph* SNameTree::asGraph() const {
    auto* o = asObject();
    return o ? o->asGraph() : nullptr;
}
Toolkit::GGroup* SNameTree::asGroup() const {
    auto* o = asObject();
    return o ? o->asGroup() : nullptr;
}
Toolkit::GMovieClip* SNameTree::asMovieClip() const {
    auto* o = asObject();
    return o ? o->asMovieClip() : nullptr;
}

std::string SNameTree::text() const {
    auto* o = asObject();
    return o ? o->text() : std::string();
}
void SNameTree::SetText(std::string_view text) {
    if (auto* o = asObject()) o->SetText(text);
}
// False means either hidden or absent; valid() tells the two apart. touchable() and grayed()
// answer false for a missing object in the same way.
bool SNameTree::visible() const {
    auto* o = asObject();
    return o && o->visible();
}
void SNameTree::SetVisible(bool visible) {
    if (auto* o = asObject()) o->SetVisible(visible);
}
bool SNameTree::touchable() const {
    auto* o = asObject();
    return o && o->touchable();
}
void SNameTree::SetTouchable(bool touchable) {
    if (auto* o = asObject()) o->SetTouchable(touchable);
}
bool SNameTree::grayed() const {
    auto* o = asObject();
    return o && o->grayed();
}
void SNameTree::SetGrayed(bool grayed) {
    if (auto* o = asObject()) o->SetGrayed(grayed);
}

}  // namespace Master
