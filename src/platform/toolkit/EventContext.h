#pragma once

#include <string_view>

#include "platform/engine/RenderTypes.h"

namespace Toolkit {

class GObject;

enum class EventType {
    TouchBegin,
    TouchMove,
    TouchEnd,
    Click,
    AddedToStage,
    RemovedFromStage,
    SizeChanged,
    PositionChanged,
    KeyDown,
    // A value changed by the user: controller page, slider, input text.
    Changed,
    // A button's selected state changed.
    StatusChanged,
    FocusIn,
    FocusOut,
    // Enter pressed in an input text.
    Submit,
    Scroll,
    ScrollEnd,
    // On a list: `data` is the clicked item.
    ClickItem,
    // A movie clip reached the end of its play settings.
    PlayEnd,
    // The mouse wheel turned over the object; bubbles up until a scrolling pane takes it.
    MouseWheel,
    Count
};

// What a listener receives. Touch events bubble from the object hit up through its parents;
// StopPropagation ends the bubbling after the current object. A touch is captured by the
// objects it began on: its move and end events go to them wherever the finger goes.
struct EventContext {
    EventType type = EventType::Click;
    // The object whose listener runs now.
    GObject* sender = nullptr;
    // The object the event started at.
    GObject* initiator = nullptr;
    int touchId = -1;
    // Stage (design) coordinates of the touch (of the mouse pointer for MouseWheel).
    Platform::Vec2 position{};
    int key = 0;
    // MouseWheel: notches turned; positive y brings what lies further down into view.
    Platform::Vec2 wheel{};
    std::string_view text;
    GObject* data = nullptr;

    void StopPropagation() { stopped = true; }

    bool stopped = false;
};

}  // namespace Toolkit
