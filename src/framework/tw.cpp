/*
 * Creates animation actions for UI elements and keeps a registry of the tweens they start. The
 * factory functions only build action objects; RunTween applies one to an element and files the
 * resulting tween under the element's address. A tween that is killed takes itself off the list
 * through its kill hook, while leaving the stage or StopAllTween drops the element's whole entry.
 * The registry is created by the first tween that needs it and deleted when the world is
 * destroyed.
 */
#include "framework/tw.h"

#include <memory>
#include <unordered_map>

#include "framework/TWAlphaTo.h"
#include "framework/TWBezierFromTo.h"
#include "framework/TWCallback.h"
#include "framework/TWDelay.h"
#include "framework/TWMoveBy.h"
#include "framework/TWRemoveSelf.h"
#include "framework/TWScaleBy.h"
#include "framework/TWSequence.h"
#include "framework/TWTextIntFromTo.h"
#include "framework/World.h"
#include "platform/toolkit/GObject.h"
#include "platform/tween/TweenManager.h"

namespace Master::tw {

namespace {

// The running tweens of one element, and the element's stage subscription.
struct Entry {
    // Weak, so the registry does not keep an element alive, and an expired pointer reveals an
    // entry whose element has died.
    std::weak_ptr<Toolkit::GObject> element;
    // Pairs of id and tween in the order they were started, which lets KillEntryTweens walk
    // backwards for latest first.
    std::vector<std::pair<uint64_t, TWTween>> tweens;
    Toolkit::ListenerId stageListener = 0;
};

// The key is a bare address that a new element can occupy after the old one is freed, so RunTween
// checks Entry::element before it reuses an entry.
struct Registry {
    std::unordered_map<const Toolkit::GObject*, Entry> entries;
    // Ids are not reused within one registry, so a hook carrying an old id cannot hit a newer
    // tween of an entry under the same address.
    uint64_t nextId = 1;
};

// Lives from the first RunTween to the end of the world.
Registry* s_registry = nullptr;

// The teardown also sets the pointer back to null, so the next world builds its own registry
// instead of using a deleted one.
Registry& Reg() {
    if (!s_registry) {
        s_registry = new Registry();
        World::AtDestroy([] {
            delete s_registry;
            s_registry = nullptr;
        });
    }
    return *s_registry;
}

// Calls f on the handle the variant holds, if it is a Tweener or a Sequence; at most one of the
// two tests matches.
template <class F>
void Visit(TWTween& tween, F&& f) {
    if (auto* t = std::get_if<Platform::Tweener>(&tween)) f(*t);
    if (auto* s = std::get_if<Platform::Sequence>(&tween)) f(*s);
}

// Kills the tweens of an entry, latest first, without completing them and without their
// kill hooks (which would edit the list being emptied).
void KillEntryTweens(Entry& entry, bool clearCompletion) {
    // The list is moved out first, so the entry is already empty while the handles are being
    // killed.
    auto tweens = std::move(entry.tweens);
    entry.tweens.clear();
    for (auto it = tweens.rbegin(); it != tweens.rend(); ++it) {
        Visit(it->second, [clearCompletion](auto& handle) {
            if (clearCompletion) handle.OnComplete({});
            handle.OnKill({});
            handle.Kill(false);
        });
    }
}

void OnRemovedFromStage(const Toolkit::GObject* key) {
    if (!s_registry) return;
    auto it = s_registry->entries.find(key);
    if (it == s_registry->entries.end()) return;
    // The entry leaves the map before anything is killed, so code reached from the kills finds no
    // entry for this element, and a RunTween from there starts a new one.
    Entry entry = std::move(it->second);
    s_registry->entries.erase(it);
    if (auto element = entry.element.lock()) element->Off(entry.stageListener);
    KillEntryTweens(entry, true);
}

// Runs as the kill hook of one tween. A missing entry or id is simply ignored. An entry whose list
// becomes empty stays in the map with its stage listener, ready for the element's next tween.
void RemoveTween(const Toolkit::GObject* key, uint64_t id) {
    if (!s_registry) return;
    auto it = s_registry->entries.find(key);
    if (it == s_registry->entries.end()) return;
    auto& list = it->second.tweens;
    for (auto t = list.begin(); t != list.end(); ++t) {
        if (t->first == id) {
            list.erase(t);
            return;
        }
    }
}

}  // namespace

TWActionPtr MoveTo(float duration, Platform::Vec2 pos, Ease ease) {
    return std::make_shared<TWMoveTo>(duration, pos, ease);
}
TWActionPtr MoveTo(float duration, float x, float y, Ease ease) {
    return std::make_shared<TWMoveTo>(duration, Platform::Vec2{x, y}, ease);
}
TWActionPtr MoveBy(float duration, float x, float y, Ease ease) {
    return std::make_shared<TWMoveBy>(duration, Platform::Vec2{x, y}, ease);
}
TWActionPtr ScaleTo(float duration, float scale, Ease ease) {
    return std::make_shared<TWScaleTo>(duration, Platform::Vec2{scale, scale}, ease);
}
TWActionPtr ScaleBy(float duration, float scale, Ease ease) {
    return std::make_shared<TWScaleBy>(duration, Platform::Vec2{scale, scale}, ease);
}
TWActionPtr AlphaTo(float duration, float alpha, Ease) {
    return std::make_shared<TWAlphaTo>(duration, alpha);
}
TWActionPtr BezierFromTo(float duration, float fromX, float fromY, float toX, float toY,
                         float length1, float height1, float length2, float height2, int dir) {
    return std::make_shared<TWBezierFromTo>(duration, fromX, fromY, toX, toY, length1, height1,
                                            length2, height2, dir);
}
TWActionPtr TextIntFromTo(float duration, int64_t fromValue, int64_t toValue, int numberMode,
                          std::string prefix, std::string suffix, Ease ease) {
    return std::make_shared<TWTextIntFromTo>(duration, fromValue, toValue, numberMode,
                                             std::move(prefix), std::move(suffix), ease);
}
TWActionPtr Delay(float duration) {
    return std::make_shared<TWDelay>(duration);
}
TWActionPtr Callback(std::function<void()> callback) {
    return std::make_shared<TWCallback>(0.0f, std::move(callback));
}
TWActionPtr Callback(float duration, std::function<void()> callback) {
    return std::make_shared<TWCallback>(duration, std::move(callback));
}
TWActionPtr RemoveSelf(float duration) {
    return std::make_shared<TWRemoveSelf>(duration);
}
TWActionPtr Sequence(std::vector<TWActionPtr> actions) {
    return std::make_shared<TWSequence>(std::move(actions));
}

Platform::Tween RunTween(Toolkit::GObject& target, const TWActionPtr& action) {
    if (!action) return {};
    TWTween tween = action->ApplyTween(target);
    // Taken now because tween itself is moved into the registry below; this is the handle the
    // caller gets back.
    Platform::Tween base = BaseOf(tween);
    // A tween that is not active is returned unregistered, so it creates neither an entry nor a
    // stage listener.
    if (!base.IsActive()) return base;

    auto& reg = Reg();
    auto [it, fresh] = reg.entries.try_emplace(&target);
    Entry& entry = it->second;
    if (!fresh && entry.element.expired()) {
        // An element that died off the stage left its entry; its tweens are orphans.
        KillEntryTweens(entry, true);
        entry = Entry{};
        fresh = true;
    }
    if (fresh) {
        // The target has to be owned by a shared_ptr. Otherwise this pointer is empty, and the
        // next RunTween would take the entry for a dead element's and kill its tweens.
        entry.element = target.weak_from_this();
        const Toolkit::GObject* key = &target;
        entry.stageListener = target.On(
            Toolkit::EventType::RemovedFromStage,
            [key](Toolkit::EventContext&) { OnRemovedFromStage(key); }, &reg);
    }
    uint64_t id = reg.nextId++;
    // The hook holds the address and id rather than an iterator or reference, since erasing from
    // the list shifts its elements and the entry itself may be gone by then. With tweens 4, 5 and
    // 6 listed, killing 5 leaves 4 and 6, and both hooks still find their own.
    Visit(tween, [key = &target, id](auto& handle) {
        handle.OnKill([key, id] { RemoveTween(key, id); });
    });
    entry.tweens.emplace_back(id, std::move(tween));
    return base;
}

void StopAllTween(Toolkit::GObject& target) {
    if (s_registry) {
        auto it = s_registry->entries.find(&target);
        if (it != s_registry->entries.end()) {
            // Taken out of the map before the kills, as in OnRemovedFromStage. The listener goes
            // too, so a later RunTween subscribes afresh.
            Entry entry = std::move(it->second);
            s_registry->entries.erase(it);
            target.Off(entry.stageListener);
            KillEntryTweens(entry, false);
        }
    }
    // Tweens made elsewhere with the element as target (the toolkit's own, views' own).
    if (auto* manager = Platform::TweenManager::Current()) manager->Kill(&target, false);
}

// Counts one per registered RunTween call, not per action: a Sequence of three actions adds 1. An
// element without an entry gives 0.
int RegisteredTweenCount(const Toolkit::GObject& target) {
    if (!s_registry) return 0;
    auto it = s_registry->entries.find(&target);
    return it == s_registry->entries.end() ? 0 : static_cast<int>(it->second.tweens.size());
}

}  // namespace Master::tw
