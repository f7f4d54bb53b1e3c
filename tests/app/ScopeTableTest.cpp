/*
 * Checks how a dotted path is resolved to an object below a root component, and what reason is
 * given when it is not. The test builds a small tree of named and nameless components, then runs a
 * table of paths through FindChild. Each path must give the exact object or null, and for null the
 * reason must name the part of the path that failed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ScopeTable.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "support/TestWorld.h"

namespace {

using namespace Toolkit;

std::shared_ptr<GComponent> Com(const std::string& name) {
    auto com = std::make_shared<GComponent>();
    com->SetName(name);
    return com;
}

std::shared_ptr<GGraph> Leaf(const std::string& name) {
    auto leaf = std::make_shared<GGraph>();
    leaf->SetName(name);
    return leaf;
}

using ScopeTableTest = Mewvale::Testing::TestWorld;

// Paths go by names and by child numbers: "list.#1.buyBtn" is the buy button of the list's
// second row, which has no name.
TEST_F(ScopeTableTest, PathsFindChildrenByNameAndByNumber) {
    auto root = Com("root");
    auto list = Com("list");
    root->AddChild(list);
    // Kept to compare addresses. The shared pointers made in the loop go out of scope after each
    // row, so the tree has to keep the buttons alive.
    GObject* buttons[3] = {};
    for (int row = 0; row < 3; ++row) {
        // The empty name leaves the number as the way to reach a row.
        auto item = Com("");
        auto button = Leaf("buyBtn");
        buttons[row] = button.get();
        item->AddChild(button);
        list->AddChild(item);
    }
    struct Case {
        const char* path;
        GObject* found;
        const char* why;
    };
    // Numbers start at 0, so three rows end at #2 and #3 is refused. The long number, 99999999999,
    // is past the 32-bit maximum of 2147483647 and must be refused rather than wrapped to some
    // other row.
    const Case cases[] = {
        {"list.#0.buyBtn", buttons[0], ""},
        {"list.#2.buyBtn", buttons[2], ""},
        {"#0.#1.#0", buttons[1], ""},
        {"list.#3.buyBtn", nullptr, "no child #3 of 'list' (it has 3 children)"},
        {"list.#0.#1", nullptr, "no child #1 of 'list.#0' (it has 1 child)"},
        {"#1", nullptr, "no child #1 (it has 1 child)"},
        {"list.#-1", nullptr, "'#-1' is not a child number"},
        {"list.#", nullptr, "'#' is not a child number"},
        {"list.#1x", nullptr, "'#1x' is not a child number"},
        {"list.#99999999999", nullptr, "'#99999999999' is not a child number"},
        {"list.#1.buyBtn.#0", nullptr, "'list.#1.buyBtn' has no children"},
        {"list.#1.nothing", nullptr, "no child 'list.#1.nothing'"},
        {"list..#1", nullptr, "no child 'list..#1'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why;
        EXPECT_EQ(App::ScopeTable::FindChild(*root, c.path, why), c.found);
        // The reason is checked only for a null result, and as a part of the text, so more words
        // around it are allowed.
        if (c.found == nullptr) {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
}

}  // namespace
