#pragma once

#include "platform/toolkit/GObject.h"

namespace Toolkit {

class GComponent;
struct ChildData;
struct PackageItem;

// Makes objects from package items: a component's controllers, children (with their gears,
// relations and groups), transitions and extension, then its OnConstruct.
class ObjectBuilder {
  public:
    static GObjectPtr Create(const PackageItem& item);

  private:
    static GObjectPtr CreateComponent(const PackageItem& item);
    static void Build(GComponent& com, const PackageItem& item);
    static GObjectPtr CreateChild(const ChildData& data);
    static void ApplyCommon(GObject& object, const ChildData& data);
    static void ApplyOverrides(GObject& object, const ChildData& data);
};

}  // namespace Toolkit
