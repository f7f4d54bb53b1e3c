#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "platform/toolkit/GButton.h"
#include "platform/toolkit/GImage.h"
#include "platform/toolkit/GMovieClip.h"
#include "platform/toolkit/PackageError.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"
#include "platform/toolkit/UsageCheck.h"

namespace Mewvale::Testing {
namespace {

using namespace Toolkit;

using PackageTest = ToolkitTest;

std::string Package(const std::string& items) {
    return R"({"name": "bad", "items": [)" + items + "]}";
}

// A valid image that serves as the target for addresses inside the bad package. Listed twice, it
// becomes the duplicate-name case, reported at items[1].name with no item.
const char* kOk = R"({"type": "image", "name": "pic", "file": "p.png", "width": 4, "height": 4})";

// The error's field is a path inside the named item, so a gear keyed to a page that is not there
// reads children[0].gears[0].values.z. Errors that belong to the package as a whole leave the item
// empty.
TEST_F(PackageTest, BrokenPackagesNameTheItemAndField) {
    struct Case {
        // An empty item or field is itself an expectation: the error must not claim a place it
        // cannot know, as with text that is not JSON.
        const char* what;
        std::string json;
        const char* item;
        const char* field;
    };
    // The three number cases fail at different depths. 1e400 exceeds a double, so no item can be
    // named; -1e39 fits a double but not a float, so the field is known. 4294967320 is 2^32 + 24,
    // which would pass for font size 24 if it were cut to 32 bits.
    const Case cases[] = {
        {"not JSON", "{", "", ""},
        {"no items", R"({"name": "bad"})", "", "items"},
        {"number beyond a double", Package(R"({"type": "image", "name": "pic", "file": "p.png",
            "width": 1e400, "height": 4})"),
         "", ""},
        {"number beyond a float", Package(R"({"type": "image", "name": "pic", "file": "p.png",
            "width": -1e39, "height": 4})"),
         "pic", "width"},
        {"whole number beyond an int", Package(R"({"type": "component", "name": "C", "width": 1,
            "height": 1, "children": [{"type": "text", "fontSize": 4294967320}]})"),
         "C", "children[0].fontSize"},
        {"missing file", Package(R"({"type": "image", "name": "pic", "width": 1, "height": 1})"),
         "pic", "file"},
        {"unknown type", Package(R"({"type": "sprite", "name": "x"})"), "x", "type"},
        {"same name twice", Package(std::string(kOk) + "," + kOk), "", "items[1].name"},
        {"wrong kind of value",
         Package(R"({"type": "component", "name": "C", "width": "wide", "height": 1})"), "C",
         "width"},
        {"malformed address",
         Package(std::string(kOk) + R"(, {"type": "component", "name": "C", "width": 1, "height": 1,
            "children": [{"type": "image", "name": "a", "src": "pic"}]})"),
         "C", "children[0].src"},
        {"unknown item",
         Package(std::string(kOk) + R"(, {"type": "component", "name": "C", "width": 1, "height": 1,
            "children": [{"type": "image", "src": "ui://bad/nope"}]})"),
         "C", "children[0].src"},
        {"an image where a component belongs",
         Package(std::string(kOk) + R"(, {"type": "component", "name": "C", "width": 1, "height": 1,
            "children": [{"type": "component", "src": "ui://bad/pic"}]})"),
         "C", "children[0].src"},
        {"gear on an unknown controller",
         Package(std::string(kOk) + R"(, {"type": "component", "name": "C", "width": 1, "height": 1,
            "children": [{"type": "graph", "gears": [{"type": "display", "controller": "c", "pages": ["a"]}]}]})"),
         "C", "children[0].gears[0].controller"},
        {"gear on an unknown page",
         Package(R"({"type": "component", "name": "C", "width": 1, "height": 1,
            "controllers": [{"name": "c", "pages": ["a", "b"]}],
            "children": [{"type": "graph", "gears": [{"type": "xy", "controller": "c", "values": {"z": {"x": 1}}}]}]})"),
         "C", "children[0].gears[0].values.z"},
        {"transition on an unknown child",
         Package(R"({"type": "component", "name": "C", "width": 1, "height": 1,
            "transitions": [{"name": "t", "items": [{"target": "ghost", "type": "alpha", "value": 1}]}]})"),
         "C", "transitions[0].items[0].target"},
        {"bad relation", Package(R"({"type": "component", "name": "C", "width": 1, "height": 1,
            "children": [{"type": "graph", "relations": ["sideways"]}]})"),
         "C", "children[0].relations[0]"},
        {"bad colour", Package(R"({"type": "component", "name": "C", "width": 1, "height": 1,
            "children": [{"type": "text", "color": "red"}]})"),
         "C", "children[0].color"},
        {"selected page that does not exist",
         Package(R"({"type": "component", "name": "C", "width": 1, "height": 1,
            "controllers": [{"name": "c", "pages": ["a"], "selected": "b"}]})"),
         "C", "controllers[0].selected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            UIPackage::AddPackageFromText(c.json, "bad.json");
            // ADD_FAILURE records the failure without leaving the loop, so the remaining cases
            // still run.
            ADD_FAILURE() << "loaded";
        } catch (const PackageError& e) {
            EXPECT_EQ(e.item(), c.item) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(std::string(e.what()).find("ui package"), std::string::npos);
        }
        // A failed load must leave nothing registered, not even a partly read package; the cases
        // all reuse the same name.
        EXPECT_EQ(UIPackage::GetByName("bad"), nullptr);
    }
}

TEST_F(PackageTest, AFailedReloadKeepsWhatWasLoaded) {
    // The replacement text has no Panel, so still finding Panel afterwards shows that the earlier
    // demo stayed in place.
    EXPECT_THROW(UIPackage::AddPackageFromText(R"({"name": "demo", "items": []})", "again"),
                 PackageError);
    EXPECT_NE(UIPackage::GetItemByURL("ui://demo/Panel"), nullptr);
    // Comparing addresses shows that adding a loaded package by name hands back the same object
    // instead of building a second one.
    EXPECT_EQ(&UIPackage::AddPackage("demo"), UIPackage::GetByName("demo"));
    EXPECT_THROW(UIPackage::AddPackage("nosuchpackage"), PackageError);
}

TEST_F(PackageTest, AddressesIntoOtherPackagesAreCheckedOnceLoaded) {
    UIPackage::AddPackageFromText(
        R"({"name": "other", "items": [{"type": "component", "name": "C", "width": 1, "height": 1,
            "children": [{"type": "component", "name": "ok", "src": "ui://demo/Button"},
                         {"type": "image", "name": "gone", "src": "ui://demo/nothing"},
                         {"type": "image", "name": "later", "src": "ui://later/pic"}]}]})",
        "other.json");
    const auto problems = UIPackage::CheckReferences();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("item 'C', field 'children[1].src': unknown item"),
              std::string::npos);
    EXPECT_NE(problems[1].find("package 'later' is not loaded"), std::string::npos);
    // What can be made is made; the missing child is left out and logged.
    GObjectPtr c = UIPackage::CreateObject("other", "C");
    EXPECT_NE(c->asCom()->GetChild("ok"), nullptr);
    EXPECT_EQ(c->asCom()->GetChild("gone"), nullptr);
    EXPECT_FALSE(Warnings().empty());
}

TEST_F(PackageTest, CreatesEveryKindOfItemByAddress) {
    // The temporary pointer keeps the image alive until the end of the full expression, long
    // enough to read its width.
    EXPECT_EQ(UIPackage::CreateObjectFromURL("ui://demo/dot")->asImage()->width(), 20);
    GObjectPtr clip = UIPackage::CreateObject("demo", "bomb");
    ASSERT_NE(clip->asMovieClip(), nullptr);
    EXPECT_EQ(clip->asMovieClip()->frameCount(), 3);
    EXPECT_EQ(UIPackage::CreateObjectFromURL("ui://demo/click"), nullptr);  // sounds do not show
    EXPECT_EQ(UIPackage::CreateObjectFromURL("ui://demo/none"), nullptr);
    EXPECT_EQ(UIPackage::CreateObjectFromURL("demo/Panel"), nullptr);
    // These views own no characters. The addresses parsed below are literals, which last as long
    // as the program.
    std::string_view pkg, item;
    EXPECT_TRUE(UIPackage::ParseURL("ui://main/合成区", pkg, item));
    EXPECT_EQ(item, "合成区");
    // An address needs a package name and exactly one slash after it, so an empty package and a
    // third part are both refused.
    EXPECT_FALSE(UIPackage::ParseURL("ui:///x", pkg, item));
    EXPECT_FALSE(UIPackage::ParseURL("ui://a/b/c", pkg, item));
}

// Stands in for a game's own button class. It records whether the title child could already be
// found when OnConstruct ran, which pins down that children are built before the hook.
class BoundButton : public GButton {
  public:
    void OnConstruct() override { constructedWithTitle = GetChild("title") != nullptr; }
    bool constructedWithTitle = false;
};

TEST_F(PackageTest, BoundClassesAreMadeForTheirItemsEverywhere) {
    // Binding has to come before creation, since the class is picked when the object is made.
    UIObjectFactory::Bind<BoundButton>("ui://demo/Button");
    GObjectPtr panel = UIPackage::CreateObject("demo", "Panel");
    // The button is made as part of Panel and not requested directly, so this shows that bindings
    // reach nested children too. The cast gives null if the plain class was used.
    auto* ok = dynamic_cast<BoundButton*>(panel->asCom()->GetChild("okBtn"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->constructedWithTitle);
    EXPECT_EQ(ok->title(), "OK");  // overrides apply after OnConstruct
    // With the binding gone, a new Button is no longer a BoundButton. Bindings are set through
    // static calls, so this also undoes the one made above.
    UIObjectFactory::RemoveBinding("ui://demo/Button");
    EXPECT_EQ(dynamic_cast<BoundButton*>(UIPackage::CreateObject("demo", "Button").get()), nullptr);
}

TEST_F(PackageTest, UsageCheckReportsWhatCodeNeedsButLacks) {
    using E = UsageCheck::Expectation;
    // An expectation holds a component address, child paths, and controllers given as path, name
    // and needed pages. A dot in a path steps into a child component, and an empty path means the
    // component itself.
    const std::vector<E> fine = {
        {"ui://demo/Main",
         {"mergeLayer.item0", "list", "loader"},
         {{"mergeLayer.item0", "state", {"on", "off"}}}},
        {"ui://demo/Button", {"title"}, {{"", "button", {"up", "down"}}}},
    };
    EXPECT_TRUE(UsageCheck::Check(fine).empty());
    // The mode entry asks for no pages, so what gets reported is the missing controller itself.
    const std::vector<E> broken = {
        {"ui://demo/Main",
         {"mergeLayer.item1"},
         {{"mergeLayer.item0", "state", {"maybe"}}, {"", "mode", {}}}},
        {"ui://demo/Nothing", {}, {}},
    };
    const auto problems = UsageCheck::Check(broken);
    // Comparing whole vectors fixes the order as well as the wording: entries in the order given
    // and, within an entry, missing children before controller problems.
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "ui://demo/Main: no child 'mergeLayer.item1'",
                  "ui://demo/Main 'mergeLayer.item0': controller 'state' has no page 'maybe'",
                  "ui://demo/Main: no controller 'mode'",
                  "ui://demo/Nothing: no such component",
              }));
}

}  // namespace
}  // namespace Mewvale::Testing
