/*
 * Turns a row's stage events into paired subscribe and unsubscribe calls, with one flag preventing
 * doubles.
 */
#include "ui/StageListener.h"

#include <utility>

#include "platform/toolkit/EventContext.h"
#include "platform/toolkit/GObject.h"

namespace GameUi {

// Only registers the events; a row already on the stage needs its own Listen call.
void StageListener::Attach(Toolkit::GObject& row, Hooks hooks) {
    _hooks = std::move(hooks);
    row.On(
        Toolkit::EventType::RemovedFromStage, [this](Toolkit::EventContext&) { Stop(); }, this);
    row.On(
        Toolkit::EventType::AddedToStage,
        [this](Toolkit::EventContext&) {
            if (_listening || !_hooks.ready || !_hooks.ready()) return;
            Listen();
            // Redraws even if subscribing failed, after Listen so no change slips between.
            if (_hooks.refresh) _hooks.refresh();
        },
        this);
}

void StageListener::Listen() {
    if (_listening || !_hooks.subscribe) return;
    _listening = _hooks.subscribe();
}

void StageListener::Stop() {
    if (!_listening) return;
    _listening = false;
    if (_hooks.unsubscribe) _hooks.unsubscribe();
}

}  // namespace GameUi
