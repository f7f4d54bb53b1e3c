#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/RenderTypes.h"
#include "platform/toolkit/Ease.h"
#include "platform/toolkit/GObject.h"
#include "platform/toolkit/ObjectType.h"
#include "platform/toolkit/UITypes.h"

namespace Toolkit {

class UIPackage;

// The parsed, validated content of a package. Objects are built from these records; the JSON
// is read once, at load (see docs/ui-packages.md for the fields).

struct TextData {
    std::string text;
    std::string font;  // a font name or a "ui://pkg/font" item; empty = the default font
    int size = 24;
    Platform::Color color{0, 0, 0, 255};
    bool bold = false;
    int outline = 0;
    Platform::Color outlineColor{0, 0, 0, 255};
    TextAlign align = TextAlign::Left;
    VertAlign vAlign = VertAlign::Top;
    AutoSize autoSize = AutoSize::Both;
    bool singleLine = false;
    bool templateVars = false;
    float lineSpacing = 3;
    // Input text only.
    std::string prompt;
    int maxLength = 0;
    std::string restrict;
    bool password = false;
};

struct GraphData {
    GraphShape shape = GraphShape::Rect;
    Platform::Color fill{255, 255, 255, 255};
    float lineSize = 0;
    Platform::Color lineColor{0, 0, 0, 255};
    float cornerRadius = 0;
};

struct LoaderData {
    std::string url;
    FillMode fill = FillMode::None;
    TextAlign align = TextAlign::Left;
    VertAlign vAlign = VertAlign::Top;
    bool autoSize = false;
};

struct ListData {
    ListLayout layout = ListLayout::SingleColumn;
    float lineGap = 0;
    float columnGap = 0;
    int lineCount = 0;    // rows of a flow-vertical list, 0 = as many as fit
    int columnCount = 0;  // columns of a flow-horizontal list, 0 = as many as fit
    std::string defaultItem;
    SelectionMode selection = SelectionMode::Single;
    bool isVirtual = false;
    bool autoResizeItem = true;
    // Items made at creation from the default item (or their own "src"), with overrides.
    int numItems = 0;
};

struct ScrollData {
    ScrollDirection direction = ScrollDirection::None;
    bool bounce = true;
    bool inertia = true;
};

struct GearValueData {
    std::string page;
    std::optional<float> x, y, width, height, scaleX, scaleY, alpha, rotation;
    std::optional<bool> grayed, touchable;
    std::optional<std::string> text, icon;
    std::optional<Platform::Color> color;
};

struct GearData {
    GObject::GearSlot slot = GObject::GearDisplay;
    std::string controller;
    std::vector<std::string> pages;  // display gear: pages where the object shows
    std::vector<GearValueData> values;
    // Position, size and look changes may animate.
    bool tween = false;
    float duration = 0.3f;
    Ease::Type ease = Ease::QuadOut;
};

struct RelationData {
    RelationKind kind = RelationKind::LeftLeft;
    bool percent = false;
};

struct ChildData {
    ObjectType type = ObjectType::Image;
    std::string name;
    std::string src;  // "ui://pkg/item" of an image, movie clip or component
    float x = 0, y = 0;
    std::optional<float> width, height;
    float pivotX = 0, pivotY = 0;
    bool anchor = false;
    float scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true, touchable = true, grayed = false;
    int sortingOrder = 0;
    std::string group;
    std::vector<RelationData> relations;
    std::vector<GearData> gears;

    TextData text;
    GraphData graph;
    std::optional<Platform::Color> color;  // image / movie clip tint
    FlipType flip = FlipType::None;
    LoaderData loader;
    bool playing = true;
    int frame = 0;
    ListData list;
    ScrollData scroll;
    bool clip = false;
    // Overrides of a component child (and of list items).
    std::optional<std::string> title, icon;
    std::optional<bool> selected;
    std::optional<float> value, max;
    std::vector<std::pair<std::string, std::string>> controllerPages;
    std::vector<ChildData> items;  // list items
};

struct ControllerData {
    std::string name;
    std::vector<std::string> pages;
    int selected = 0;
};

struct TransitionItemData {
    float time = 0;
    std::string target;  // child name; empty = the component itself
    TransitionProp prop = TransitionProp::XY;
    float duration = 0;  // 0 = set the value at `time`
    float start[2] = {0, 0};
    float end[2] = {0, 0};
    // XY and Size may leave one axis alone.
    bool hasStart[2] = {true, true};
    bool hasEnd[2] = {true, true};
    Ease::Type ease = Ease::QuadOut;
    std::string sound;  // Sound items: "ui://pkg/sound"
};

struct TransitionData {
    std::string name;
    bool autoPlay = false;
    int autoPlayTimes = 1;  // -1 = forever
    float autoPlayDelay = 0;
    std::vector<TransitionItemData> items;
};

struct ButtonData {
    ButtonMode mode = ButtonMode::Common;
    std::string sound;
    float soundVolume = 1;
    std::string title, selectedTitle, icon, selectedIcon;
    bool changeStateOnClick = true;
    std::string relatedController, relatedPage;
    float downScale = 1;  // > 1 scales the button while pressed
};

struct ProgressData {
    float min = 0, max = 100, value = 50;
    ProgressTitle titleType = ProgressTitle::Percent;
    bool reverse = false;
    bool wholeNumbers = false;  // sliders
    bool clickToChange = true;  // sliders
};

struct ComponentData {
    ObjectType extension = ObjectType::Component;
    bool opaque = true;
    bool clip = false;
    ScrollData scroll;
    std::vector<ControllerData> controllers;
    std::vector<ChildData> children;
    std::vector<TransitionData> transitions;
    ButtonData button;
    ProgressData progress;
};

struct FrameData {
    std::string file;
    float delay = 0;  // added to the clip's interval for this frame
};

enum class ItemType { Image, MovieClip, Sound, Font, Component };

struct PackageItem {
    ItemType type = ItemType::Image;
    std::string name;
    std::string url;  // "ui://pkg/name"
    UIPackage* owner = nullptr;
    float width = 0, height = 0;
    // Images and sounds: the file in the resources folder.
    std::string file;
    std::optional<Platform::FRect> scale9;
    // Movie clips.
    std::vector<FrameData> frames;
    float interval = 0.1f;
    float repeatDelay = 0;
    bool loop = true;
    // Sounds.
    float volume = 1;
    // Fonts: the rasterizer's font name and the defaults of text using this font.
    std::string face;
    std::optional<int> fontSize;
    std::optional<Platform::Color> fontColor;
    // Components.
    std::shared_ptr<ComponentData> component;
};

}  // namespace Toolkit
