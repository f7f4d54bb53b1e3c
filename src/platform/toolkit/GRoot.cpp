/*
 * Drives the UI tree's update and drawing from its top, and turns touch, wheel, key and text input
 * into events. TouchBegin gives a finger a slot and records the chain of objects under it; later
 * moves and the end go to that same chain until EndTouch frees the slot. Keys and text go to the
 * focused object, which TouchBegin and SetFocus choose. A modal layer, made on first use, can be
 * placed beneath a chosen child.
 */
#include "platform/toolkit/GRoot.h"

#include <cmath>

#include "platform/engine/Renderer.h"
#include "platform/toolkit/DrawContext.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GTextInput.h"
#include "platform/toolkit/Relations.h"
#include "platform/toolkit/ShapeCache.h"
#include "platform/toolkit/UIContext.h"

namespace Toolkit {

GRoot::GRoot(Platform::Renderer* renderer, Platform::TextRasterizer* rasterizer,
             Platform::Vec2 size)
    : renderer_(renderer), rasterizer_(rasterizer) {
    name_ = "GRoot";
    width_ = size.x;
    height_ = size.y;
    initSize_ = size;
    opaque_ = false;
    // Reserved up front, so chains of up to 32 objects need no allocation during input.
    for (auto& touch : touches_)
        touch.chain.reserve(32);
    held_.reserve(32);
    instance_ = this;
    UIContext::SetRenderer(renderer);
    UIContext::SetRasterizer(rasterizer);
    SetOnStage(true);
}

GRoot::~GRoot() {
    // Shared pointers are cleared only if they still belong to this root, so those set by a newer
    // root stay.
    if (instance_ == this) instance_ = nullptr;
    if (UIContext::renderer() == renderer_) UIContext::SetRenderer(nullptr);
    if (UIContext::rasterizer() == rasterizer_) UIContext::SetRasterizer(nullptr);
}

void GRoot::Update(float dt) {
    time_ += dt;
    Advance(dt);
}

void GRoot::Draw() {
    if (renderer_ == nullptr) return;
    DrawContext context(*renderer_, rasterizer_);
    // The cache is kept between frames, while the DrawContext is built anew for each.
    if (shapes_ == nullptr) shapes_ = std::make_unique<ShapeCache>(*renderer_);
    context.SetShapes(shapes_.get());
    GObject::Draw(context, Matrix2D{}, 1.0f, false);
}

GObject* GRoot::ObjectUnderPoint(Platform::Vec2 position) {
    GObject* hit = HitTest(position);
    // A hit on the root itself means that no object lies there.
    return hit == this ? nullptr : hit;
}

GRoot::Touch* GRoot::FindTouch(int touchId) {
    for (auto& touch : touches_) {
        if (touch.id == touchId) return &touch;
    }
    return nullptr;
}

bool GRoot::IsTouchActive(int touchId) const {
    for (const auto& touch : touches_) {
        if (touch.id == touchId) return true;
    }
    return false;
}

int GRoot::activeTouchCount() const {
    int count = 0;
    for (const auto& touch : touches_)
        count += touch.id >= 0 ? 1 : 0;
    return count;
}

void GRoot::SendAlongChain(Touch& touch, EventType type, size_t from, GObject* initiator) {
    // Hold every object first: a listener may dispose any of them. A touch sent from inside
    // a listener gets a list of its own.
    std::vector<std::shared_ptr<GObject>> nested;
    auto& held = dispatchDepth_ == 0 ? held_ : nested;
    ++dispatchDepth_;
    held.clear();
    // The chain runs from the deepest object to the root, so `from` leaves out the deeper ones.
    for (size_t i = from; i < touch.chain.size(); ++i) {
        if (auto object = touch.chain[i].lock()) held.push_back(std::move(object));
    }
    EventContext context;
    context.type = type;
    context.touchId = touch.id;
    context.position = touch.position;
    context.initiator = initiator;
    for (size_t i = 0; i < held.size() && !context.stopped; ++i) {
        GObject* object = held[i].get();
        // An earlier listener may have disposed this object; the held pointer keeps it valid, but
        // it gets no event.
        if (object->disposed()) continue;
        object->DispatchEvent(context);
    }
    held.clear();
    --dispatchDepth_;
}

void GRoot::TouchBegin(int touchId, Platform::Vec2 position) {
    Touch* touch = FindTouch(touchId);
    // A new finger takes a free slot, while an id already in use restarts its own touch.
    if (touch == nullptr) touch = FindTouch(-1);
    if (touch == nullptr) return;  // more fingers than we track
    touch->id = touchId;
    touch->clickCancelled = false;
    touch->downPosition = position;
    touch->position = position;
    touch->chain.clear();
    GObject* target = HitTest(position);
    // Falling back to the root lets touches on empty space reach its listeners.
    if (target == nullptr) target = this;
    for (GObject* object = target; object != nullptr; object = object->displayParent()) {
        touch->chain.push_back(object->weak_from_this());
    }
    // Touching an input focuses it; touching anything else takes the focus away.
    SetFocus(target->asTextInput() != nullptr ? target : nullptr);
    SendAlongChain(*touch, EventType::TouchBegin, 0, target);
}

void GRoot::TouchMove(int touchId, Platform::Vec2 position) {
    Touch* touch = FindTouch(touchId);
    // Free slots carry id -1, so a negative id could match one and must be turned away.
    if (touch == nullptr || touchId < 0) return;
    touch->position = position;
    const float threshold = UIContext::dragThreshold();
    // Each axis is checked on its own: with a threshold of 10, a move of (8, 8) keeps the click
    // and (11, 0) cancels it. Moving back doesn't restore it.
    if (std::fabs(position.x - touch->downPosition.x) > threshold ||
        std::fabs(position.y - touch->downPosition.y) > threshold) {
        touch->clickCancelled = true;
    }
    GObject* initiator = touch->chain.empty() ? nullptr : touch->chain.front().lock().get();
    SendAlongChain(*touch, EventType::TouchMove, 0, initiator);
}

void GRoot::TouchEnd(int touchId, Platform::Vec2 position) {
    Touch* touch = FindTouch(touchId);
    if (touch == nullptr || touchId < 0) return;
    EndTouch(*touch, position, true);
}

void GRoot::TouchCancel(int touchId) {
    Touch* touch = FindTouch(touchId);
    if (touch == nullptr || touchId < 0) return;
    // A cancelled touch still sends TouchEnd at its last position, but no click.
    EndTouch(*touch, touch->position, false);
}

void GRoot::CancelClick(int touchId) {
    if (Touch* touch = FindTouch(touchId); touch != nullptr && touchId >= 0) {
        touch->clickCancelled = true;
    }
}

void GRoot::EndTouch(Touch& touch, Platform::Vec2 position, bool allowClick) {
    touch.position = position;
    GObject* initiator = touch.chain.empty() ? nullptr : touch.chain.front().lock().get();
    // Sent before clickCancelled is read, so a TouchEnd listener can still call CancelClick.
    SendAlongChain(touch, EventType::TouchEnd, 0, initiator);
    if (allowClick && !touch.clickCancelled) {
        // The click goes to the deepest object of the chain that holds the release point.
        GObject* hit = HitTest(position);
        if (hit == nullptr) hit = this;
        // Finds the first pressed object that is also the release target or one of its display
        // parents. Pressing a button's icon and releasing on its label therefore clicks the
        // button, and the click continues from there to the root.
        for (size_t i = 0; i < touch.chain.size(); ++i) {
            GObject* object = touch.chain[i].lock().get();
            if (object == nullptr) continue;
            bool holds = false;
            for (GObject* p = hit; p != nullptr; p = p->displayParent()) {
                if (p == object) {
                    holds = true;
                    break;
                }
            }
            if (holds) {
                SendAlongChain(touch, EventType::Click, i, object);
                break;
            }
        }
    }
    // Freed only after the last event, so listeners can still use the id and a nested TouchBegin
    // with another id can't take the slot.
    touch.id = -1;
    touch.chain.clear();
}

void GRoot::MouseWheel(Platform::Vec2 position, Platform::Vec2 notches) {
    GObject* target = HitTest(position);
    if (target == nullptr) target = this;
    EventContext context;
    context.type = EventType::MouseWheel;
    context.position = position;
    context.wheel = notches;
    target->BubbleEvent(context);
}

void GRoot::SetFocus(GObject* object) {
    GObject* old = focus();
    if (old == object) return;
    // Stored before the HandleFocus calls, so they already see the new focus. The weak pointer
    // doesn't keep the object alive.
    focus_ = object != nullptr ? object->weak_from_this() : std::weak_ptr<GObject>();
    if (old != nullptr) {
        if (GTextInput* input = old->asTextInput()) input->HandleFocus(false);
    }
    if (object != nullptr) {
        if (GTextInput* input = object->asTextInput()) input->HandleFocus(true);
    }
}

void GRoot::KeyDown(int key) {
    auto target = focus_.lock();
    // A focused object that has left the stage loses the focus, and the key goes to the root
    // instead.
    if (target != nullptr && !target->onStage()) {
        SetFocus(nullptr);
        target.reset();
    }
    if (target != nullptr) {
        // A key the input handles itself sends no KeyDown event.
        if (GTextInput* input = target->asTextInput(); input != nullptr && input->HandleKey(key)) {
            return;
        }
    }
    EventContext context;
    context.type = EventType::KeyDown;
    context.key = key;
    (target != nullptr ? target.get() : static_cast<GObject*>(this))->BubbleEvent(context);
}

void GRoot::TextInput(std::string_view utf8) {
    auto target = focus_.lock();
    // Unlike keys, text has no fallback to the root and is dropped without a focused object on
    // stage.
    if (target == nullptr || !target->onStage()) return;
    if (GTextInput* input = target->asTextInput()) input->InsertText(utf8);
}

GGraph& GRoot::modalLayer() {
    if (modalLayer_ == nullptr) {
        modalLayer_ = std::make_shared<GGraph>();
        modalLayer_->SetName("ModalLayer");
        modalLayer_->DrawRect(width_, height_, 0, {}, modalColor_);
        modalLayer_->relations().Add(RelationKind::Size);
    }
    return *modalLayer_;
}

void GRoot::SetModalLayerColor(Platform::Color color) {
    // Stored first, because modalLayer() may only now create the layer and draws it with this
    // color.
    modalColor_ = color;
    modalLayer().SetColor(color);
}

void GRoot::ShowModalLayer(GObject* above) {
    GGraph& layer = modalLayer();
    layer.SetSize(width_, height_);
    const int index = above != nullptr ? GetChildIndex(above) : -1;
    if (layer.parent() == this) RemoveChild(&layer);
    if (index < 0) {
        AddChild(modalLayer_);
    } else {
        // The index is read again because removing the layer may have shifted it: in [layer, A,
        // B], B moves from 2 to 1, and inserting at 1 gives [A, layer, B].
        AddChildAt(modalLayer_, GetChildIndex(above));
    }
}

void GRoot::HideModalLayer() {
    // modalLayer_ keeps its own reference, so the layer survives removal and can be shown again.
    if (modalLayer_ != nullptr && modalLayer_->parent() == this) RemoveChild(modalLayer_.get());
}

bool GRoot::modalLayerShown() const {
    return modalLayer_ != nullptr && modalLayer_->parent() == this;
}

}  // namespace Toolkit
