#include "UiPackageFiles.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace {
void Collect(const nlohmann::json& node, std::set<std::string>& seen,
             std::vector<std::string>& files) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "file" && value.is_string()) {
                if (seen.insert(value.get<std::string>()).second)
                    files.push_back(value.get<std::string>());
            } else {
                Collect(value, seen, files);
            }
        }
    } else if (node.is_array()) {
        for (const auto& value : node)
            Collect(value, seen, files);
    }
}
}  // namespace

std::vector<std::string> UiPackageFiles::Referenced(const std::string& json,
                                                    const std::string& source) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json);
    } catch (const std::exception& e) {
        throw std::runtime_error(source + ": not a package description (" + e.what() + ")");
    }
    if (!doc.is_object() || !doc.contains("items"))
        throw std::runtime_error(source + ": not a package description (no \"items\")");
    std::set<std::string> seen;
    std::vector<std::string> files;
    Collect(doc["items"], seen, files);
    return files;
}
