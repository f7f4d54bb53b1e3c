#pragma once

#include <string>
#include <vector>

namespace Toolkit {

// Confirms that what code relies on exists in the loaded packages: components by address,
// children by dotted path, controllers with their pages. Tests list what the screens use and
// expect no problems back.
class UsageCheck {
  public:
    struct Pages {
        std::string path;  // the child holding the controller; empty = the component itself
        std::string controller;
        std::vector<std::string> pages;
    };
    struct Expectation {
        std::string url;
        std::vector<std::string> paths;
        std::vector<Pages> controllers;
    };

    // One line per problem, naming the address and the path, controller or page.
    static std::vector<std::string> Check(const std::vector<Expectation>& expectations);
};

}  // namespace Toolkit
