/*
 * Builds each expected component for real and looks up in it the children, controllers and pages
 * it should have, turning each failed lookup into one line of text. A failure skips only the
 * lookups that depend on it, so one call reports as much as it can. An empty result means that
 * every lookup succeeded.
 */
#include "platform/toolkit/UsageCheck.h"

#include "platform/toolkit/Controller.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/UIPackage.h"

namespace Toolkit {

std::vector<std::string> UsageCheck::Check(const std::vector<Expectation>& expectations) {
    std::vector<std::string> problems;
    for (const auto& e : expectations) {
        GObjectPtr object = UIPackage::CreateObjectFromURL(e.url);
        GComponent* com = object != nullptr ? object->asCom() : nullptr;
        // Null means either that nothing was created or that the object is not a component; there
        // is nothing to search, so the rest of this expectation is skipped.
        if (com == nullptr) {
            problems.push_back(e.url + ": no such component");
            continue;
        }
        for (const auto& path : e.paths) {
            if (com->GetChildByPath(path) == nullptr) {
                problems.push_back(e.url + ": no child '" + path + "'");
            }
        }
        for (const auto& use : e.controllers) {
            const std::string where = use.path.empty() ? e.url : e.url + " '" + use.path + "'";
            // A child on the path must itself be a component, since controllers are looked up on
            // components.
            GObject* holder = use.path.empty() ? com : com->GetChildByPath(use.path);
            GComponent* owner = holder != nullptr ? holder->asCom() : nullptr;
            if (owner == nullptr) {
                problems.push_back(where + ": no component holding controller '" + use.controller +
                                   "'");
                continue;
            }
            const Controller* controller = owner->GetController(use.controller);
            if (controller == nullptr) {
                problems.push_back(where + ": no controller '" + use.controller + "'");
                continue;
            }
            for (const auto& page : use.pages) {
                if (!controller->HasPage(page)) {
                    problems.push_back(where + ": controller '" + use.controller +
                                       "' has no page '" + page + "'");
                }
            }
        }
        // Comes after the last lookup, because com and the children found belong to this object.
        object->Dispose();
    }
    return problems;
}

}  // namespace Toolkit
