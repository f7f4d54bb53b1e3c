/*
 * Keeps one shared top layer and the named sub-layers inside it, both built on first request. The
 * layer lives in a function-local static until the world's teardown disposes of it. A later
 * request then builds a new one and registers its teardown again.
 */
#include "framework/STopUILayer.h"

#include "framework/World.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/Relations.h"

namespace Master {

namespace {
std::shared_ptr<STopUILayer>& Instance() {
    static std::shared_ptr<STopUILayer> layer;
    return layer;
}
}  // namespace

STopUILayer::STopUILayer() {
    SetName("UITopLayer");
    SetSortingOrder(kSortingOrder);
    SetOpaque(false);
}

STopUILayer& STopUILayer::instance() {
    auto& layer = Instance();
    if (!layer) {
        layer = std::make_shared<STopUILayer>();
        if (auto* root = Toolkit::GRoot::instance()) {
            layer->SetSize(root->width(), root->height());
            root->AddChild(layer);
        } else {
            layer->SetSize(Toolkit::GRoot::kDesignWidth, Toolkit::GRoot::kDesignHeight);
        }
        layer->relations().Add(Toolkit::RelationKind::Size);
        World::AtDestroy([] {
            // Disposed before the reset, because dropping this reference alone would not end a
            // layer that others still hold.
            if (auto& l = Instance()) l->Dispose();
            Instance().reset();
        });
    }
    return *layer;
}

bool STopUILayer::HasInstance() {
    // Asks without creating, unlike instance().
    return Instance() != nullptr;
}

Toolkit::GComponent* STopUILayer::GetLayer(std::string_view layerName) {
    // The map's transparent comparison takes the view directly, so a string is built only for a
    // new layer.
    auto it = _layers.find(layerName);
    if (it != _layers.end()) return it->second.get();
    auto layer = std::make_shared<Toolkit::GComponent>();
    layer->SetName(std::string(layerName));
    layer->SetSize(width(), height());
    layer->SetOpaque(false);
    AddChild(layer);
    layer->relations().Add(Toolkit::RelationKind::Size);
    _layers.emplace(std::string(layerName), layer);
    // The pointer is borrowed: _layers keeps the owning reference.
    return layer.get();
}

Toolkit::GComponent* STopUILayer::SetLayerOrder(std::string_view layerName, int order) {
    // Creates the layer when it is missing, so an order can be set before anything is shown in it.
    auto* layer = GetLayer(layerName);
    layer->SetSortingOrder(order);
    return layer;
}

}  // namespace Master
