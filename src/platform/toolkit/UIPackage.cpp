#include "platform/toolkit/UIPackage.h"

#include <fstream>
#include <list>
#include <map>
#include <set>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/toolkit/ObjectBuilder.h"
#include "platform/toolkit/PackageError.h"
#include "platform/toolkit/PackageReader.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIFileSource.h"

namespace Toolkit {
namespace {

struct Registry {
    std::filesystem::path root;
    std::vector<std::unique_ptr<UIPackage>> packages;
    // A picture stays loaded while an object draws it or while it is among the most recently
    // asked for; after that it is loaded again when needed.
    struct Loaded {
        std::weak_ptr<Platform::Texture> texture;
        bool recent = false;
        // Valid only while recent is true; TrimRecent lowers the flag before it erases the node.
        std::list<std::pair<std::string, std::shared_ptr<Platform::Texture>>>::iterator at;
    };
    std::map<std::string, Loaded, std::less<>> textures;
    // Most recent first: effects that come and go are not decoded for every showing.
    std::list<std::pair<std::string, std::shared_ptr<Platform::Texture>>> recent;
    // Sum of PixelBytes over the recent list, so whatever adds or drops an entry must adjust it.
    size_t recentBytes = 0;
    size_t recentBudget = UIPackage::kRecentTextureBytes;
    std::set<std::string, std::less<>> missingTextures;
    Platform::Renderer* textureOwner = nullptr;
    UIFileSource* source = nullptr;
};

Registry& registry() {
    static Registry r;
    return r;
}

size_t PixelBytes(const Platform::Texture& texture) {
    // Counts four bytes a pixel, so 1024 by 1024 comes to 4194304, the whole default budget. The
    // casts make the product a size_t.
    return static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4;
}

void TrimRecent(Registry& r) {
    while (r.recentBytes > r.recentBudget && !r.recent.empty()) {
        // These are references into the last node, so it is popped only after both are used.
        // Dropping the entry frees the picture only if no object holds it.
        auto& [file, texture] = r.recent.back();
        r.recentBytes -= PixelBytes(*texture);
        if (auto it = r.textures.find(file); it != r.textures.end()) it->second.recent = false;
        r.recent.pop_back();
    }
}

void KeepRecent(Registry& r, const std::string& file, Registry::Loaded& loaded,
                std::shared_ptr<Platform::Texture> texture) {
    if (loaded.recent) {
        // Splicing relinks the node, so the stored iterator stays good and the byte count does not
        // change.
        r.recent.splice(r.recent.begin(), r.recent, loaded.at);
        return;
    }
    r.recentBytes += PixelBytes(*texture);
    r.recent.emplace_front(file, std::move(texture));
    // Set before the trim, which drops this very entry when the picture alone exceeds the budget
    // and must then find the flag to lower.
    loaded.recent = true;
    loaded.at = r.recent.begin();
    TrimRecent(r);
}

void ForgetTextures(Registry& r) {
    r.textures.clear();
    r.recent.clear();
    r.recentBytes = 0;
    r.missingTextures.clear();
}

}  // namespace

const PackageItem* UIPackage::GetItem(std::string_view name) const {
    for (const auto& item : items_) {
        if (item->name == name) return item.get();
    }
    return nullptr;
}

void UIPackage::SetResourceRoot(std::filesystem::path root) {
    registry().root = std::move(root);
}

const std::filesystem::path& UIPackage::resourceRoot() {
    return registry().root;
}

void UIPackage::SetRecentTextureBytes(size_t bytes) {
    Registry& r = registry();
    r.recentBudget = bytes;
    TrimRecent(r);
}

void UIPackage::SetFileSource(UIFileSource* source) {
    registry().source = source;
}

UIPackage& UIPackage::AddPackage(std::string_view name) {
    if (UIPackage* loaded = GetByName(name)) return *loaded;
    if (UIFileSource* source = registry().source) {
        if (auto packed = source->Description(name)) {
            return AddPackageFromText(*packed, "pack of " + std::string(name));
        }
    }
    return AddPackageFromFile(registry().root / "ui" / (std::string(name) + ".json"));
}

std::optional<std::string> UIPackage::PackedFile(std::string_view package,
                                                 const std::string& file) {
    UIFileSource* source = registry().source;
    return source != nullptr ? source->File(package, file) : std::nullopt;
}

UIPackage& UIPackage::AddPackageFromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // The package's own name is not known yet, so the file's stem is reported: "main" for
        // ui/main.json.
        throw PackageError(file.stem().string(), "", "", "cannot read " + file.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    return AddPackageFromText(text.str(), file.string());
}

UIPackage& UIPackage::AddPackageFromText(std::string_view json, std::string_view source) {
    // Reading first means that a package that throws leaves the registry as it was.
    std::unique_ptr<UIPackage> pkg = PackageReader::Read(json, source);
    auto& packages = registry().packages;
    // Objects made from a package point at its items: a loaded package is never replaced
    // under them. Remove it first (when nothing made from it is alive).
    if (GetByName(pkg->name_) != nullptr) {
        throw PackageError(pkg->name_, "", "", "already loaded from another source");
    }
    packages.push_back(std::move(pkg));
    // The vector holds pointers, so this reference survives later additions; it ends when the
    // package is removed.
    return *packages.back();
}

UIPackage* UIPackage::GetByName(std::string_view name) {
    for (auto& pkg : registry().packages) {
        if (pkg->name_ == name) return pkg.get();
    }
    return nullptr;
}

void UIPackage::RemovePackage(std::string_view name) {
    // The items go with the package, so no object made from them may be alive. Pictures already
    // loaded stay in the registry.
    std::erase_if(registry().packages, [name](const auto& p) { return p->name_ == name; });
}

void UIPackage::RemoveAllPackages() {
    Registry& r = registry();
    r.packages.clear();
    ForgetTextures(r);
    r.textureOwner = nullptr;
}

bool UIPackage::ParseURL(std::string_view url, std::string_view& package, std::string_view& item) {
    constexpr std::string_view prefix = "ui://";
    if (!url.starts_with(prefix)) return false;
    url.remove_prefix(prefix.size());
    const size_t slash = url.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 >= url.size()) return false;
    package = url.substr(0, slash);
    item = url.substr(slash + 1);
    // A second slash is refused, though both outputs have been set by then.
    return item.find('/') == std::string_view::npos;
}

std::string UIPackage::MakeURL(std::string_view package, std::string_view item) {
    return "ui://" + std::string(package) + "/" + std::string(item);
}

const PackageItem* UIPackage::GetItemByURL(std::string_view url) {
    std::string_view package, item;
    if (!ParseURL(url, package, item)) return nullptr;
    const UIPackage* pkg = GetByName(package);
    return pkg != nullptr ? pkg->GetItem(item) : nullptr;
}

GObjectPtr UIPackage::CreateObject(std::string_view package, std::string_view item) {
    return CreateObjectFromURL(MakeURL(package, item));
}

GObjectPtr UIPackage::CreateObjectFromURL(std::string_view url) {
    const PackageItem* item = GetItemByURL(url);
    if (item == nullptr) {
        Platform::Log::Warning("ui: no item " + std::string(url));
        return nullptr;
    }
    GObjectPtr object = ObjectBuilder::Create(*item);
    if (object == nullptr) Platform::Log::Warning("ui: " + std::string(url) + " is not shown");
    return object;
}

std::vector<std::string> UIPackage::CheckReferences() {
    std::vector<std::string> problems;
    for (const auto& pkg : registry().packages) {
        for (const auto& ref : pkg->externalRefs_) {
            const PackageItem* target = GetItemByURL(ref.url);
            std::string problem;
            if (target == nullptr) {
                std::string_view package, item;
                ParseURL(ref.url, package, item);
                problem = GetByName(package) == nullptr
                              ? "package '" + std::string(package) + "' is not loaded"
                              : "unknown item '" + ref.url + "'";
            } else if (!ref.anyType && target->type != ref.expected) {
                problem = "'" + ref.url + "' is of another kind";
            }
            if (!problem.empty()) {
                // The error is built for its wording alone and not thrown, so one bad reference
                // does not hide the others.
                problems.push_back(PackageError(pkg->name_, ref.item, ref.field, problem).what());
            }
        }
    }
    return problems;
}

std::shared_ptr<Platform::Texture> UIPackage::LoadTexture(const PackageItem& item,
                                                          const std::string& file) {
    Registry& r = registry();
    Platform::Renderer* renderer = UIContext::renderer();
    if (renderer == nullptr) return nullptr;
    // Textures belong to the renderer that made them.
    if (r.textureOwner != renderer) {
        ForgetTextures(r);
        r.textureOwner = renderer;
    }
    if (auto it = r.textures.find(file); it != r.textures.end()) {
        if (auto texture = it->second.texture.lock()) {
            // A hit also moves the picture to the front, or takes it back into the list if it was
            // trimmed while an object still held it.
            KeepRecent(r, file, it->second, texture);
            return texture;
        }
    }
    // A file that failed is not tried or logged again until ForgetTextures runs, on a change of
    // renderer or in RemoveAllPackages.
    if (r.missingTextures.contains(file)) return nullptr;
    std::shared_ptr<Platform::Texture> texture;
    try {
        std::optional<std::string> packed;
        if (r.source != nullptr && item.owner != nullptr)
            packed = r.source->File(item.owner->name(), file);
        texture = packed ? renderer->LoadTextureFromBytes(*packed)
                         : renderer->LoadTexture((r.root / file).string());
    } catch (const std::exception& e) {
        // A packed package whose pack fails shows nothing rather than loose files.
        Platform::Log::Warning(std::string("ui: ") + e.what());
    }
    if (texture == nullptr) {
        Platform::Log::Warning("ui: cannot load picture " + file);
        r.missingTextures.insert(file);
        return nullptr;
    }
    // May reuse the entry of a picture since released. Its recent flag is false then, as the list
    // would have kept the picture alive.
    Registry::Loaded& loaded = r.textures[file];
    loaded.texture = texture;
    KeepRecent(r, file, loaded, texture);
    return texture;
}

}  // namespace Toolkit
