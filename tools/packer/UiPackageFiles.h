#pragma once

#include <string>
#include <vector>

// The files a UI package description refers to: every "file" member of its items and of
// their frames, in the order they first appear, each once.
class UiPackageFiles {
  public:
    // Throws std::runtime_error naming `source` when the text is not a package description.
    static std::vector<std::string> Referenced(const std::string& json, const std::string& source);
};
