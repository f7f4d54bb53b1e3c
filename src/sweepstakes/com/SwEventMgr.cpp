/*
 * Keeps event callbacks grouped by owner and calls the ones that match a pushed event. Both kinds
 * of callback end up in the same item type and the same list, and PushEvent works on a copy of the
 * matching items while checking the live list before each call. Owners are compared by address
 * only and never dereferenced, so each must remove itself before it is destroyed.
 */
#include "sweepstakes/com/SwEventMgr.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <sstream>

#include "framework/Util.h"
#include "sweepstakes/com/SwUtil.h"

namespace Real::com {
namespace {

std::string OwnerText(const void* owner) {
    std::ostringstream out;
    out << owner;
    return out.str();
}

}  // namespace

void SwEventMgr::AddListener(const void* owner, SwEventType type, RealCallBack callback) {
    // Exactly one of the two callback slots is passed on, and PushEvent uses the filled one to
    // choose how to call.
    Add(owner, SwListenerItem{type, std::move(callback), {}});
}

void SwEventMgr::AddListener(const void* owner, SwEventType type, RealCallBackArgs callback) {
    Add(owner, SwListenerItem{type, {}, std::move(callback)});
}

void SwEventMgr::Add(const void* owner, SwListenerItem item) {
    if (owner == nullptr) return;
    // A linear search through a vector, not a map, because events must reach owners in order of
    // registration. An owner that leaves and registers again goes to the end.
    auto it = std::find_if(_eventDict.begin(), _eventDict.end(),
                           [owner](const auto& entry) { return entry.first == owner; });
    if (it == _eventDict.end()) {
        _eventDict.emplace_back(owner, std::vector<SwListenerItem>{});
        it = std::prev(_eventDict.end());
    }
    it->second.push_back(std::move(item));
}

void SwEventMgr::RemoveListener(const void* owner) {
    auto it = std::find_if(_eventDict.begin(), _eventDict.end(),
                           [owner](const auto& entry) { return entry.first == owner; });
    if (it == _eventDict.end()) return;
    _eventDict.erase(it);
    SwUtil::Log(Tag, "RemoveListener-->" + OwnerText(owner));
}

void SwEventMgr::RemoveAllListener() {
    SwUtil::Log(Tag, "RemoveAllListener");
    _eventDict.clear();
}

bool SwEventMgr::HasOwner(const void* owner) const {
    return std::any_of(_eventDict.begin(), _eventDict.end(),
                       [owner](const auto& entry) { return entry.first == owner; });
}

void SwEventMgr::PushEvent(SwEventType type, const Master::EventArgs& args) {
    // A snapshot, because callbacks may add or remove listeners (a screen closing itself).
    std::vector<std::pair<const void*, SwListenerItem>> calls;
    for (const auto& [owner, items] : _eventDict) {
        for (const auto& item : items) {
            // An empty std::function is skipped here, since calling it would throw.
            if (item._type == type && (item._callback || item._callbackArgs))
                calls.emplace_back(owner, item);
        }
    }
    // The copied items also keep a running callback alive when it removes its own owner, which
    // destroys the stored original.
    for (const auto& [owner, item] : calls) {
        // An owner removed by an earlier callback has been disposed: it hears nothing more.
        if (!HasOwner(owner)) continue;
        // Caught for each call separately, so one failure does not keep the event from later
        // listeners.
        try {
            if (item._callbackArgs) {
                item._callbackArgs(args);
            } else {
                item._callback();
            }
        } catch (const std::exception& e) {
            Master::Util::LogErrorLine(std::string(Tag) + ": PushEvent " +
                                       std::to_string(static_cast<int>(type)) +
                                       " callback failed: " + e.what());
        } catch (...) {
            Master::Util::LogErrorLine(std::string(Tag) + ": PushEvent " +
                                       std::to_string(static_cast<int>(type)) + " callback failed");
        }
    }
}

}  // namespace Real::com
