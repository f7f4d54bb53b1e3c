#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/toolkit/GComponent.h"

namespace Master {

// A screen-sized layer above every dialog (sorting order 1000) for toasts and flying reward
// effects, with named sub-layers made on first use. Touches pass through it.
class STopUILayer : public Toolkit::GComponent {
  public:
    static constexpr int kSortingOrder = 1000;

    // Made on first use and added to the stage.
    static STopUILayer& instance();
    static bool HasInstance();

    // The named sub-layer, made on first use: screen-sized and passing touches through.
    Toolkit::GComponent* GetLayer(std::string_view layerName);
    Toolkit::GComponent* operator[](std::string_view layerName) { return GetLayer(layerName); }
    Toolkit::GComponent* SetLayerOrder(std::string_view layerName, int order);

    STopUILayer();

  private:
    std::map<std::string, std::shared_ptr<Toolkit::GComponent>, std::less<>> _layers;
};

}  // namespace Master
