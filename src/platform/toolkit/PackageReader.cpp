/*
 * Turns the JSON text of one UI package into a UIPackage, or throws a PackageError that says where
 * the fault lies. Reader fetches single typed values and holds the names used in errors; Parser
 * uses it to fill the item records. Work goes in passes: items are read and their addresses
 * gathered in the package's reference list, then names used inside components are checked, then
 * addresses within the package are resolved. The last pass needs the first one complete, since an
 * item may refer to one listed after it. Addresses of other packages stay in the list.
 */
#include "platform/toolkit/PackageReader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/JsonNesting.h"
#include "platform/toolkit/PackageError.h"
#include "platform/toolkit/RichTextParser.h"
#include "platform/toolkit/UIPackage.h"

namespace Toolkit {
namespace {

using nlohmann::json;

// A list of pairs rather than a map: lookups scan it in order, and Enum prints the allowed names
// in the order written here.
template <class E>
using Names = std::vector<std::pair<const char*, E>>;

// Parsing state: where we are, for error messages.
class Reader {
  public:
    // Read passes the source as the package name too, since the real name is known only after part
    // of the JSON has been read.
    Reader(std::string package, std::string source)
        : package_(std::move(package)), source_(std::move(source)) {}

    // Replaced by Read once the "name" field is known; errors before that point show the source
    // instead.
    std::string package_;
    std::string source_;
    // The item being read or checked, empty for faults of the package itself. Fail puts it in the
    // message and CheckAddress stores it with each reference, so Read must keep it current.
    std::string item_;

    // Never returns. Callers rely on this: they use a pointer, an iterator or a converted value
    // right after the check, without an else branch.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw PackageError(package_, item_, field, problem);
    }

    // An empty path means the top level of an item, so no leading dot is added: "" and "width"
    // give "width", "children[3]" and "src" give "children[3].src".
    static std::string Join(const std::string& path, const char* key) {
        return path.empty() ? std::string(key) : path + "." + key;
    }
    // Indexes in messages count from 0, as in the JSON list: "children" and 3 give "children[3]".
    static std::string Index(const std::string& path, size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

    // An explicit null counts as an absent key, so the fallbacks and the "missing" errors below
    // treat both alike. The pointer refers into the JSON tree and is valid only while that tree
    // lives.
    const json* Get(const json& o, const char* key) const {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return nullptr;
        return &*it;
    }
    // Checks presence only; the type is left to the caller or to the getter called next.
    const json& Require(const json& o, const char* key, const std::string& path) const {
        const json* v = Get(o, key);
        if (v == nullptr) Fail(Join(path, key), "missing");
        return *v;
    }
    // The fallback covers only an absent or null key. A value of the wrong type is an error and
    // never silently becomes the fallback.
    float Num(const json& o, const char* key, const std::string& path, float fallback) const {
        const json* v = Get(o, key);
        if (v == nullptr) return fallback;
        if (!v->is_number()) Fail(Join(path, key), "expected a number");
        // Sizes and positions are floats: a number beyond them would be an infinity.
        const float f = static_cast<float>(v->get<double>());
        // A JSON number is held as a double, so 1e39 parses, yet it lies above the largest float
        // (about 3.4e38) and is refused here.
        if (!std::isfinite(f)) Fail(Join(path, key), "number out of range");
        return f;
    }
    // Tests presence before reading, so an absent number stays distinct from an explicit 0. The 0
    // passed to Num is therefore never the result of a missing key.
    std::optional<float> OptNum(const json& o, const char* key, const std::string& path) const {
        if (Get(o, key) == nullptr) return std::nullopt;
        return Num(o, key, path, 0);
    }
    // Require throws on a missing key first, so the fallback given to Num cannot be reached.
    float ReqNum(const json& o, const char* key, const std::string& path) const {
        Require(o, key, path);
        return Num(o, key, path, 0);
    }
    // Reads a whole number that fits an int. The JSON type decides, not the value: 5 is accepted,
    // while 5.0 is stored as a floating number and refused.
    int Int(const json& o, const char* key, const std::string& path, int fallback) const {
        const json* v = Get(o, key);
        if (v == nullptr) return fallback;
        if (!v->is_number_integer()) Fail(Join(path, key), "expected a whole number");
        // The parser stores non-negative whole numbers as unsigned, so each sign is compared in
        // its own type; reading a huge unsigned value as int64_t could wrap to a negative.
        // 3000000000 takes the unsigned branch, exceeds 2147483647 and is refused before the
        // narrowing get<int>.
        const bool fits = v->is_number_unsigned()
                              ? v->get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)
                              : v->get<int64_t>() >= INT_MIN && v->get<int64_t>() <= INT_MAX;
        if (!fits) Fail(Join(path, key), "whole number out of range");
        return v->get<int>();
    }
    bool Bool(const json& o, const char* key, const std::string& path, bool fallback) const {
        const json* v = Get(o, key);
        if (v == nullptr) return fallback;
        if (!v->is_boolean()) Fail(Join(path, key), "expected true or false");
        return v->get<bool>();
    }
    // Keeps "not given" apart from false, which the overrides and gear values depend on.
    std::optional<bool> OptBool(const json& o, const char* key, const std::string& path) const {
        if (Get(o, key) == nullptr) return std::nullopt;
        return Bool(o, key, path, false);
    }
    // An empty text is accepted and looks the same as an absent key under the default fallback.
    // Use ReqStr where empty is an error, or OptStr where the two must differ.
    std::string Str(const json& o, const char* key, const std::string& path,
                    const std::string& fallback = {}) const {
        const json* v = Get(o, key);
        if (v == nullptr) return fallback;
        if (!v->is_string()) Fail(Join(path, key), "expected a text");
        return v->get<std::string>();
    }
    std::optional<std::string> OptStr(const json& o, const char* key,
                                      const std::string& path) const {
        if (Get(o, key) == nullptr) return std::nullopt;
        return Str(o, key, path);
    }
    // Three checks in turn give three messages: the key is missing, the value is not a text, or
    // the text is empty.
    std::string ReqStr(const json& o, const char* key, const std::string& path) const {
        Require(o, key, path);
        std::string s = Str(o, key, path);
        if (s.empty()) Fail(Join(path, key), "must not be empty");
        return s;
    }
    // An absent colour gives nullopt, but one that is present and cannot be parsed is an error.
    // The type test comes first, as get<std::string> throws a JSON exception on other types.
    std::optional<Platform::Color> OptColor(const json& o, const char* key,
                                            const std::string& path) const {
        const json* v = Get(o, key);
        if (v == nullptr) return std::nullopt;
        Platform::Color c;
        if (!v->is_string() || !RichTextParser::ParseColor(v->get<std::string>(), c)) {
            Fail(Join(path, key), "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        }
        return c;
    }
    // The fallback applies only when the key is absent; a malformed colour has already thrown in
    // OptColor.
    Platform::Color Color(const json& o, const char* key, const std::string& path,
                          Platform::Color fallback) const {
        return OptColor(o, key, path).value_or(fallback);
    }
    // Lets callers loop without a null test: an absent list yields a shared empty one. That one is
    // static because a reference to it is returned and must outlive the call.
    const json& Array(const json& o, const char* key, const std::string& path) const {
        static const json empty = json::array();
        const json* v = Get(o, key);
        if (v == nullptr) return empty;
        if (!v->is_array()) Fail(Join(path, key), "expected a list");
        return *v;
    }
    // Maps a text to an enum value by exact, case-sensitive comparison. Absence gives the
    // fallback, so callers that need the key must also call Require.
    template <class E>
    E Enum(const json& o, const char* key, const std::string& path, E fallback,
           const Names<E>& names) const {
        const json* v = Get(o, key);
        if (v == nullptr) return fallback;
        if (v->is_string()) {
            const std::string s = v->get<std::string>();
            for (const auto& [name, value] : names) {
                if (s == name) return value;
            }
        }
        // Reached for an unknown name and for a value that is not a text; both get the same list,
        // for kScrolls "none, vertical, horizontal, both".
        std::string allowed;
        for (const auto& [name, value] : names)
            allowed += std::string(allowed.empty() ? "" : ", ") + name;
        Fail(Join(path, key), "expected one of: " + allowed);
    }
    // Two numbers; either may be null to leave that axis alone.
    void Pair(const json& v, const std::string& field, float out[2], bool has[2]) const {
        // A single number applies to both axes: 0.5 gives out {0.5, 0.5} and has {true, true}.
        if (v.is_number()) {
            out[0] = out[1] = v.get<float>();
            has[0] = has[1] = true;
            return;
        }
        if (!v.is_array() || v.size() != 2) Fail(field, "expected [a, b] or a number");
        // A null axis gets 0 in out and false in has, so [null, 40] gives {0, 40} and {false,
        // true}. The has flag is what tells that 0 from a written one.
        for (size_t i = 0; i < 2; ++i) {
            has[i] = !v[i].is_null();
            if (has[i] && !v[i].is_number()) Fail(field, "expected numbers");
            out[i] = has[i] ? v[i].get<float>() : 0;
        }
    }
};

// Names allowed as a child's "type". Button, label, progress bar and slider are absent: they are
// components whose "extension" is set, so a child uses "component" for them.
const Names<ObjectType> kChildTypes = {
    {"image", ObjectType::Image},         {"graph", ObjectType::Graph},
    {"text", ObjectType::Text},           {"richtext", ObjectType::RichText},
    {"input", ObjectType::InputText},     {"loader", ObjectType::Loader},
    {"movieclip", ObjectType::MovieClip}, {"component", ObjectType::Component},
    {"list", ObjectType::List},           {"group", ObjectType::Group},
};
const Names<TextAlign> kAligns = {
    {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
const Names<VertAlign> kVAligns = {
    {"top", VertAlign::Top}, {"middle", VertAlign::Middle}, {"bottom", VertAlign::Bottom}};
const Names<AutoSize> kAutoSizes = {{"none", AutoSize::None},
                                    {"both", AutoSize::Both},
                                    {"height", AutoSize::Height},
                                    {"shrink", AutoSize::Shrink}};
const Names<FillMode> kFills = {{"none", FillMode::None},
                                {"scale", FillMode::Scale},
                                {"scaleMatchHeight", FillMode::ScaleMatchHeight},
                                {"scaleMatchWidth", FillMode::ScaleMatchWidth},
                                {"scaleFree", FillMode::ScaleFree},
                                {"scaleNoBorder", FillMode::ScaleNoBorder}};
const Names<FlipType> kFlips = {{"none", FlipType::None},
                                {"horizontal", FlipType::Horizontal},
                                {"vertical", FlipType::Vertical},
                                {"both", FlipType::Both}};
const Names<GraphShape> kShapes = {
    {"none", GraphShape::None}, {"rect", GraphShape::Rect}, {"ellipse", GraphShape::Ellipse}};
const Names<ListLayout> kLayouts = {{"column", ListLayout::SingleColumn},
                                    {"row", ListLayout::SingleRow},
                                    {"flowHorizontal", ListLayout::FlowHorizontal},
                                    {"flowVertical", ListLayout::FlowVertical}};
const Names<SelectionMode> kSelections = {{"none", SelectionMode::None},
                                          {"single", SelectionMode::Single},
                                          {"multiple", SelectionMode::Multiple}};
const Names<ScrollDirection> kScrolls = {{"none", ScrollDirection::None},
                                         {"vertical", ScrollDirection::Vertical},
                                         {"horizontal", ScrollDirection::Horizontal},
                                         {"both", ScrollDirection::Both}};
const Names<ButtonMode> kButtonModes = {
    {"common", ButtonMode::Common}, {"check", ButtonMode::Check}, {"radio", ButtonMode::Radio}};
const Names<ProgressTitle> kTitleTypes = {{"percent", ProgressTitle::Percent},
                                          {"valueAndMax", ProgressTitle::ValueAndMax},
                                          {"value", ProgressTitle::Value},
                                          {"max", ProgressTitle::Max}};
// Values of a component's "extension". "none" maps to the plain Component, which is also the
// result when the key is absent.
const Names<ObjectType> kExtensions = {{"none", ObjectType::Component},
                                       {"button", ObjectType::Button},
                                       {"label", ObjectType::Label},
                                       {"progress", ObjectType::ProgressBar},
                                       {"slider", ObjectType::Slider}};
// Used in both directions: Enum turns a name into a type, and ItemTypeName finds the name again
// for messages. A new ItemType needs an entry here for both.
const Names<ItemType> kItemTypes = {{"image", ItemType::Image},
                                    {"movieclip", ItemType::MovieClip},
                                    {"sound", ItemType::Sound},
                                    {"font", ItemType::Font},
                                    {"component", ItemType::Component}};
// The slot chosen here decides the shape ReadGear expects: a page list for display, texts for text
// and icon, colours for color, and objects for xy, size and look.
const Names<GObject::GearSlot> kGears = {
    {"display", GObject::GearDisplay}, {"xy", GObject::GearXY},     {"size", GObject::GearSize},
    {"look", GObject::GearLook},       {"text", GObject::GearText}, {"icon", GObject::GearIcon},
    {"color", GObject::GearColor}};
const Names<TransitionProp> kProps = {{"xy", TransitionProp::XY},
                                      {"size", TransitionProp::Size},
                                      {"scale", TransitionProp::Scale},
                                      {"alpha", TransitionProp::Alpha},
                                      {"rotation", TransitionProp::Rotation},
                                      {"visible", TransitionProp::Visible},
                                      {"pivot", TransitionProp::Pivot},
                                      {"sound", TransitionProp::Sound}};
// ReadChild searches this table itself instead of calling Enum, because the text may carry a
// trailing '%' that has to be removed first.
const Names<RelationKind> kRelations = {{"left-left", RelationKind::LeftLeft},
                                        {"left-center", RelationKind::LeftCenter},
                                        {"left-right", RelationKind::LeftRight},
                                        {"center-center", RelationKind::CenterCenter},
                                        {"right-left", RelationKind::RightLeft},
                                        {"right-center", RelationKind::RightCenter},
                                        {"right-right", RelationKind::RightRight},
                                        {"rightext-right", RelationKind::RightExtRight},
                                        {"width", RelationKind::Width},
                                        {"top-top", RelationKind::TopTop},
                                        {"top-middle", RelationKind::TopMiddle},
                                        {"top-bottom", RelationKind::TopBottom},
                                        {"middle-middle", RelationKind::MiddleMiddle},
                                        {"bottom-top", RelationKind::BottomTop},
                                        {"bottom-middle", RelationKind::BottomMiddle},
                                        {"bottom-bottom", RelationKind::BottomBottom},
                                        {"bottomext-bottom", RelationKind::BottomExtBottom},
                                        {"height", RelationKind::Height},
                                        {"size", RelationKind::Size}};

// Fills the records from JSON and checks names within a component. It owns nothing: the Reader and
// the reference list belong to Read and must outlive it.
class Parser {
  public:
    Parser(Reader& r, std::vector<UIPackage::Reference>& refs) : r_(r), refs_(refs) {}

    void ReadItem(const json& j, PackageItem& item);
    void CheckComponent(const PackageItem& item);

  private:
    void ReadComponent(const json& j, ComponentData& c);
    // With listItem set, the object is an entry of a list's "items": its type is fixed to
    // Component and its "src" may be left out.
    void ReadChild(const json& j, const std::string& path, ChildData& c, bool listItem);
    void ReadText(const json& j, const std::string& path, TextData& t);
    void ReadGear(const json& j, const std::string& path, GearData& g);
    void ReadTransition(const json& j, const std::string& path, TransitionData& t);
    void ReadScroll(const json& j, const std::string& path, ScrollData& s);
    void CheckChild(const ComponentData& c, const ChildData& child, const std::string& path);
    void CheckAddress(const std::string& url, const std::string& field, ItemType expected,
                      bool anyType);

    Reader& r_;
    std::vector<UIPackage::Reference>& refs_;
};

// Fills the record for one package item. Read has already set its name, url and owner, and has put
// the name in item_ so that errors and references carry it.
void Parser::ReadItem(const json& j, PackageItem& item) {
    if (!j.is_object()) r_.Fail("", "an item must be an object");
    item.type = r_.Enum(j, "type", "", ItemType::Image, kItemTypes);
    // Enum returns Image when the key is absent, so this call is what stops an item without a type
    // from being read as an image.
    r_.Require(j, "type", "");
    // Optional at this point, which is what sounds and fonts get. Images, movie clips and
    // components read both again below as required fields.
    item.width = r_.Num(j, "width", "", 0);
    item.height = r_.Num(j, "height", "", 0);
    switch (item.type) {
        case ItemType::Image:
            item.file = r_.ReqStr(j, "file", "");
            item.width = r_.ReqNum(j, "width", "");
            item.height = r_.ReqNum(j, "height", "");
            if (const json* s9 = r_.Get(j, "scale9")) {
                // The length is checked before the elements, and both before the conversion below,
                // which indexes 0 to 3 directly. An absent "scale9" leaves the optional empty.
                if (!s9->is_array() || s9->size() != 4 ||
                    !std::all_of(s9->begin(), s9->end(),
                                 [](const json& v) { return v.is_number(); })) {
                    r_.Fail("scale9", "expected [x, y, width, height]");
                }
                item.scale9 = Platform::FRect{(*s9)[0].get<float>(), (*s9)[1].get<float>(),
                                              (*s9)[2].get<float>(), (*s9)[3].get<float>()};
            }
            break;
        case ItemType::MovieClip: {
            item.width = r_.ReqNum(j, "width", "");
            item.height = r_.ReqNum(j, "height", "");
            item.interval = r_.Num(j, "interval", "", 0.1f);
            item.repeatDelay = r_.Num(j, "repeatDelay", "", 0);
            item.loop = r_.Bool(j, "loop", "", true);
            const json& frames = r_.Require(j, "frames", "");
            // A clip must have at least one frame, so code using a loaded clip can count on
            // frames[0].
            if (!frames.is_array() || frames.empty())
                r_.Fail("frames", "expected a list of frames");
            for (size_t i = 0; i < frames.size(); ++i) {
                const std::string path = Reader::Index("frames", i);
                FrameData frame;
                // A bare text is short for an object without a delay: "a.png" gives the same frame
                // as {"file": "a.png"}, with delay 0.
                if (frames[i].is_string()) {
                    frame.file = frames[i].get<std::string>();
                } else if (frames[i].is_object()) {
                    frame.file = r_.ReqStr(frames[i], "file", path);
                    frame.delay = r_.Num(frames[i], "delay", path, 0);
                } else {
                    r_.Fail(path, "expected a file or {\"file\", \"delay\"}");
                }
                // Needed for the bare text form; the object form has already been refused by
                // ReqStr when its file is empty.
                if (frame.file.empty()) r_.Fail(path, "must not be empty");
                item.frames.push_back(std::move(frame));
            }
            break;
        }
        case ItemType::Sound:
            item.file = r_.ReqStr(j, "file", "");
            item.volume = r_.Num(j, "volume", "", 1);
            break;
        case ItemType::Font:
            item.face = r_.ReqStr(j, "face", "");
            // Presence is tested first so that fontSize stays unset when the font gives no size.
            // The 24 only fills the fallback parameter and is not used.
            if (r_.Get(j, "size") != nullptr) item.fontSize = r_.Int(j, "size", "", 24);
            item.fontColor = r_.OptColor(j, "color", "");
            break;
        case ItemType::Component:
            item.width = r_.ReqNum(j, "width", "");
            item.height = r_.ReqNum(j, "height", "");
            // Only component items get this record; for other types the pointer stays null, which
            // is why CheckComponent may be called for components only.
            item.component = std::make_shared<ComponentData>();
            // A component's fields sit in the same JSON object as the item's own, so their error
            // paths start at the top level, as in "children[0]".
            ReadComponent(j, *item.component);
            break;
    }
}

// Accepts a short form, "vertical", and a long form with "direction", "bounce" and "inertia".
// Without the key, s keeps the values it came with, so no scrolling for a fresh record.
void Parser::ReadScroll(const json& j, const std::string& path, ScrollData& s) {
    if (const json* v = r_.Get(j, "scroll")) {
        if (v->is_string()) {
            // Passes the enclosing object rather than v, because Enum looks the key up itself and
            // builds the error path from it.
            s.direction = r_.Enum(j, "scroll", path, ScrollDirection::None, kScrolls);
        } else if (v->is_object()) {
            const std::string p = Reader::Join(path, "scroll");
            // Giving an object already asks for scrolling, so the fallback here is Vertical rather
            // than None: {"bounce": false} means vertical scrolling without bounce.
            s.direction = r_.Enum(*v, "direction", p, ScrollDirection::Vertical, kScrolls);
            s.bounce = r_.Bool(*v, "bounce", p, true);
            s.inertia = r_.Bool(*v, "inertia", p, true);
        } else {
            r_.Fail(Reader::Join(path, "scroll"), "expected a direction or an object");
        }
    }
}

// Reads the fields and checks their shape. Whether gears, groups and transition targets name
// something that exists is left to CheckComponent, since they may point to children that come
// later in the list.
void Parser::ReadComponent(const json& j, ComponentData& c) {
    c.extension = r_.Enum(j, "extension", "", ObjectType::Component, kExtensions);
    c.opaque = r_.Bool(j, "opaque", "", true);
    c.clip = r_.Bool(j, "clip", "", false);
    ReadScroll(j, "", c.scroll);
    const json& controllers = r_.Array(j, "controllers", "");
    for (size_t i = 0; i < controllers.size(); ++i) {
        const std::string path = Reader::Index("controllers", i);
        const json& cj = controllers[i];
        if (!cj.is_object()) r_.Fail(path, "expected an object");
        ControllerData data;
        data.name = r_.ReqStr(cj, "name", path);
        const json& pages = r_.Require(cj, "pages", path);
        if (!pages.is_array() || pages.empty())
            r_.Fail(Reader::Join(path, "pages"), "expected a list of page names");
        // Made anew for each controller, so two controllers may use the same page names, but one
        // controller may not repeat a name.
        std::set<std::string> seen;
        for (size_t p = 0; p < pages.size(); ++p) {
            if (!pages[p].is_string() || pages[p].get<std::string>().empty()) {
                r_.Fail(Reader::Index(Reader::Join(path, "pages"), p), "expected a page name");
            }
            // Pages are found by name, and a search would stop at the first match, leaving a
            // repeated page out of reach by name.
            if (!seen.insert(pages[p].get<std::string>()).second) {
                r_.Fail(Reader::Index(Reader::Join(path, "pages"), p), "page named twice");
            }
            data.pages.push_back(pages[p].get<std::string>());
        }
        // The start page may be given by name or by index. With pages ["up", "down"], "down" and 1
        // both store 1, while 2 and "left" are errors. Without the key the first page, 0, is
        // selected.
        if (const json* sel = r_.Get(cj, "selected")) {
            const std::string field = Reader::Join(path, "selected");
            if (sel->is_string()) {
                auto it = std::find(data.pages.begin(), data.pages.end(), sel->get<std::string>());
                if (it == data.pages.end())
                    r_.Fail(field, "no page '" + sel->get<std::string>() + "'");
                // The position in data.pages is the page index, which is why the pages have to be
                // read before "selected".
                data.selected = static_cast<int>(it - data.pages.begin());
            } else {
                data.selected = r_.Int(cj, "selected", path, 0);
                if (data.selected < 0 || data.selected >= static_cast<int>(data.pages.size())) {
                    r_.Fail(field, "no page with this index");
                }
            }
        }
        // Compares with the controllers stored so far, before this one is added, so it never
        // matches itself and the error points at the later of two equal names.
        for (const auto& other : c.controllers) {
            if (other.name == data.name)
                r_.Fail(Reader::Join(path, "name"), "controller named twice");
        }
        c.controllers.push_back(std::move(data));
    }
    const json& children = r_.Array(j, "children", "");
    for (size_t i = 0; i < children.size(); ++i) {
        ChildData child;
        // The child is filled first and then moved into the list, so a reader that throws leaves
        // no half-read child behind in c.
        ReadChild(children[i], Reader::Index("children", i), child, false);
        c.children.push_back(std::move(child));
    }
    const json& transitions = r_.Array(j, "transitions", "");
    for (size_t i = 0; i < transitions.size(); ++i) {
        TransitionData t;
        ReadTransition(transitions[i], Reader::Index("transitions", i), t);
        c.transitions.push_back(std::move(t));
    }
    // Read whatever the extension is. Without the key, c.button keeps the defaults of its struct,
    // and the fallbacks below repeat those defaults for single missing keys.
    if (const json* b = r_.Get(j, "button")) {
        if (!b->is_object()) r_.Fail("button", "expected an object");
        ButtonData& d = c.button;
        d.mode = r_.Enum(*b, "mode", "button", ButtonMode::Common, kButtonModes);
        d.sound = r_.Str(*b, "sound", "button");
        d.soundVolume = r_.Num(*b, "soundVolume", "button", 1);
        d.title = r_.Str(*b, "title", "button");
        d.selectedTitle = r_.Str(*b, "selectedTitle", "button");
        d.icon = r_.Str(*b, "icon", "button");
        d.selectedIcon = r_.Str(*b, "selectedIcon", "button");
        d.changeStateOnClick = r_.Bool(*b, "changeStateOnClick", "button", true);
        d.downScale = r_.Num(*b, "downScale", "button", 1);
        // An empty sound means none, and an empty address would fail as malformed, so only a given
        // one is recorded for the later check.
        if (!d.sound.empty()) CheckAddress(d.sound, "button.sound", ItemType::Sound, false);
    }
    if (const json* p = r_.Get(j, "progress")) {
        if (!p->is_object()) r_.Fail("progress", "expected an object");
        ProgressData& d = c.progress;
        d.min = r_.Num(*p, "min", "progress", 0);
        d.max = r_.Num(*p, "max", "progress", 100);
        d.value = r_.Num(*p, "value", "progress", 50);
        d.titleType = r_.Enum(*p, "titleType", "progress", ProgressTitle::Percent, kTitleTypes);
        d.reverse = r_.Bool(*p, "reverse", "progress", false);
        d.wholeNumbers = r_.Bool(*p, "wholeNumbers", "progress", false);
        d.clickToChange = r_.Bool(*p, "clickToChange", "progress", true);
        // Compares after the defaults are applied, so {"min": 200} alone fails against the default
        // max of 100. Equal bounds are accepted.
        if (d.max < d.min) r_.Fail("progress.max", "below min");
    }
}

// Shared by text, rich text and input text. The input fields such as "prompt" and "maxLength" are
// read for all three, so the record has one shape.
void Parser::ReadText(const json& j, const std::string& path, TextData& t) {
    t.text = r_.Str(j, "text", path);
    t.font = r_.Str(j, "font", path);
    t.size = r_.Int(j, "fontSize", path, 24);
    // Catches 0 and negative sizes given in the JSON; an absent size has already become 24 and
    // passes.
    if (t.size <= 0) r_.Fail(Reader::Join(path, "fontSize"), "must be above 0");
    t.color = r_.Color(j, "color", path, {0, 0, 0, 255});
    t.bold = r_.Bool(j, "bold", path, false);
    t.outline = r_.Int(j, "outline", path, 0);
    t.outlineColor = r_.Color(j, "outlineColor", path, {0, 0, 0, 255});
    t.align = r_.Enum(j, "align", path, TextAlign::Left, kAligns);
    t.vAlign = r_.Enum(j, "vAlign", path, VertAlign::Top, kVAligns);
    t.autoSize = r_.Enum(j, "autoSize", path, AutoSize::Both, kAutoSizes);
    t.singleLine = r_.Bool(j, "singleLine", path, false);
    t.templateVars = r_.Bool(j, "templateVars", path, false);
    t.lineSpacing = r_.Num(j, "lineSpacing", path, 3);
    t.prompt = r_.Str(j, "prompt", path);
    t.maxLength = r_.Int(j, "maxLength", path, 0);
    t.restrict = r_.Str(j, "restrict", path);
    t.password = r_.Bool(j, "password", path, false);
    // Only a font written as an address is recorded for checking. Any other text is kept as a font
    // name, and an empty one selects the default font.
    if (t.font.starts_with("ui://"))
        CheckAddress(t.font, Reader::Join(path, "font"), ItemType::Font, false);
}

// Reads one gear of a child. The controller and page names are stored as written; CheckChild
// compares them with the component's controllers once the whole component is read.
void Parser::ReadGear(const json& j, const std::string& path, GearData& g) {
    if (!j.is_object()) r_.Fail(path, "expected an object");
    // Must stand beside the Enum call, whose fallback would otherwise turn a gear without a type
    // into a display gear.
    r_.Require(j, "type", path);
    g.slot = r_.Enum(j, "type", path, GObject::GearDisplay, kGears);
    g.controller = r_.ReqStr(j, "controller", path);
    g.tween = r_.Bool(j, "tween", path, false);
    g.duration = r_.Num(j, "duration", path, 0.3f);
    if (const json* ease = r_.Get(j, "ease")) {
        // A value that is not a text becomes nullopt here, so it ends in the same error as an
        // unknown name. Without the key, g.ease keeps QuadOut.
        const auto parsed =
            ease->is_string() ? Ease::Parse(ease->get<std::string>()) : std::nullopt;
        if (!parsed) r_.Fail(Reader::Join(path, "ease"), "unknown ease");
        g.ease = *parsed;
    }
    // A display gear only lists the pages on which the object shows. It returns early because the
    // other gears require "values", which this one does not have.
    if (g.slot == GObject::GearDisplay) {
        const json& pages = r_.Require(j, "pages", path);
        if (!pages.is_array())
            r_.Fail(Reader::Join(path, "pages"), "expected a list of page names");
        for (size_t i = 0; i < pages.size(); ++i) {
            if (!pages[i].is_string())
                r_.Fail(Reader::Index(Reader::Join(path, "pages"), i), "expected a page name");
            g.pages.push_back(pages[i].get<std::string>());
        }
        return;
    }
    const json& values = r_.Require(j, "values", path);
    if (!values.is_object())
        r_.Fail(Reader::Join(path, "values"), "expected page names with values");
    // The keys of the object are the page names. The JSON library keeps keys sorted, so g.values
    // follows the order of names and not that of the file.
    for (auto it = values.begin(); it != values.end(); ++it) {
        // The page name becomes part of the path, as in "children[2].gears[0].values.down". Join
        // takes a C string, hence c_str().
        const std::string p = Reader::Join(Reader::Join(path, "values"), it.key().c_str());
        const json& v = it.value();
        GearValueData d;
        d.page = it.key();
        // These two slots share one shape, a plain text per page, and differ only in the field
        // that receives it. An empty text is a valid value.
        if (g.slot == GObject::GearText || g.slot == GObject::GearIcon) {
            if (!v.is_string()) r_.Fail(p, "expected a text");
            (g.slot == GObject::GearText ? d.text : d.icon) = v.get<std::string>();
        } else if (g.slot == GObject::GearColor) {
            Platform::Color c;
            if (!v.is_string() || !RichTextParser::ParseColor(v.get<std::string>(), c))
                r_.Fail(p, "expected a colour");
            d.color = c;
        } else {
            if (!v.is_object()) r_.Fail(p, "expected an object");
            // The xy, size and look gears share this record, and the same keys are read for each.
            // A key that is absent stays unset, so it can be told from one set to 0 or false.
            d.x = r_.OptNum(v, "x", p);
            d.y = r_.OptNum(v, "y", p);
            d.width = r_.OptNum(v, "width", p);
            d.height = r_.OptNum(v, "height", p);
            d.scaleX = r_.OptNum(v, "scaleX", p);
            d.scaleY = r_.OptNum(v, "scaleY", p);
            d.alpha = r_.OptNum(v, "alpha", p);
            d.rotation = r_.OptNum(v, "rotation", p);
            d.grayed = r_.OptBool(v, "grayed", p);
            d.touchable = r_.OptBool(v, "touchable", p);
        }
        g.values.push_back(std::move(d));
    }
}

// Reads a transition and its keyframes. A keyframe takes one of four shapes: a sound, a visibility
// switch, a tween with "end" and optional "start", or a value set at one moment.
void Parser::ReadTransition(const json& j, const std::string& path, TransitionData& t) {
    if (!j.is_object()) r_.Fail(path, "expected an object");
    t.name = r_.ReqStr(j, "name", path);
    t.autoPlay = r_.Bool(j, "autoPlay", path, false);
    t.autoPlayTimes = r_.Int(j, "autoPlayTimes", path, 1);
    t.autoPlayDelay = r_.Num(j, "autoPlayDelay", path, 0);
    const json& items = r_.Require(j, "items", path);
    if (!items.is_array()) r_.Fail(Reader::Join(path, "items"), "expected a list of keyframes");
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string p = Reader::Index(Reader::Join(path, "items"), i);
        const json& k = items[i];
        if (!k.is_object()) r_.Fail(p, "expected an object");
        TransitionItemData d;
        d.time = r_.Num(k, "time", p, 0);
        d.target = r_.Str(k, "target", p);
        r_.Require(k, "type", p);
        // The Require above guards this fallback: without it, a keyframe lacking "type" would be
        // read as a movement.
        d.prop = r_.Enum(k, "type", p, TransitionProp::XY, kProps);
        d.duration = r_.Num(k, "duration", p, 0);
        // Zero is valid for both. The error names the whole keyframe, as either of the two numbers
        // may be the negative one.
        if (d.time < 0 || d.duration < 0) r_.Fail(p, "times must not be negative");
        if (const json* ease = r_.Get(k, "ease")) {
            const auto parsed =
                ease->is_string() ? Ease::Parse(ease->get<std::string>()) : std::nullopt;
            if (!parsed) r_.Fail(Reader::Join(p, "ease"), "unknown ease");
            d.ease = *parsed;
        }
        // Sound and visibility are handled before the duration is looked at, because they hold no
        // pair of numbers and would fail the "end" or "value" requirement below.
        if (d.prop == TransitionProp::Sound) {
            d.sound = r_.ReqStr(k, "sound", p);
            CheckAddress(d.sound, Reader::Join(p, "sound"), ItemType::Sound, false);
        } else if (d.prop == TransitionProp::Visible) {
            const bool visible = r_.Bool(k, "value", p, true);
            // A switch is stored as a number in the first slot, 1 for visible and 0 for hidden, so
            // every property can use the same start and end arrays.
            d.start[0] = d.end[0] = visible ? 1.0f : 0.0f;
            // A switch has nothing to tween between, so a duration given in the JSON is dropped
            // and the value applies at its time.
            d.duration = 0;
        } else if (d.duration > 0) {
            if (const json* s = r_.Get(k, "start")) {
                r_.Pair(*s, Reader::Join(p, "start"), d.start, d.hasStart);
            } else {
                // Both flags default to true, so a tween without "start" has to clear them;
                // otherwise the zeros in d.start would read as a real starting value.
                d.hasStart[0] = d.hasStart[1] = false;
            }
            r_.Pair(r_.Require(k, "end", p), Reader::Join(p, "end"), d.end, d.hasEnd);
        } else {
            // With no duration there is a single "value". For [100, null], start becomes {100, 0}
            // and hasStart {true, false}.
            r_.Pair(r_.Require(k, "value", p), Reader::Join(p, "value"), d.start, d.hasStart);
            // Start and end get the same numbers and the same axis flags, so either one can be
            // read as the keyframe's value.
            std::copy(std::begin(d.start), std::end(d.start), std::begin(d.end));
            std::copy(std::begin(d.hasStart), std::end(d.hasStart), std::begin(d.hasEnd));
        }
        t.items.push_back(std::move(d));
    }
}

// Reads one child of a component or one entry of a list. It calls itself for list entries, but
// only one level deep: an entry is a Component and so never reaches the List case again.
void Parser::ReadChild(const json& j, const std::string& path, ChildData& c, bool listItem) {
    if (!j.is_object()) r_.Fail(path, "expected an object");
    // A list entry has no "type" key to read; one that is written is ignored.
    if (listItem) {
        c.type = ObjectType::Component;
    } else {
        r_.Require(j, "type", path);
        c.type = r_.Enum(j, "type", path, ObjectType::Image, kChildTypes);
    }
    c.name = r_.Str(j, "name", path);
    c.src = r_.Str(j, "src", path);
    c.x = r_.Num(j, "x", path, 0);
    c.y = r_.Num(j, "y", path, 0);
    // Kept optional, unlike x and y, so that a size that was not given differs from a size of 0.
    c.width = r_.OptNum(j, "width", path);
    c.height = r_.OptNum(j, "height", path);
    // Pair lets one number stand for both axes, so 0.5 puts the pivot at 0.5 on each. The has
    // flags are required by Pair and not used here.
    if (const json* pivot = r_.Get(j, "pivot")) {
        float v[2];
        bool has[2];
        r_.Pair(*pivot, Reader::Join(path, "pivot"), v, has);
        c.pivotX = v[0];
        c.pivotY = v[1];
    }
    c.anchor = r_.Bool(j, "anchor", path, false);
    if (const json* scale = r_.Get(j, "scale")) {
        float v[2];
        bool has[2];
        r_.Pair(*scale, Reader::Join(path, "scale"), v, has);
        c.scaleX = v[0];
        c.scaleY = v[1];
    }
    c.rotation = r_.Num(j, "rotation", path, 0);
    c.alpha = r_.Num(j, "alpha", path, 1);
    c.visible = r_.Bool(j, "visible", path, true);
    c.touchable = r_.Bool(j, "touchable", path, true);
    c.grayed = r_.Bool(j, "grayed", path, false);
    c.sortingOrder = r_.Int(j, "sortingOrder", path, 0);
    c.group = r_.Str(j, "group", path);
    const json& relations = r_.Array(j, "relations", path);
    for (size_t i = 0; i < relations.size(); ++i) {
        const std::string p = Reader::Index(Reader::Join(path, "relations"), i);
        std::string text = relations[i].is_string() ? relations[i].get<std::string>() : "";
        if (!relations[i].is_string())
            r_.Fail(p, "expected a relation such as \"width\" or \"right-right%\"");
        RelationData rel;
        // The suffix is split off before the lookup: "right-right%" sets percent and leaves
        // "right-right" to be found in kRelations. Only one '%' is removed, so "width%%" is
        // unknown.
        if (text.ends_with('%')) {
            rel.percent = true;
            text.pop_back();
        }
        auto kind = std::find_if(kRelations.begin(), kRelations.end(),
                                 [&](const auto& entry) { return text == entry.first; });
        // The message quotes the JSON value and not text, which has lost its '%' by now.
        if (kind == kRelations.end())
            r_.Fail(p, "unknown relation '" + relations[i].get<std::string>() + "'");
        rel.kind = kind->second;
        c.relations.push_back(rel);
    }
    const json& gears = r_.Array(j, "gears", path);
    for (size_t i = 0; i < gears.size(); ++i) {
        GearData g;
        ReadGear(gears[i], Reader::Index(Reader::Join(path, "gears"), i), g);
        c.gears.push_back(std::move(g));
    }
    // Reads the fields that depend on the type. They lie directly in the child's object, so path
    // is passed on unchanged.
    switch (c.type) {
        case ObjectType::Text:
        case ObjectType::RichText:
        case ObjectType::InputText:
            ReadText(j, path, c.text);
            break;
        case ObjectType::Graph:
            c.graph.shape = r_.Enum(j, "shape", path, GraphShape::Rect, kShapes);
            c.graph.fill = r_.Color(j, "fill", path, {255, 255, 255, 255});
            c.graph.lineSize = r_.Num(j, "lineSize", path, 0);
            c.graph.lineColor = r_.Color(j, "lineColor", path, {0, 0, 0, 255});
            c.graph.cornerRadius = r_.Num(j, "cornerRadius", path, 0);
            break;
        // Both types show a picture item and share their fields, so "playing" and "frame" are read
        // for an image as well.
        case ObjectType::Image:
        case ObjectType::MovieClip:
            c.color = r_.OptColor(j, "color", path);
            c.flip = r_.Enum(j, "flip", path, FlipType::None, kFlips);
            c.playing = r_.Bool(j, "playing", path, true);
            c.frame = r_.Int(j, "frame", path, 0);
            // "src" was read above as an optional text, because only some types need it. Those
            // that do test for an empty one themselves, so an empty text is reported as "missing"
            // too.
            if (c.src.empty()) r_.Fail(Reader::Join(path, "src"), "missing");
            CheckAddress(c.src, Reader::Join(path, "src"),
                         c.type == ObjectType::Image ? ItemType::Image : ItemType::MovieClip,
                         false);
            break;
        case ObjectType::Loader:
            c.loader.url = r_.Str(j, "url", path);
            c.loader.fill = r_.Enum(j, "fill", path, FillMode::None, kFills);
            c.loader.align = r_.Enum(j, "align", path, TextAlign::Left, kAligns);
            c.loader.vAlign = r_.Enum(j, "vAlign", path, VertAlign::Top, kVAligns);
            c.loader.autoSize = r_.Bool(j, "autoSize", path, false);
            c.color = r_.OptColor(j, "color", path);
            // A loader may start without a url. One that is given is recorded with anyType set, so
            // it may name an image, a movie clip or a component; the Image passed as expected type
            // then has no effect.
            if (!c.loader.url.empty()) {
                CheckAddress(c.loader.url, Reader::Join(path, "url"), ItemType::Image, true);
            }
            break;
        case ObjectType::List: {
            ListData& l = c.list;
            l.layout = r_.Enum(j, "layout", path, ListLayout::SingleColumn, kLayouts);
            l.lineGap = r_.Num(j, "lineGap", path, 0);
            l.columnGap = r_.Num(j, "columnGap", path, 0);
            l.lineCount = r_.Int(j, "lineCount", path, 0);
            l.columnCount = r_.Int(j, "columnCount", path, 0);
            l.defaultItem = r_.Str(j, "defaultItem", path);
            l.selection = r_.Enum(j, "selection", path, SelectionMode::Single, kSelections);
            l.isVirtual = r_.Bool(j, "virtual", path, false);
            l.autoResizeItem = r_.Bool(j, "autoResizeItem", path, true);
            l.numItems = r_.Int(j, "numItems", path, 0);
            ReadScroll(j, path, c.scroll);
            // The default item is optional at this point; whether the list needs one depends on
            // its entries and is tested below, once those are read.
            if (!l.defaultItem.empty()) {
                CheckAddress(l.defaultItem, Reader::Join(path, "defaultItem"), ItemType::Component,
                             false);
            }
            const json& items = r_.Array(j, "items", path);
            for (size_t i = 0; i < items.size(); ++i) {
                const std::string p = Reader::Index(Reader::Join(path, "items"), i);
                ChildData item;
                ReadChild(items[i], p, item, true);
                // Tested here and not in ReadChild, which does not see the list's default item. An
                // entry needs its own "src" or the default, and either is enough.
                if (item.src.empty() && l.defaultItem.empty()) {
                    r_.Fail(Reader::Join(p, "src"), "missing (the list has no defaultItem)");
                }
                c.items.push_back(std::move(item));
            }
            // Items made by count, and those of a virtual list, have no entry that could name a
            // component, so the default item is their only source. {"numItems": 3} without
            // "defaultItem" fails here.
            if ((l.numItems > 0 || l.isVirtual) && l.defaultItem.empty()) {
                r_.Fail(Reader::Join(path, "defaultItem"),
                        "missing (needed by numItems or virtual)");
            }
            break;
        }
        case ObjectType::Component:
            if (listItem) break;  // list items may use the list's default item
            if (c.src.empty()) r_.Fail(Reader::Join(path, "src"), "missing");
            CheckAddress(c.src, Reader::Join(path, "src"), ItemType::Component, false);
            c.scroll = {};
            break;
        default:
            break;
    }
    // Overrides apply to a component placed as a child and to list entries. They stay unset when
    // absent, so an empty title can be told from no title at all.
    if (c.type == ObjectType::Component || listItem) {
        // A plain component child had its address recorded in the switch. List entries left the
        // switch early, so theirs is recorded here, and only when they have one.
        if (!c.src.empty() && listItem) {
            CheckAddress(c.src, Reader::Join(path, "src"), ItemType::Component, false);
        }
        c.title = r_.OptStr(j, "title", path);
        c.icon = r_.OptStr(j, "icon", path);
        c.selected = r_.OptBool(j, "selected", path);
        c.value = r_.OptNum(j, "value", path);
        c.max = r_.OptNum(j, "max", path);
        if (const json* pages = r_.Get(j, "controllers")) {
            if (!pages->is_object())
                r_.Fail(Reader::Join(path, "controllers"), "expected controller names with pages");
            // Maps controller names to page names, both kept as written: the component behind
            // "src" may be a later item or belong to another package, so its controllers cannot be
            // looked up here.
            for (auto it = pages->begin(); it != pages->end(); ++it) {
                if (!it.value().is_string()) {
                    r_.Fail(Reader::Join(Reader::Join(path, "controllers"), it.key().c_str()),
                            "expected a page name");
                }
                c.controllerPages.emplace_back(it.key(), it.value().get<std::string>());
            }
        }
    }
}

// Tests the form of an address and records it; whether the item exists is not known yet. With
// anyType set, the later check asks for something that can be shown instead of the expected type.
void Parser::CheckAddress(const std::string& url, const std::string& field, ItemType expected,
                          bool anyType) {
    std::string_view package, item;
    // Only the success of the parse matters here. Read depends on it: it splits the same address
    // again without testing the result.
    if (!UIPackage::ParseURL(url, package, item)) {
        r_.Fail(field, "malformed address '" + url + "' (expected ui://package/item)");
    }
    // Checked once every item of the package is read (and others' once they are loaded).
    refs_.push_back({r_.item_, field, url, expected, anyType});
}

// Checks the names one child uses against its component: gears must name a controller of c and
// pages of that controller, and a group must be a child of c. It needs the complete component.
void Parser::CheckChild(const ComponentData& c, const ChildData& child, const std::string& path) {
    for (size_t g = 0; g < child.gears.size(); ++g) {
        const GearData& gear = child.gears[g];
        const std::string p = Reader::Index(Reader::Join(path, "gears"), g);
        auto ctrl =
            std::find_if(c.controllers.begin(), c.controllers.end(),
                         [&](const ControllerData& d) { return d.name == gear.controller; });
        if (ctrl == c.controllers.end())
            r_.Fail(Reader::Join(p, "controller"), "no controller '" + gear.controller + "'");
        // ctrl is valid from here on, since Fail does not return when no controller was found.
        auto hasPage = [&](const std::string& page) {
            return std::find(ctrl->pages.begin(), ctrl->pages.end(), page) != ctrl->pages.end();
        };
        // ReadGear fills either pages, for a display gear, or values, for the others, so one of
        // the two loops has nothing to do for any given gear.
        for (size_t i = 0; i < gear.pages.size(); ++i) {
            if (!hasPage(gear.pages[i])) {
                r_.Fail(Reader::Index(Reader::Join(p, "pages"), i),
                        "controller '" + gear.controller + "' has no page '" + gear.pages[i] + "'");
            }
        }
        for (const auto& value : gear.values) {
            if (!hasPage(value.page)) {
                r_.Fail(Reader::Join(Reader::Join(p, "values"), value.page.c_str()),
                        "controller '" + gear.controller + "' has no page '" + value.page + "'");
            }
        }
    }
    if (!child.group.empty()) {
        // Type and name must both match, so an image that happens to share the name is not taken
        // for a group. The group may stand before or after its member in the list.
        auto group = std::find_if(c.children.begin(), c.children.end(), [&](const ChildData& d) {
            return d.type == ObjectType::Group && d.name == child.group;
        });
        if (group == c.children.end())
            r_.Fail(Reader::Join(path, "group"), "no group '" + child.group + "'");
    }
}

// Checks the names used inside one component after it has been read in full. The item must be of
// type Component, as the record is dereferenced without a null test.
void Parser::CheckComponent(const PackageItem& item) {
    const ComponentData& c = *item.component;
    for (size_t i = 0; i < c.children.size(); ++i) {
        CheckChild(c, c.children[i], Reader::Index("children", i));
    }
    for (size_t t = 0; t < c.transitions.size(); ++t) {
        const TransitionData& tr = c.transitions[t];
        const std::string path = Reader::Index("transitions", t);
        // Looks only at earlier transitions, so of two equal names the first passes and the error
        // points at the second.
        for (size_t o = 0; o < t; ++o) {
            if (c.transitions[o].name == tr.name)
                r_.Fail(Reader::Join(path, "name"), "transition named twice");
        }
        for (size_t i = 0; i < tr.items.size(); ++i) {
            const std::string& target = tr.items[i].target;
            if (target.empty()) continue;
            // Any child with this name will do, whatever its type or place in the list; only its
            // existence is tested.
            auto it = std::find_if(c.children.begin(), c.children.end(),
                                   [&](const ChildData& d) { return d.name == target; });
            if (it == c.children.end()) {
                r_.Fail(Reader::Join(Reader::Index(Reader::Join(path, "items"), i), "target"),
                        "no child '" + target + "'");
            }
        }
    }
}

// Searches kItemTypes backwards, so messages use the same words as the JSON. The "?" is left for a
// value without an entry.
std::string ItemTypeName(ItemType type) {
    for (const auto& [name, value] : kItemTypes) {
        if (value == type) return name;
    }
    return "?";
}

}  // namespace

// Builds the package in one call and hands ownership to the caller. The package is held by a
// unique_ptr throughout, so an error thrown on the way frees what was built so far.
std::unique_ptr<UIPackage> PackageReader::Read(std::string_view text, std::string_view source) {
    // Works on the raw text, before any JSON tree is built from it. No name has been read yet, so
    // the source stands in for the package name in the error.
    if (Platform::JsonNesting::TooDeep(text))
        throw PackageError(std::string(source), "", "",
                           "JSON nested deeper than " +
                               std::to_string(Platform::JsonNesting::kMaxDepth) + " levels");
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // Malformed text, or a number that does not fit a double.
        throw PackageError(std::string(source), "", "", std::string("not JSON: ") + e.what());
    }
    Reader r{std::string(source), std::string(source)};
    if (!root.is_object()) r.Fail("", "a package must be an object");
    auto pkg = std::make_unique<UIPackage>();
    pkg->name_ = r.ReqStr(root, "name", "");
    // From here on errors show the package's own name. It must be set before any item is read.
    r.package_ = pkg->name_;
    // The parser appends each address straight to the package's list, so until the last pass that
    // list holds internal addresses as well, despite its name.
    Parser parser(r, pkg->externalRefs_);
    const json& items = r.Require(root, "items", "");
    if (!items.is_array()) r.Fail("items", "expected a list of items");
    std::set<std::string> names;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string path = Reader::Index("items", i);
        if (!items[i].is_object()) r.Fail(path, "an item must be an object");
        // Read before item_ is set, so a missing name is reported by position, as in
        // "items[3].name".
        const std::string name = r.ReqStr(items[i], "name", path);
        // insert tells whether the name was new. Names must be unique because the item's url is
        // made from the package and item names, and two equal ones would share an address.
        if (!names.insert(name).second)
            r.Fail(Reader::Join(path, "name"), "item named twice: '" + name + "'");
        auto item = std::make_unique<PackageItem>();
        item->name = name;
        item->url = UIPackage::MakeURL(pkg->name_, name);
        // A plain back pointer. The package lives on the heap, so its address stays the same when
        // the unique_ptr is returned.
        item->owner = pkg.get();
        r.item_ = name;
        parser.ReadItem(items[i], *item);
        // Cleared so that a fault found before the next name is known, such as a missing name, is
        // not blamed on this item.
        r.item_.clear();
        pkg->items_.push_back(std::move(item));
    }
    // A second pass, so a malformed field in any item is reported before a wrong controller, group
    // or target name in a component.
    for (const auto& item : pkg->items_) {
        // Besides saving work, this keeps CheckComponent away from items whose component pointer
        // is null.
        if (item->type != ItemType::Component) continue;
        r.item_ = item->name;
        parser.CheckComponent(*item);
    }
    // Addresses inside this package must name items of the right kind now; others wait for
    // their package (CheckReferences).
    std::vector<UIPackage::Reference> external;
    for (const auto& ref : pkg->externalRefs_) {
        std::string_view package, itemName;
        // The result can be ignored: CheckAddress records an address only after this same parse
        // has succeeded.
        UIPackage::ParseURL(ref.url, package, itemName);
        // Compares the package part with this package's own name. An address of another package is
        // kept for later and not judged here.
        if (package != pkg->name_) {
            external.push_back(ref);
            continue;
        }
        // The reference remembers which item it was found in, so the error names the item that
        // holds the address and not the one it points to.
        r.item_ = ref.item;
        const PackageItem* target = pkg->GetItem(itemName);
        if (target == nullptr) r.Fail(ref.field, "unknown item '" + ref.url + "'");
        // Sounds and fonts are the item types left out: neither has a picture to put on screen.
        const bool shows = target->type == ItemType::Image || target->type == ItemType::MovieClip ||
                           target->type == ItemType::Component;
        // Two rules, picked by anyType. A loader url naming a font fails because shows is false,
        // while one naming a movie clip passes. A component child whose src names a sound fails on
        // the type, with "is a sound, not a component".
        if (ref.anyType ? !shows : target->type != ref.expected) {
            r.Fail(ref.field, "'" + ref.url + "' is a " + ItemTypeName(target->type) +
                                  (ref.anyType ? ", not something to show"
                                               : ", not a " + ItemTypeName(ref.expected)));
        }
    }
    // Swaps the mixed list for the addresses of other packages alone. This has to wait until the
    // loop above is done with the old list, and the parser, which refers to the same list, is not
    // used again.
    pkg->externalRefs_ = std::move(external);
    return pkg;
}

}  // namespace Toolkit
