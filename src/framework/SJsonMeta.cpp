#include "framework/SJsonMeta.h"

#include <fstream>
#include <sstream>

#include "platform/engine/Engine.h"

namespace Master {

void SJsonMeta::CheckInit() {
    if (_isInit) return;
    _isInit = true;
    LoadConfig();
}

std::string SJsonMeta::DisplayName(const std::string& name) { return "jsonmeta/" + name + ".json"; }

std::string SJsonMeta::LoadText(const std::string& name) {
    // Built-in resources: <resources>/jsonmeta/<name>.json.
    auto path = Platform::Engine::ResourceDir() / "jsonmeta" / (name + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ConfigError(DisplayName(name), "missing (looked for " + path.string() + ")");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ConfigError(DisplayName(name), "cannot be read");
    return text.str();
}

}  // namespace Master
