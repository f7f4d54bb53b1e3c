/*
 * Parses a package description and walks everything under "items" depth first, with one set shared
 * by the whole walk to drop repeats while a vector keeps the order of discovery.
 */
#include "UiPackageFiles.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace {
void Collect(const nlohmann::json& node, std::set<std::string>& seen,
             std::vector<std::string>& files) {
    auto add = [&](const nlohmann::json& file) {
        if (seen.insert(file.get<std::string>()).second) files.push_back(file.get<std::string>());
    };
    if (node.is_object()) {
        // nlohmann::json keeps an object's keys sorted, so members are visited by key, not by
        // their place in the text.
        for (const auto& [key, value] : node.items()) {
            if (key == "file" && value.is_string()) {
                add(value);
            } else if (key == "frames" && value.is_array()) {
                // A movie clip's frames are files by name, or {"file", "delay"}.
                for (const auto& frame : value) {
                    // A bare string counts as a file only directly inside "frames": ["a.png",
                    // {"file": "b.png"}, "a.png"] gives a.png, b.png.
                    if (frame.is_string()) {
                        add(frame);
                    } else {
                        Collect(frame, seen, files);
                    }
                }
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
    // Only the presence of "items" is required; an empty one gives an empty list.
    if (!doc.is_object() || !doc.contains("items"))
        throw std::runtime_error(source + ": not a package description (no \"items\")");
    std::set<std::string> seen;
    std::vector<std::string> files;
    Collect(doc["items"], seen, files);
    return files;
}
