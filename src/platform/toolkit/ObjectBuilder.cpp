/*
 * Turns package data into live objects: images and clips directly, components through
 * CreateComponent and Build. Build first sets up the component's own fields and controllers, then
 * makes the children, and only then links them to groups, relations and gears, since those links
 * need the other parts to exist. CreateChild makes one child by its type, then applies its
 * placement and its overrides. A part that cannot be made comes back as null, and Build leaves it
 * out and carries on. buildDepth is shared by all builds in progress and limits how deep they
 * nest.
 */
#include "platform/toolkit/ObjectBuilder.h"

#include "platform/engine/Log.h"
#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GGroup.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GLabel.h"
#include "platform/toolkit/GList.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GMovieClip.h"
#include "platform/toolkit/GProgressBar.h"
#include "platform/toolkit/GRichTextField.h"
#include "platform/toolkit/GSlider.h"
#include "platform/toolkit/GTextInput.h"
#include "platform/toolkit/Gear.h"
#include "platform/toolkit/PackageItem.h"
#include "platform/toolkit/Relations.h"
#include "platform/toolkit/Transition.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"

namespace Toolkit {
namespace {

// A component that contains itself (directly or through others) would never end.
int buildDepth = 0;
// Up to 32 component builds may be open inside one another; the next one is refused. This also
// holds for a deep nest that does not contain itself.
constexpr int kMaxDepth = 32;

}  // namespace

GObjectPtr ObjectBuilder::Create(const PackageItem& item) {
    switch (item.type) {
        case ItemType::Image: {
            auto image = std::make_shared<GImage>();
            image->SetItem(&item);
            image->SetSize(item.width, item.height);
            // initSize_ starts as the item's own size. When the image is placed as a child,
            // ApplyCommon replaces it with the placed size.
            image->initSize_ = {item.width, item.height};
            image->SetName(item.name);
            return image;
        }
        case ItemType::MovieClip: {
            auto clip = std::make_shared<GMovieClip>();
            clip->SetItem(&item);
            clip->SetSize(item.width, item.height);
            clip->initSize_ = {item.width, item.height};
            clip->SetName(item.name);
            return clip;
        }
        case ItemType::Component:
            return CreateComponent(item);
        // Other item types have no object to show, so the caller must be ready for null.
        default:
            return nullptr;
    }
}

GObjectPtr ObjectBuilder::CreateComponent(const PackageItem& item) {
    if (buildDepth >= kMaxDepth) {
        Platform::Log::Error("ui: " + item.url + " contains itself; not built");
        // The null reaches the enclosing Build as a child that could not be made, so the outer
        // levels still finish.
        return nullptr;
    }
    std::shared_ptr<GComponent> com = UIObjectFactory::CreateBound(item.url);
    const ObjectType extension = item.component->extension;
    if (com != nullptr) {
        // A plain Component extension accepts any bound class, while the others need the matching
        // cast to succeed. A misfit is only reported: the bound object is still built.
        const bool fits = extension == ObjectType::Component ||
                          (extension == ObjectType::Button && com->asButton() != nullptr) ||
                          (extension == ObjectType::Label && com->asLabel() != nullptr) ||
                          (extension == ObjectType::ProgressBar && com->asProgress() != nullptr) ||
                          (extension == ObjectType::Slider && com->asSlider() != nullptr);
        if (!fits) {
            Platform::Log::Warning("ui: the class bound to " + item.url +
                                   " lacks the item's extension; it works as a plain component");
        }
    } else {
        switch (extension) {
            case ObjectType::Button:
                com = std::make_shared<GButton>();
                break;
            case ObjectType::Label:
                com = std::make_shared<GLabel>();
                break;
            case ObjectType::ProgressBar:
                com = std::make_shared<GProgressBar>();
                break;
            case ObjectType::Slider:
                com = std::make_shared<GSlider>();
                break;
            default:
                com = std::make_shared<GComponent>();
                break;
        }
    }
    // The depth is raised only while this component is being built, so siblings do not add up: ten
    // children on one level all start from the same depth.
    ++buildDepth;
    Build(*com, item);
    --buildDepth;
    return com;
}

void ObjectBuilder::Build(GComponent& com, const PackageItem& item) {
    const ComponentData& data = *item.component;
    // The component keeps a pointer to the item, not a copy, so the item must outlive it.
    com.packageItem_ = &item;
    com.SetName(item.name);
    com.width_ = item.width;
    com.height_ = item.height;
    com.initSize_ = {item.width, item.height};
    com.opaque_ = data.opaque;
    com.clip_ = data.clip;
    if (data.scroll.direction != ScrollDirection::None) com.SetupScroll(data.scroll);
    // Controllers come before the children because the second pass looks them up by name for the
    // gears.
    for (const auto& c : data.controllers)
        com.AddController(c.name, c.pages, c.selected);
    // A child that cannot be made (a missing package) is left out, and logged.
    std::vector<std::pair<const ChildData*, GObject*>> made;
    made.reserve(data.children.size());
    for (const auto& childData : data.children) {
        GObjectPtr child = CreateChild(childData);
        if (child == nullptr) {
            Platform::Log::Warning("ui: " + item.url + ": child '" + childData.name +
                                   "' could not be made");
            continue;
        }
        // The raw pointer is taken before the move below empties child. It stays usable in the
        // second pass because com holds the object from then on.
        made.emplace_back(&childData, child.get());
        com.AddChild(std::move(child));
    }
    // Second pass: links between children and to controllers.
    for (const auto& [childDataPtr, childPtr] : made) {
        const ChildData& childData = *childDataPtr;
        GObject& child = *childPtr;
        if (!childData.group.empty()) {
            // A group may be listed after its members, so the lookup waits until all children are
            // added. A name that matches nothing, or something other than a group, leaves the
            // child ungrouped.
            if (GObject* group = com.GetChild(childData.group); group && group->asGroup()) {
                child.SetGroup(group->asGroup());
            }
        }
        for (const auto& rel : childData.relations)
            child.relations().Add(rel.kind, rel.percent);
        for (const auto& gearData : childData.gears) {
            Controller* controller = com.GetController(gearData.controller);
            if (controller == nullptr) continue;
            // The child already has its placement and overrides, so a gear made here captures them
            // as the fallback for pages without a value.
            child.EnsureGear(gearData.slot, *controller).Setup(gearData);
        }
        // The controllers got their selected pages before these gears existed, so the child is
        // told now, after all its gears are set up, and takes on the state for those pages.
        for (const auto& controller : com.controllers_)
            child.HandleControllerChanged(*controller);
    }
    for (const auto& t : data.transitions)
        com.AddTransition(t);
    // The extension and OnConstruct run last, so they find controllers, children, gears and
    // transitions in place.
    com.ConstructExtension(data);
    com.boundsChanged_ = true;
    com.OnConstruct();
}

void ObjectBuilder::ApplyCommon(GObject& o, const ChildData& d) {
    o.SetName(d.name);
    if (d.width || d.height) {
        // A missing side keeps the object's present size: a 60 by 40 object given only width 100
        // becomes 100 by 40.
        o.SetSize(d.width.value_or(o.width()), d.height.value_or(o.height()));
    }
    // Read after the resize, so the initial size is the placed one and not the item's own.
    o.initSize_ = {o.width(), o.height()};
    o.SetXY(d.x, d.y);
    o.SetPivot(d.pivotX, d.pivotY, d.anchor);
    o.SetScale(d.scaleX, d.scaleY);
    o.SetRotation(d.rotation);
    o.SetAlpha(d.alpha);
    o.SetVisible(d.visible);
    o.SetTouchable(d.touchable);
    o.SetGrayed(d.grayed);
    o.SetSortingOrder(d.sortingOrder);
}

// Changes only what the data gives; an absent optional leaves the object's own content. List items
// come through here too, without ApplyCommon.
void ObjectBuilder::ApplyOverrides(GObject& o, const ChildData& d) {
    if (d.title) o.SetText(*d.title);
    if (d.icon) o.SetIcon(*d.icon);
    if (GComponent* com = o.asCom()) {
        // These controllers belong to the child component itself and exist since its own Build.
        // The child's gears follow the controllers of its parent instead.
        for (const auto& [name, page] : d.controllerPages) {
            Controller* controller = com->GetController(name);
            if (controller == nullptr) {
                Platform::Log::Warning("ui: " + o.resourceURL() + " has no controller '" + name +
                                       "'");
                continue;
            }
            controller->SetSelectedPage(page);
        }
    }
    if (d.selected) {
        if (GButton* button = o.asButton()) button->SetSelected(*d.selected);
    }
    if (GProgressBar* bar = o.asProgress()) {
        // The maximum goes first so that the value is set against the new range. The slider below
        // follows the same order and keeps its own minimum.
        if (d.max) bar->SetMax(*d.max);
        if (d.value) bar->SetValue(*d.value);
    }
    if (GSlider* slider = o.asSlider()) {
        if (d.max) slider->SetRange(slider->min(), *d.max);
        if (d.value) slider->SetValue(*d.value);
    }
}

GObjectPtr ObjectBuilder::CreateChild(const ChildData& d) {
    GObjectPtr object;
    switch (d.type) {
        case ObjectType::Image: {
            object = UIPackage::CreateObjectFromURL(d.src);
            // Covers both a source that could not be made and one that is not an image. The first
            // ends at the null check after the switch; the second is kept, without colour and
            // flip.
            if (GImage* image = object ? object->asImage() : nullptr) {
                if (d.color) image->SetColor(*d.color);
                image->SetFlip(d.flip);
            }
            break;
        }
        case ObjectType::MovieClip: {
            object = UIPackage::CreateObjectFromURL(d.src);
            if (GMovieClip* clip = object ? object->asMovieClip() : nullptr) {
                if (d.color) clip->SetColor(*d.color);
                clip->SetFrame(d.frame);
                clip->SetPlaying(d.playing);
            }
            break;
        }
        case ObjectType::Graph: {
            auto graph = std::make_shared<GGraph>();
            graph->SetShape(d.graph.shape);
            graph->SetColor(d.graph.fill);
            graph->SetLine(d.graph.lineSize, d.graph.lineColor);
            graph->SetCornerRadius(d.graph.cornerRadius);
            object = graph;
            break;
        }
        case ObjectType::Text:
        case ObjectType::RichText: {
            auto text = d.type == ObjectType::Text ? std::make_shared<GTextField>()
                                                   : std::make_shared<GRichTextField>();
            // Size first: wrapping text lays out at its width.
            if (d.width || d.height) text->SetSize(d.width.value_or(0), d.height.value_or(0));
            // A side missing from the data is 0 at this point. ApplyCommon sets the size again
            // later and keeps for that side whatever the text has by then.
            text->Setup(d.text);
            object = text;
            break;
        }
        case ObjectType::InputText: {
            auto input = std::make_shared<GTextInput>();
            if (d.width || d.height) input->SetSize(d.width.value_or(0), d.height.value_or(0));
            input->Setup(d.text);
            // Both calls read the same data: Setup does the part shared with plain text, and
            // SetupInput the part that belongs to input.
            input->SetupInput(d.text);
            object = input;
            break;
        }
        case ObjectType::Loader: {
            auto loader = std::make_shared<GLoader>();
            if (d.width || d.height) loader->SetSize(d.width.value_or(0), d.height.value_or(0));
            loader->Setup(d.loader);
            if (d.color) loader->SetColor(*d.color);
            object = loader;
            break;
        }
        case ObjectType::Group:
            object = std::make_shared<GGroup>();
            break;
        case ObjectType::List: {
            auto list = std::make_shared<GList>();
            if (d.width || d.height) list->SetSize(d.width.value_or(0), d.height.value_or(0));
            if (d.scroll.direction != ScrollDirection::None) list->SetupScroll(d.scroll);
            list->SetupList(d.list);
            for (const auto& itemData : d.items) {
                GObject* item = list->AddItemFromPool(itemData.src);
                // An item that cannot be made is skipped, and the rest of the list is still
                // filled.
                if (item == nullptr) continue;
                if (!itemData.name.empty()) item->SetName(itemData.name);
                // Items get their overrides but not the position, size and other placement that
                // ApplyCommon gives a child.
                ApplyOverrides(*item, itemData);
            }
            // The count matters only when no items are listed: none listed and numItems = 5 asks
            // for 5, while 3 listed items with numItems = 5 stay as listed.
            if (d.items.empty() && d.list.numItems > 0) list->SetNumItems(d.list.numItems);
            object = list;
            break;
        }
        default: {
            object = UIPackage::CreateObjectFromURL(d.src);
            // The remaining types must yield a component. Anything else is dropped here and
            // reported by Build as a child that could not be made.
            if (object != nullptr && object->asCom() == nullptr) object.reset();
            break;
        }
    }
    if (object == nullptr) return nullptr;
    ApplyCommon(*object, d);
    // The flag can only turn clipping on; when it is false, the component keeps the setting from
    // its own item.
    if (GComponent* com = object->asCom(); com != nullptr && d.clip) com->SetClipChildren(true);
    ApplyOverrides(*object, d);
    return object;
}

}  // namespace Toolkit
